#include "cfl/client/CFLCUDeviceStatus.h"

namespace {

const CFLUrlField kDeviceStatusFields[] = {
    CFL_URL_FIELD(CFLCUDeviceStatusRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUDeviceStatusRequest, "id", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLCUDeviceStatusRequest::kForm = CFLMakeUrlForm(kDeviceStatusFields, 128, 128);

const CFLPacketDescriptor CFLCUDeviceStatusDescriptor =
    CFLDescribe<CFLCUDeviceStatusRequest, CFLCUDeviceStatusResponse>();
