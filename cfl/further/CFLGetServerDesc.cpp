#include "cfl/further/CFLGetServerDesc.h"

namespace {

const CFLHelperField kServerDescFields[] = {
    CFL_HELPER_FIELD(CFLGetServerDescRequest, "serverCode", m_nServerCode),
    CFL_HELPER_FIELD(CFLGetServerDescRequest, "serverType", m_nServerType),
    CFL_HELPER_FIELD(CFLGetServerDescRequest, "domainID", m_strDomainID),
};

}  // namespace

const CFLHelperForm CFLGetServerDescRequest::kForm = CFLMakeHelperForm(kServerDescFields);

const CFLPacketDescriptor CFLGetServerDescDescriptor =
    CFLDescribe<CFLGetServerDescRequest, CFLGetServerDescResponse>();
