#include "cfl/further/CFLCUPatrolTask.h"

namespace {

using PatrolTask = CFLCUPatrolTaskRequest;

const CFLUrlField kPatrolTaskFields[] = {
    CFL_URL_FIELD(PatrolTask, "userId", m_nUserId),
    CFL_URL_FIELD_F(PatrolTask, "StartTime", m_nStartTime, CFL_URL_LOW32),
    CFL_URL_FIELD_F(PatrolTask, "EndTime", m_nEndTime, CFL_URL_LOW32),
    CFL_URL_FIELD(PatrolTask, "TotalNum", m_nTotalNum),
    CFL_URL_FIELD(PatrolTask, "FinishNum", m_nFinishNum),
    CFL_URL_FIELD(PatrolTask, "OfflineNum", m_nOfflineNum),
    CFL_URL_FIELD(PatrolTask, "length", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<PatrolTask>, CFLHeapUrlBody::ReadData<PatrolTask>,
                   CFL_URL_WHOLE),
};

}  // namespace

const CFLUrlForm CFLCUPatrolTaskRequest::kBodyForm = CFLMakeUrlForm(kPatrolTaskFields, 1024, 1024);

const CFLPacketDescriptor CFLCUPatrolTaskDescriptor =
    CFLDescribe<CFLCUPatrolTaskRequest, CFLCUPatrolTaskResponse>();
