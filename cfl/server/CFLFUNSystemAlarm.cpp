#include "cfl/server/CFLFUNSystemAlarm.h"

namespace {

const CFLUrlField kFUNSystemAlarmFields[] = {
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "type", m_nType),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "subType", m_nSubType),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "alarmLevel", m_nAlarmLevel),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "diskCapacity", m_nDiskCapacity),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "usedCapacity", m_nUsedCapacity),
    CFL_URL_FIELD(CFLFUNSystemAlarmRequest, "message", m_szMessage),
};

}  // namespace

const CFLUrlForm CFLFUNSystemAlarmRequest::kForm = CFLServerForm(kFUNSystemAlarmFields, 4224, 4224);

const CFLPacketDescriptor CFLFUNSystemAlarmDescriptor =
    CFLDescribe<CFLFUNSystemAlarmRequest, CFLFUNSystemAlarmResponse>();
