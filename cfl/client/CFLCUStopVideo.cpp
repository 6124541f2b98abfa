#include "cfl/client/CFLCUStopVideo.h"

namespace {

const CFLUrlField kStopVideoFields[] = {
    CFL_URL_FIELD(CFLCUStopVideoRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLCUStopVideoRequest, "session", m_nSession),
};

}  // namespace

const CFLUrlForm CFLCUStopVideoRequest::kForm = CFLMakeUrlForm(kStopVideoFields, 128, 128);

const CFLPacketDescriptor CFLCUStopVideoDescriptor =
    CFLDescribe<CFLCUStopVideoRequest, CFLCUStopVideoResponse>();
