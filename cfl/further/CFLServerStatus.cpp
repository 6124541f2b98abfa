#include "cfl/further/CFLServerStatus.h"

namespace {

const CFLHelperField kServerDescFields[] = {
    CFL_HELPER_FIELD(CFLGetServerDescRequest, "serverCode", m_nServerCode),
    CFL_HELPER_FIELD(CFLGetServerDescRequest, "serverType", m_nServerType),
    CFL_HELPER_FIELD(CFLGetServerDescRequest, "domainID", m_strDomainID),
};

const CFLHelperField kRestartServerFields[] = {
    CFL_HELPER_FIELD(CFLRestartServerRequest, "serverCode", m_nServerCode),
    CFL_HELPER_FIELD(CFLRestartServerRequest, "serverType", m_nServerType),
    CFL_HELPER_FIELD(CFLRestartServerRequest, "domainID", m_strDomainID),
};

const CFLHelperField kServersStatusFields[] = {
    CFL_HELPER_FIELD(CFLGetServersStatusRequest, "level", m_nLevel),
    CFL_HELPER_FIELD(CFLGetServersStatusRequest, "domainID", m_strDomainID),
};

}  // namespace

const CFLHelperForm CFLGetServerDescRequest::kForm = CFLMakeHelperForm(kServerDescFields);
const CFLHelperForm CFLRestartServerRequest::kForm = CFLMakeHelperForm(kRestartServerFields);
const CFLHelperForm CFLGetServersStatusRequest::kForm = CFLMakeHelperForm(kServersStatusFields);

const CFLPacketDescriptor CFLGetServerDescDescriptor =
    CFLDescribe<CFLGetServerDescRequest, CFLGetServerDescResponse>();
const CFLPacketDescriptor CFLRestartServerDescriptor =
    CFLDescribe<CFLRestartServerRequest, CFLRestartServerResponse>();
const CFLPacketDescriptor CFLGetServersStatusDescriptor =
    CFLDescribe<CFLGetServersStatusRequest, CFLGetServersStatusResponse>();
const CFLPacketDescriptor CFLReportServerStatusDescriptor =
    CFLDescribe<CFLReportServerStatusRequest, CFLReportServerStatusResponse>();
const CFLPacketDescriptor CFLNotifyDescriptor = CFLDescribe<CFLNotifyRequest, CFLNotifyResponse>();
