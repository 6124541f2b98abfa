#include "cfl/server/CFLDeviceRecordStatus.h"

namespace {

const CFLUrlField kDeviceRecordStatusFields[] = {
    CFL_URL_FIELD(CFLDeviceRecordStatusRequest, "devid", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLDeviceRecordStatusRequest::kForm = CFLServerForm(kDeviceRecordStatusFields, 1088, 1024);

const CFLPacketDescriptor CFLDeviceRecordStatusDescriptor =
    CFLDescribe<CFLDeviceRecordStatusRequest, CFLDeviceRecordStatusResponse>();
