#include "cfl/client/CFLCUMessageRequest.h"

namespace {

const CFLUrlField kMessageFields[] = {
    CFL_URL_FIELD(CFLCUMessageRequest, "code", m_nCode),
    CFL_URL_FIELD(CFLCUMessageRequest, "fromtype", m_nFromType),
    CFL_URL_FIELD(CFLCUMessageRequest, "totype", m_nToType),
    CFL_URL_FIELD(CFLCUMessageRequest, "param1", m_nParam1),
    CFL_URL_FIELD(CFLCUMessageRequest, "param2", m_nParam2),
    CFL_URL_FIELD(CFLCUMessageRequest, "msg2", m_szMsg2),
    CFL_URL_FIELD(CFLCUMessageRequest, "msg1", m_szMsg1),
};

const CFLXmlField kMessageAnswerFields[] = {
    CFL_XML_FIELD(CFLCUMessageResponse, "code", m_nCode),
    CFL_XML_FIELD(CFLCUMessageResponse, "msg1", m_szMsg1),
    CFL_XML_FIELD_F(CFLCUMessageResponse, "msg2", m_szMsg2, CFL_XML_REQUIRED),
};

const CFLUrlField kOsdFields[] = {
    CFL_URL_FIELD(CFLCUOSDAlarmRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUOSDAlarmRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUOSDAlarmRequest, "message", m_szMessage),
};

const CFLUrlField kOperateLogFields[] = {
    CFL_URL_FIELD(CFLCUOperateLogRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLCUOperateLogRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUMessageRequest::kForm = CFLMakeUrlForm(kMessageFields, 3200, 3200);
const CFLXmlForm CFLCUMessageResponse::kForm = CFLMakeXmlForm(kMessageAnswerFields);
const CFLUrlForm CFLCUOSDAlarmRequest::kForm = CFLMakeUrlForm(kOsdFields, 4224, 4224);
const CFLUrlForm CFLCUOperateLogRequest::kForm = CFLMakeUrlForm(kOperateLogFields, 1152, 1152);
