#include "cfl/client/CFLCUAlarm.h"

namespace {

const CFLUrlField kAlarmFields[] = {
    CFL_URL_FIELD(CFLCUAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUAlarmRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUAlarmRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLCUAlarmRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLCUAlarmRequest, "gpsType", m_nGpsType),
    CFL_URL_FIELD(CFLCUAlarmRequest, "picPath", m_szPicPath),
    CFL_URL_FIELD(CFLCUAlarmRequest, "lastTime", m_nLastTime),
    CFL_URL_FIELD(CFLCUAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUAlarmRequest::kForm = CFLMakeUrlForm(kAlarmFields);

const CFLPacketDescriptor CFLCUAlarmDescriptor = CFLDescribe<CFLCUAlarmRequest, CFLCUAlarmResponse>();
