#include "cfl/server/CFLStopRecord.h"

namespace {

const CFLUrlField kStopRecordFields[] = {
    CFL_URL_FIELD(CFLStopRecordRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLStopRecordRequest, "type", m_nType),
    CFL_URL_FIELD(CFLStopRecordRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLStopRecordRequest, "alarmTime", m_nAlarmTime),
    CFL_URL_FIELD(CFLStopRecordRequest, "_isRepair", m_nIsRepair),
    CFL_URL_FIELD(CFLStopRecordRequest, "_endTime", m_nEndTime),
};

}  // namespace

const CFLUrlForm CFLStopRecordRequest::kForm = CFLServerForm(kStopRecordFields, 128, 128);

const CFLPacketDescriptor CFLStopRecordDescriptor =
    CFLDescribe<CFLStopRecordRequest, CFLStopRecordResponse>();
