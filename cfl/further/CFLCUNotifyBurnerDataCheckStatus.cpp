#include "cfl/further/CFLCUNotifyBurnerDataCheckStatus.h"

namespace {

const CFLUrlField kCUNotifyBurnerDataCheckStatusFields[] = {
    CFL_URL_FIELD(CFLCUNotifyBurnerDataCheckStatusRequest, "deviceId", m_szDeviceId),
    CFL_URL_FIELD(CFLCUNotifyBurnerDataCheckStatusRequest, "status", m_szStatus),
    CFL_URL_FIELD(CFLCUNotifyBurnerDataCheckStatusRequest, "percent", m_nPercent),
    CFL_URL_FIELD(CFLCUNotifyBurnerDataCheckStatusRequest, "reserved", m_szReserved),
};

}  // namespace

const CFLUrlForm CFLCUNotifyBurnerDataCheckStatusRequest::kForm =
    CFLMakeUrlForm(kCUNotifyBurnerDataCheckStatusFields, 4224, 4224);

const CFLPacketDescriptor CFLCUNotifyBurnerDataCheckStatusDescriptor =
    CFLDescribe<CFLCUNotifyBurnerDataCheckStatusRequest, CFLCUNotifyBurnerDataCheckStatusResponse>();
