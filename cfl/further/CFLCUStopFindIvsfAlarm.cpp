#include "cfl/further/CFLCUStopFindIvsfAlarm.h"

namespace {

const CFLUrlField kCUStopFindIvsfAlarmFields[] = {
    CFL_URL_FIELD(CFLCUStopFindIvsfAlarmRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUStopFindIvsfAlarmRequest, "_querySequence", m_nQuerySequence),
};

}  // namespace

const CFLUrlForm CFLCUStopFindIvsfAlarmRequest::kForm = CFLMakeUrlForm(kCUStopFindIvsfAlarmFields, 128, 128);

const CFLPacketDescriptor CFLCUStopFindIvsfAlarmDescriptor =
    CFLDescribe<CFLCUStopFindIvsfAlarmRequest, CFLCUStopFindIvsfAlarmResponse>();
