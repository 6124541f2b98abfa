/*
 * Lays out the four pairs of the task query and describes the exchange for the catalogue.
 */
#include "cfl/further/CFLFunGetTVWallTaskInfo.h"

namespace {

// The four members are inherited rather than declared in the request class itself, so a change to
// the shared field base reaches this table too.
const CFLUrlField kFunTaskInfoFields[] = {
    CFL_URL_FIELD(CFLFunGetTVWallTaskInfoRequest, "taskId", m_nTaskId),
    CFL_URL_FIELD(CFLFunGetTVWallTaskInfoRequest, "tvwallId", m_nTVWallId),
    CFL_URL_FIELD(CFLFunGetTVWallTaskInfoRequest, "deviceCode", m_szDeviceCode),
    CFL_URL_FIELD(CFLFunGetTVWallTaskInfoRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLFunGetTVWallTaskInfoRequest::kForm = CFLMakeUrlForm(kFunTaskInfoFields, 128, 128);

const CFLPacketDescriptor CFLFunGetTVWallTaskInfoDescriptor =
    CFLDescribe<CFLFunGetTVWallTaskInfoRequest, CFLFunGetTVWallTaskInfoResponse>();
