#include "cfl/further/CFLRestartServer.h"

namespace {

const CFLHelperField kRestartServerFields[] = {
    CFL_HELPER_FIELD(CFLRestartServerRequest, "serverCode", m_nServerCode),
    CFL_HELPER_FIELD(CFLRestartServerRequest, "serverType", m_nServerType),
    CFL_HELPER_FIELD(CFLRestartServerRequest, "domainID", m_strDomainID),
};

}  // namespace

const CFLHelperForm CFLRestartServerRequest::kForm = CFLMakeHelperForm(kRestartServerFields);

const CFLPacketDescriptor CFLRestartServerDescriptor =
    CFLDescribe<CFLRestartServerRequest, CFLRestartServerResponse>();
