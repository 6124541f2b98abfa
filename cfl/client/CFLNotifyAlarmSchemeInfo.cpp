#include "cfl/client/CFLNotifyAlarmSchemeInfo.h"

namespace {

const CFLUrlField kNotifyAlarmSchemeInfoFields[] = {
    CFL_URL_FIELD(CFLNotifyAlarmSchemeInfoRequest, "SchemeID", m_nSchemeID),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeInfoRequest, "NotifyType", m_strNotifyType),
    CFL_URL_FIELD(CFLNotifyAlarmSchemeInfoRequest, "State", m_nState),
};

}  // namespace

const CFLUrlForm CFLNotifyAlarmSchemeInfoRequest::kForm = CFLMakeUrlForm(kNotifyAlarmSchemeInfoFields);

const CFLPacketDescriptor CFLNotifyAlarmSchemeInfoDescriptor =
    CFLDescribe<CFLNotifyAlarmSchemeInfoRequest, CFLNotifyAlarmSchemeInfoResponse>();
