#include "cfl/client/CFLCUQueryRecordByAlarm.h"

namespace {

const CFLUrlField kRecordByAlarmFields[] = {
    CFL_URL_FIELD(CFLCUQueryRecordByAlarmRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUQueryRecordByAlarmRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLCUQueryRecordByAlarmRequest, "alarmTime", m_nAlarmTime),
};

}  // namespace

const CFLUrlForm CFLCUQueryRecordByAlarmRequest::kForm = CFLMakeUrlForm(kRecordByAlarmFields);

const CFLPacketDescriptor CFLCUQueryRecordByAlarmDescriptor =
    CFLDescribe<CFLCUQueryRecordByAlarmRequest, CFLCUQueryRecordByAlarmResponse>();
