#include "cfl/further/CFLCUMatrixPlaybackControl.h"

namespace {

const CFLUrlField kCUMatrixPlaybackControlFields[] = {
    CFL_URL_FIELD(CFLCUMatrixPlaybackControlRequest, "speed", m_fSpeed),
    CFL_URL_FIELD(CFLCUMatrixPlaybackControlRequest, "port", m_nPort),
    CFL_URL_FIELD(CFLCUMatrixPlaybackControlRequest, "devid", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLCUMatrixPlaybackControlRequest::kForm =
    CFLMakeUrlForm(kCUMatrixPlaybackControlFields, 1024, 1024);

const CFLPacketDescriptor CFLCUMatrixPlaybackControlDescriptor =
    CFLDescribe<CFLCUMatrixPlaybackControlRequest, CFLCUMatrixPlaybackControlResponse>();
