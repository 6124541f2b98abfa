#include "cfl/further/CFLCUGetTVWallTaskInfo.h"

namespace {

#define CFL_TASK_INFO_FIELDS(Packet)                                                            \
    CFL_URL_FIELD(Packet, "taskId", m_nTaskId), CFL_URL_FIELD(Packet, "tvwallId", m_nTVWallId), \
        CFL_URL_FIELD(Packet, "deviceCode", m_szDeviceCode), CFL_URL_FIELD(Packet, "type", m_nType)

const CFLUrlField kCUTaskInfoFields[] = {CFL_TASK_INFO_FIELDS(CFLCUGetTVWallTaskInfoRequest)};
const CFLUrlField kFunTaskInfoFields[] = {CFL_TASK_INFO_FIELDS(CFLFunGetTVWallTaskInfoRequest)};
#undef CFL_TASK_INFO_FIELDS

}  // namespace

const CFLUrlForm CFLCUGetTVWallTaskInfoRequest::kForm = CFLMakeUrlForm(kCUTaskInfoFields, 128, 128);
const CFLUrlForm CFLFunGetTVWallTaskInfoRequest::kForm = CFLMakeUrlForm(kFunTaskInfoFields, 128, 128);

const CFLPacketDescriptor CFLCUGetTVWallTaskInfoDescriptor =
    CFLDescribe<CFLCUGetTVWallTaskInfoRequest, CFLCUGetTVWallTaskInfoResponse>();
const CFLPacketDescriptor CFLFunGetTVWallTaskInfoDescriptor =
    CFLDescribe<CFLFunGetTVWallTaskInfoRequest, CFLFunGetTVWallTaskInfoResponse>();
