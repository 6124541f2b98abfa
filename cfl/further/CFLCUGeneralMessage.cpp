#include "cfl/further/CFLCUGeneralMessage.h"

namespace {

const CFLUrlField kGeneralMessageFields[] = {
    CFL_URL_FIELD(CFLCUGeneralMessageRequest, "_iParam1", m_nParam1),
    CFL_URL_FIELD(CFLCUGeneralMessageRequest, "_iParam2", m_nParam2),
    CFL_URL_FIELD(CFLCUGeneralMessageRequest, "_strMsg1", m_szMsg1),
    CFL_URL_FIELD(CFLCUGeneralMessageRequest, "_strMsg2", m_szMsg2),
    CFL_URL_FIELD(CFLCUGeneralMessageRequest, "_subType", m_nSubType),
};

const CFLXmlField kGeneralMessageXml[] = {
    CFL_XML_FIELD(CFLCUGeneralMessageResponse, "_iParam1", m_nParam1),
    CFL_XML_FIELD(CFLCUGeneralMessageResponse, "_iParam2", m_nParam2),
    CFL_XML_FIELD(CFLCUGeneralMessageResponse, "_strMsg1", m_szMsg1),
    CFL_XML_FIELD(CFLCUGeneralMessageResponse, "_strMsg2", m_szMsg2),
};

}  // namespace

const CFLUrlForm CFLCUGeneralMessageRequest::kForm = CFLMakeUrlForm(kGeneralMessageFields, 256, 1152);
const CFLXmlForm CFLCUGeneralMessageResponse::kForm = CFLMakeXmlForm(kGeneralMessageXml);

const CFLPacketDescriptor CFLCUGeneralMessageDescriptor =
    CFLDescribe<CFLCUGeneralMessageRequest, CFLCUGeneralMessageResponse>();
