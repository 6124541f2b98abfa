#include "cfl/further/CFLCUStartFindIvsfAlarm.h"

namespace {

const CFLUrlField kCUStartFindIvsfAlarmFields[] = {
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmRequest, "_address", m_szAddress),
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmRequest, "_startTime", m_nStartTime),
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmRequest, "_endTime", m_nEndTime),
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmRequest, "_alarmType", m_nAlarmType),
};

const CFLUrlField kCUStartFindIvsfAlarmAnswer[] = {
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmResponse, "_querySequence", m_nQuerySequence),
    CFL_URL_FIELD(CFLCUStartFindIvsfAlarmResponse, "_totalCount", m_nTotalCount),
};

}  // namespace

const CFLUrlForm CFLCUStartFindIvsfAlarmRequest::kForm =
    CFLMakeUrlForm(kCUStartFindIvsfAlarmFields, 128, 128);
const CFLUrlForm CFLCUStartFindIvsfAlarmResponse::kForm =
    CFLMakeUrlForm(kCUStartFindIvsfAlarmAnswer, 128, 128);

const CFLPacketDescriptor CFLCUStartFindIvsfAlarmDescriptor =
    CFLDescribe<CFLCUStartFindIvsfAlarmRequest, CFLCUStartFindIvsfAlarmResponse>();
