#include "cfl/client/CFLCUUploadMonitor.h"

namespace {

const CFLUrlField kUploadMonitorFields[] = {
    CFL_URL_FIELD(CFLCUUploadMonitorRequest, "id", m_nId),
    CFL_URL_CUSTOM("xml", CFLHeapUrlBody::WriteData<CFLCUUploadMonitorRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUUploadMonitorRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUUploadMonitorRequest::kBodyForm = CFLMakeUrlForm(kUploadMonitorFields, 1024, 1024);

const CFLPacketDescriptor CFLCUUploadMonitorDescriptor =
    CFLDescribe<CFLCUUploadMonitorRequest, CFLCUUploadMonitorResponse>();
