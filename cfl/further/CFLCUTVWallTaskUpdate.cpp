#include "cfl/further/CFLCUTVWallTaskUpdate.h"

namespace {

const CFLUrlField kTaskUpdateFields[] = {
    CFL_URL_FIELD(CFLCUTVWallTaskUpdateRequest, "taskId", m_nTaskId),
    CFL_URL_FIELD(CFLCUTVWallTaskUpdateRequest, "tvwallId", m_nTVWallId),
    CFL_URL_FIELD(CFLCUTVWallTaskUpdateRequest, "name", m_szName),
    CFL_URL_FIELD(CFLCUTVWallTaskUpdateRequest, "desc", m_szDesc),
};

}  // namespace

const CFLUrlForm CFLCUTVWallTaskUpdateRequest::kForm = CFLMakeUrlForm(kTaskUpdateFields, 2112, 2048);

const CFLPacketDescriptor CFLCUTVWallTaskUpdateDescriptor =
    CFLDescribe<CFLCUTVWallTaskUpdateRequest, CFLCUTVWallTaskUpdateResponse>();
