#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"

namespace {

const CFLUrlField kRecordByAlarmFields[] = {
    CFL_URL_FIELD(CFLCUQueryRecordByAlarmInfoRequest, "AlarmID", m_szAlarmId),
    CFL_URL_FIELD(CFLCUQueryRecordByAlarmInfoRequest, "DeviceID", m_szDeviceId),
};

}  // namespace

const CFLUrlForm CFLCUQueryRecordByAlarmInfoRequest::kForm = CFLMakeUrlForm(kRecordByAlarmFields, 256, 1024);

const CFLPacketDescriptor CFLCUQueryRecordByAlarmInfoDescriptor =
    CFLDescribe<CFLCUQueryRecordByAlarmInfoRequest, CFLCUQueryRecordByAlarmInfoResponse>();
