#include "cfl/client/CFLCUAlarmUpdate.h"

namespace {

const CFLUrlField kAlarmUpdateFields[] = {
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "userId", m_nUserId),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "username", m_szUserName),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "confirmTime", m_nConfirmTime),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmNewLevel", m_nAlarmNewLevel),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "alarmId", m_szAlarmId),
    CFL_URL_FIELD(CFLCUAlarmUpdateRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUAlarmUpdateRequest::kForm = CFLMakeUrlForm(kAlarmUpdateFields, 2112, 2048);

const CFLPacketDescriptor CFLCUAlarmUpdateDescriptor =
    CFLDescribe<CFLCUAlarmUpdateRequest, CFLCUAlarmUpdateResponse>();
