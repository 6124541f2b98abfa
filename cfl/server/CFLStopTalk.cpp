#include "cfl/server/CFLStopTalk.h"

namespace {

const CFLUrlField kStopTalkFields[] = {
    CFL_URL_FIELD(CFLStopTalkRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLStopTalkRequest, "session", m_nSessionValue),
    CFL_URL_FIELD(CFLStopTalkRequest, "type", m_nType),
    CFL_URL_FIELD(CFLStopTalkRequest, "channelno", m_nChannelNo),
};

const CFLXmlField kStopTalkAnswer[] = {
    CFL_XML_FIELD_F(CFLStopTalkResponse, "cameraid", m_szCameraId, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLStopTalkResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLStopTalkRequest::kForm = CFLServerForm(kStopTalkFields, 192, 128);
const CFLXmlForm CFLStopTalkResponse::kForm = CFLMakeXmlForm(kStopTalkAnswer);

const CFLPacketDescriptor CFLStopTalkDescriptor = CFLDescribe<CFLStopTalkRequest, CFLStopTalkResponse>();
