#include "cfl/further/CFLSubscribeTrafficFlow.h"

namespace {

const CFLUrlField kSubscribeTrafficFlowFields[] = {
    CFL_URL_FIELD_F(CFLSubscribeTrafficFlowRequest, "flag1", m_nFlag1, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLSubscribeTrafficFlowRequest, "type", m_nType, CFL_URL_HELPER | CFL_URL_SIGNED),
};

const CFLXmlField kSubscribeTrafficFlowXml[] = {
    CFL_XML_FIELD_F(CFLSubscribeTrafficFlowResponse, "result", m_nResult, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLSubscribeTrafficFlowRequest::kForm =
    CFLMakeUrlForm(kSubscribeTrafficFlowFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLXmlForm CFLSubscribeTrafficFlowResponse::kForm = CFLMakeXmlForm(kSubscribeTrafficFlowXml);

const CFLPacketDescriptor CFLSubscribeTrafficFlowDescriptor =
    CFLDescribe<CFLSubscribeTrafficFlowRequest, CFLSubscribeTrafficFlowResponse>();
