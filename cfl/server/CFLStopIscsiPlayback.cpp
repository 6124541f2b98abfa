#include "cfl/server/CFLStopIscsiPlayback.h"

namespace {

const CFLUrlField kStopIscsiPlaybackFields[] = {
    CFL_URL_FIELD(CFLStopIscsiPlaybackRequest, "session", m_nSessionValue),
};

}  // namespace

const CFLUrlForm CFLStopIscsiPlaybackRequest::kForm = CFLServerForm(kStopIscsiPlaybackFields, 128, 128);

const CFLPacketDescriptor CFLStopIscsiPlaybackDescriptor =
    CFLDescribe<CFLStopIscsiPlaybackRequest, CFLStopIscsiPlaybackResponse>();
