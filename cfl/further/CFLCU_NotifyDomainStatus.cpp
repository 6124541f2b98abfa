#include "cfl/further/CFLCU_NotifyDomainStatus.h"

#include <cstring>

namespace {

const CFLHelperField kDomainStatusFields[] = {
    CFL_HELPER_FIELD(CFLCU_NotifyDomainStatusRequest, "_domainID", m_nDomainID),
    CFL_HELPER_FIELD(CFLCU_NotifyDomainStatusRequest, "_status", m_nStatus),
    CFL_HELPER_FIELD(CFLCU_NotifyDomainStatusRequest, "domainSN", m_szDomainSN),
};

}  // namespace

const CFLHelperForm CFLCU_NotifyDomainStatusRequest::kForm = CFLMakeHelperForm(kDomainStatusFields);

const CFLPacketDescriptor CFLCU_NotifyDomainStatusDescriptor =
    CFLDescribe<CFLCU_NotifyDomainStatusRequest, CFLCU_NotifyDomainStatusResponse>();
