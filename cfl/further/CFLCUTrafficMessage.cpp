#include "cfl/further/CFLCUTrafficMessage.h"

namespace {

const CFLUrlField kCUTrafficMessageFields[] = {
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "code", m_nCode),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "fromtype", m_nFromType),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "totype", m_nToType),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "param1", m_nParam1),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "param2", m_nParam2),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "param3", m_nParam3),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "msg2", m_szMsg2),
    CFL_URL_FIELD(CFLCUTrafficMessageRequest, "msg1", m_szMsg1),
};

const CFLXmlField kCUTrafficMessageXml[] = {
    CFL_XML_FIELD_F(CFLCUTrafficMessageResponse, "code", m_nCode, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUTrafficMessageRequest::kForm = CFLMakeUrlForm(kCUTrafficMessageFields, 3200, 3200);
const CFLXmlForm CFLCUTrafficMessageResponse::kForm = CFLMakeXmlForm(kCUTrafficMessageXml);

const CFLPacketDescriptor CFLCUTrafficMessageDescriptor =
    CFLDescribe<CFLCUTrafficMessageRequest, CFLCUTrafficMessageResponse>();
