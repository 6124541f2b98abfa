#include "cfl/further/CFLGetServersStatus.h"

namespace {

const CFLHelperField kServersStatusFields[] = {
    CFL_HELPER_FIELD(CFLGetServersStatusRequest, "level", m_nLevel),
    CFL_HELPER_FIELD(CFLGetServersStatusRequest, "domainID", m_strDomainID),
};

}  // namespace

const CFLHelperForm CFLGetServersStatusRequest::kForm = CFLMakeHelperForm(kServersStatusFields);

const CFLPacketDescriptor CFLGetServersStatusDescriptor =
    CFLDescribe<CFLGetServersStatusRequest, CFLGetServersStatusResponse>();
