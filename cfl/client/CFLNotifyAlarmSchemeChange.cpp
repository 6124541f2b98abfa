#include "cfl/client/CFLNotifyAlarmSchemeChange.h"

namespace {

const CFLUrlField kNotifyAlarmSchemeChangeFields[] = {
    CFL_URL_FIELD(CFLNotifyAlarmSchemeChangeRequest, "SchemeID", m_nSchemeID),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeChangeRequest, "NotifyType", m_nNotifyType),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeChangeRequest, "State", m_nState),
};

}  // namespace

const CFLUrlForm CFLNotifyAlarmSchemeChangeRequest::kForm = CFLMakeUrlForm(kNotifyAlarmSchemeChangeFields);

const CFLPacketDescriptor CFLNotifyAlarmSchemeChangeDescriptor =
    CFLDescribe<CFLNotifyAlarmSchemeChangeRequest, CFLNotifyAlarmSchemeChangeResponse>();
