#include "cfl/further/CFLDoorOvertimeRule.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

namespace {

const CFLHelperField kDoorRuleFields[] = {
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level1", m_nLevel[0]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level2", m_nLevel[1]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level3", m_nLevel[2]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level4", m_nLevel[3]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level5", m_nLevel[4]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time1", m_nTime[0]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time2", m_nTime[1]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time3", m_nTime[2]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time4", m_nTime[3]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time5", m_nTime[4]),
};

}  // namespace

const CFLHelperForm CFLDoorOvertimeRuleRequest::kForm = CFLMakeHelperForm(kDoorRuleFields);

const CFLPacketDescriptor CFLDoorOvertimeRuleDescriptor =
    CFLDescribe<CFLDoorOvertimeRuleRequest, CFLDoorOvertimeRuleResponse>();
