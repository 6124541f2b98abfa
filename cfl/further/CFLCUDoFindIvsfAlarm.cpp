#include "cfl/further/CFLCUDoFindIvsfAlarm.h"

namespace {

const CFLUrlField kCUDoFindIvsfAlarmFields[] = {
    CFL_URL_FIELD(CFLCUDoFindIvsfAlarmRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUDoFindIvsfAlarmRequest, "_querySequence", m_nQuerySequence),
    CFL_URL_FIELD(CFLCUDoFindIvsfAlarmRequest, "_beginNum", m_nBeginNum),
    CFL_URL_FIELD(CFLCUDoFindIvsfAlarmRequest, "_needCount", m_nNeedCount),
};

const CFLUrlField kDoFindIvsfAlarmAnswer[] = {
    CFL_URL_FIELD(CFLCUDoFindIvsfAlarmResponse, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUDoFindIvsfAlarmResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUDoFindIvsfAlarmResponse>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUDoFindIvsfAlarmRequest::kForm = CFLMakeUrlForm(kCUDoFindIvsfAlarmFields, 128, 128);
const CFLUrlForm CFLCUDoFindIvsfAlarmResponse::kBodyForm = CFLMakeUrlForm(kDoFindIvsfAlarmAnswer, 1024, 1024);

const CFLPacketDescriptor CFLCUDoFindIvsfAlarmDescriptor =
    CFLDescribe<CFLCUDoFindIvsfAlarmRequest, CFLCUDoFindIvsfAlarmResponse>();
