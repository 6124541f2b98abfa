#include "cfl/client/CFLCUStopPlayBack.h"

namespace {

const CFLUrlField kStopPlayBackFields[] = {
    CFL_URL_FIELD(CFLCUStopPlayBackRequest, "session", m_nSession),
};

}  // namespace

const CFLUrlForm CFLCUStopPlayBackRequest::kForm = CFLMakeUrlForm(kStopPlayBackFields, 128, 128);

const CFLPacketDescriptor CFLCUStopPlayBackDescriptor =
    CFLDescribe<CFLCUStopPlayBackRequest, CFLCUStopPlayBackResponse>();
