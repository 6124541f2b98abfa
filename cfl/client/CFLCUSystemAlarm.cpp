#include "cfl/client/CFLCUSystemAlarm.h"

namespace {

const CFLUrlField kSystemAlarmFields[] = {
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLCUSystemAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLCUSystemAlarmRequest::kForm = CFLMakeUrlForm(kSystemAlarmFields, 4224, 4224);

const CFLPacketDescriptor CFLCUSystemAlarmDescriptor =
    CFLDescribe<CFLCUSystemAlarmRequest, CFLCUSystemAlarmResponse>();
