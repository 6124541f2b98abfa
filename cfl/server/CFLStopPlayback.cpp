#include "cfl/server/CFLStopPlayback.h"

namespace {

const CFLUrlField kStopPlaybackFields[] = {
    CFL_URL_FIELD(CFLStopPlaybackRequest, "session", m_nSessionValue),
};

}  // namespace

const CFLUrlForm CFLStopPlaybackRequest::kForm = CFLServerForm(kStopPlaybackFields, 128, 128);

const CFLPacketDescriptor CFLStopPlaybackDescriptor =
    CFLDescribe<CFLStopPlaybackRequest, CFLStopPlaybackResponse>();
