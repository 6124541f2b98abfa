#include "cfl/client/CFLCUPtzArrange.h"

namespace {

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

}  // namespace

const CFLUrlForm CFLCUPtzArrangeRequest::kForm = CFLMakeUrlForm(kArrangeFields, 128, 128);
const CFLXmlForm CFLCUPtzArrangeResponse::kForm = CFLMakeXmlForm(kArrangeAnswerFields);

const CFLPacketDescriptor CFLCUPtzArrangeDescriptor =
    CFLDescribe<CFLCUPtzArrangeRequest, CFLCUPtzArrangeResponse>();
