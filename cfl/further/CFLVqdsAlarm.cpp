#include "cfl/further/CFLVqdsAlarm.h"

namespace {

const CFLUrlField kVqdsAlarmFields[] = {
    CFL_URL_FIELD_F(CFLVqdsAlarmRequest, "channel", m_nChannel, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVqdsAlarmRequest, "deviceId", m_szDeviceId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLVqdsAlarmRequest, "type", m_nType, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVqdsAlarmRequest, "status", m_nStatus, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLVqdsAlarmRequest, "alarmTime", m_nAlarmTime, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLVqdsAlarmRequest, "deviceType", m_nDeviceType, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLVqdsAlarmRequest::kForm =
    CFLMakeUrlForm(kVqdsAlarmFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLVqdsAlarmDescriptor = CFLDescribe<CFLVqdsAlarmRequest, CFLVqdsAlarmResponse>();
