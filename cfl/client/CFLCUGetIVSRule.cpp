#include "cfl/client/CFLCUGetIVSRule.h"

namespace {

const CFLUrlField kRuleFields[] = {
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUGetIVSRuleRequest, "ruleName", m_szRuleName),
};

}  // namespace

const CFLUrlForm CFLCUGetIVSRuleRequest::kForm = CFLMakeUrlForm(kRuleFields, 128, 128);

const CFLPacketDescriptor CFLCUGetIVSRuleDescriptor =
    CFLDescribe<CFLCUGetIVSRuleRequest, CFLCUGetIVSRuleResponse>();
