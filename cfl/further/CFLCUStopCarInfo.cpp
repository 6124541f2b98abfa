#include "cfl/further/CFLCUStopCarInfo.h"

namespace {

const CFLUrlField kStopCarInfoFields[] = {
    CFL_URL_FIELD(CFLCUStopCarInfoRequest, "session", m_nSession),
    CFL_URL_FIELD(CFLCUStopCarInfoRequest, "useless", m_szUseless),
};

}  // namespace

const CFLUrlForm CFLCUStopCarInfoRequest::kForm = CFLMakeUrlForm(kStopCarInfoFields, 128, 128);

const CFLPacketDescriptor CFLCUStopCarInfoDescriptor =
    CFLDescribe<CFLCUStopCarInfoRequest, CFLCUStopCarInfoResponse>();
