#include "cfl/server/CFLAlarm.h"

#include <cstring>

namespace {

const CFLUrlField kAlarmFields[] = {
    CFL_URL_FIELD(CFLAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLAlarmRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLAlarmRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLAlarmRequest, "id", m_szDevId),
    CFL_URL_FIELD(CFLAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLAlarmRequest::kForm = CFLServerForm(kAlarmFields, 4224, 4224);

int32_t CFLAlarmRequest::Encode()
{
    memset(m_body, 0, sizeof(m_body));
    m_nBodyLength = 0;
    return CFLUrlFormRequest<CFLAlarmRequest>::Encode();
}

const CFLPacketDescriptor CFLAlarmDescriptor = CFLDescribe<CFLAlarmRequest, CFLAlarmResponse>();
