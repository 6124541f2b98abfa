#include "cfl/further/CFLCUAlarmUpdateConfirm.h"

namespace {

const CFLUrlField kCUAlarmUpdateConfirmFields[] = {
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "channel", m_nChannel),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "confirmTime", m_nConfirmTime),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "alarmNewLevel", m_nAlarmNewLevel),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "message", m_szMessage),
    CFL_URL_FIELD(CFLCUAlarmUpdateConfirmRequest, "alarmId", m_szAlarmId),
};

}  // namespace

const CFLUrlForm CFLCUAlarmUpdateConfirmRequest::kForm =
    CFLMakeUrlForm(kCUAlarmUpdateConfirmFields, 4160, 4096);

const CFLPacketDescriptor CFLCUAlarmUpdateConfirmDescriptor =
    CFLDescribe<CFLCUAlarmUpdateConfirmRequest, CFLCUAlarmUpdateConfirmResponse>();
