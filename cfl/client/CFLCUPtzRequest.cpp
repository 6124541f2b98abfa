#include "cfl/client/CFLCUPtzRequest.h"

namespace {

const CFLUrlField kPtzFields[] = {
    CFL_URL_FIELD(CFLCUPtzRequest, "direct", m_nDirect),
    CFL_URL_FIELD(CFLCUPtzRequest, "stepX", m_nStepX),
    CFL_URL_FIELD(CFLCUPtzRequest, "stepY", m_nStepY),
    CFL_URL_FIELD(CFLCUPtzRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUPtzRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUPtzRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUPtzRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUPtzRequest, "stop", m_nStop),
    CFL_URL_FIELD(CFLCUPtzRequest, "sn", m_szSn),
};

const CFLXmlField kPtzAnswerFields[] = {
    CFL_XML_FIELD(CFLCUPtzResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUPtzResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUPtzResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

// The command is taken after the whole body: a body without it gives 0.
const CFLUrlField kArrangeFields[] = {
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD_F(CFLCUPtzArrangeRequest, "command", m_nCommand, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "timelen", m_nTimeLen),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "level", m_nLevel),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "sn", m_szSn),
    CFL_URL_FIELD(CFLCUPtzArrangeRequest, "clientname", m_szClientName),
};

const CFLXmlField kArrangeAnswerFields[] = {
    CFL_XML_FIELD(CFLCUPtzArrangeResponse, "level", m_nLevel),
    CFL_XML_FIELD(CFLCUPtzArrangeResponse, "clientname", m_szClientName),
    CFL_XML_FIELD_F(CFLCUPtzArrangeResponse, "isLocked", m_bIsLocked, CFL_XML_REQUIRED),
};

const CFLUrlField kPointFields[] = {
    CFL_URL_FIELD(CFLCUPointRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUPointRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUPointRequest, "point", m_nPoint),
    CFL_URL_FIELD(CFLCUPointRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUPointRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUPointRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUPointRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLCUPointRequest, "begintime", m_szBeginTime),
    CFL_URL_FIELD(CFLCUPointRequest, "endtime", m_szEndTime),
    CFL_URL_FIELD(CFLCUPointRequest, "sn", m_szSn),
};

const CFLXmlField kPointAnswerFields[] = {
    CFL_XML_FIELD(CFLCUPointResponse, "clientname", m_szClientName),
    CFL_XML_FIELD(CFLCUPointResponse, "level", m_nLevel),
    CFL_XML_FIELD_F(CFLCUPointResponse, "useless", m_szUseless, CFL_XML_REQUIRED),
};

const CFLUrlField kNotifyFields[] = {
    CFL_URL_FIELD_F(CFLCUPtzNotifyRequest, "msgtype", m_nMsgType, CFL_URL_ZERO_IF_ABSENT),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "level", m_nLevel),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUPtzNotifyRequest, "clientname", m_szClientName),
};

}  // namespace

const CFLUrlForm CFLCUPtzRequest::kForm = CFLMakeUrlForm(kPtzFields, 128, 128);
const CFLXmlForm CFLCUPtzResponse::kForm = CFLMakeXmlForm(kPtzAnswerFields);
const CFLUrlForm CFLCUPtzArrangeRequest::kForm = CFLMakeUrlForm(kArrangeFields, 128, 128);
const CFLXmlForm CFLCUPtzArrangeResponse::kForm = CFLMakeXmlForm(kArrangeAnswerFields);
const CFLUrlForm CFLCUPointRequest::kForm = CFLMakeUrlForm(kPointFields, 192, 192);
const CFLXmlForm CFLCUPointResponse::kForm = CFLMakeXmlForm(kPointAnswerFields);
const CFLUrlForm CFLCUPtzNotifyRequest::kForm = CFLMakeUrlForm(kNotifyFields, 128, 128);
