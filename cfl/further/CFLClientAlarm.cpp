#include "cfl/further/CFLClientAlarm.h"

namespace {

constexpr uint32_t kClientAlarmInt = CFL_URL_HELPER | CFL_URL_SIGNED;

const CFLUrlField kClientAlarmFields[] = {
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "deviceId", m_szDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "messageData", m_szMessageData, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "type", m_nType, kClientAlarmInt),
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "status", m_nStatus, kClientAlarmInt),
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "channel", m_nChannel, kClientAlarmInt),
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "alarmTime", m_nAlarmTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLClientAlarmRequest, "clientID", m_nClientID, kClientAlarmInt),
};

}  // namespace

const CFLUrlForm CFLClientAlarmRequest::kForm =
    CFLMakeUrlForm(kClientAlarmFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLClientAlarmDescriptor =
    CFLDescribe<CFLClientAlarmRequest, CFLClientAlarmResponse>();
