#include "cfl/client/CFLCUStopIscsiPlayBack.h"

namespace {

const CFLUrlField kStopIscsiPlayBackFields[] = {
    CFL_URL_FIELD(CFLCUStopIscsiPlayBackRequest, "session", m_nSession),
    CFL_URL_FIELD(CFLCUStopIscsiPlayBackRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLCUStopIscsiPlayBackRequest::kForm = CFLMakeUrlForm(kStopIscsiPlayBackFields, 128, 128);

const CFLPacketDescriptor CFLCUStopIscsiPlayBackDescriptor =
    CFLDescribe<CFLCUStopIscsiPlayBackRequest, CFLCUStopIscsiPlayBackResponse>();
