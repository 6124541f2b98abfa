#include "cfl/client/CFLCUMessage.h"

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

}  // namespace

const CFLUrlForm CFLCUMessageRequest::kForm = CFLMakeUrlForm(kMessageFields, 3200, 3200);
const CFLXmlForm CFLCUMessageResponse::kForm = CFLMakeXmlForm(kMessageAnswerFields);

const CFLPacketDescriptor CFLCUMessageDescriptor = CFLDescribe<CFLCUMessageRequest, CFLCUMessageResponse>();
