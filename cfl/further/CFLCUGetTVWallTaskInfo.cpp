#include "cfl/further/CFLCUGetTVWallTaskInfo.h"

namespace {

const CFLUrlField kCUTaskInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetTVWallTaskInfoRequest, "taskId", m_nTaskId),
    CFL_URL_FIELD(CFLCUGetTVWallTaskInfoRequest, "tvwallId", m_nTVWallId),
    CFL_URL_FIELD(CFLCUGetTVWallTaskInfoRequest, "deviceCode", m_szDeviceCode),
    CFL_URL_FIELD(CFLCUGetTVWallTaskInfoRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLCUGetTVWallTaskInfoRequest::kForm = CFLMakeUrlForm(kCUTaskInfoFields, 128, 128);

const CFLPacketDescriptor CFLCUGetTVWallTaskInfoDescriptor =
    CFLDescribe<CFLCUGetTVWallTaskInfoRequest, CFLCUGetTVWallTaskInfoResponse>();
