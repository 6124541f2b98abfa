#include "cfl/further/CFLCU_NotifyRelation.h"

#include <cstring>

namespace {

const CFLHelperField kNotifyRelationFields[] = {
    CFL_HELPER_FIELD(CFLCU_NotifyRelationRequest, "_flag", m_nFlag),
    CFL_HELPER_FIELD(CFLCU_NotifyRelationRequest, "_userId", m_szUserId),
    CFL_HELPER_FIELD(CFLCU_NotifyRelationRequest, "_domainId", m_szDomainId),
};

}  // namespace

const CFLHelperForm CFLCU_NotifyRelationRequest::kForm = CFLMakeHelperForm(kNotifyRelationFields);

const CFLPacketDescriptor CFLCU_NotifyRelationDescriptor =
    CFLDescribe<CFLCU_NotifyRelationRequest, CFLCU_NotifyRelationResponse>();
