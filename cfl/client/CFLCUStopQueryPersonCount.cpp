#include "cfl/client/CFLCUStopQueryPersonCount.h"

namespace {

const CFLUrlField kStopPersonCountFields[] = {
    CFL_URL_FIELD(CFLCUStopQueryPersonCountRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUStopQueryPersonCountRequest, "querySession", m_nQuerySession),
};

}  // namespace

const CFLUrlForm CFLCUStopQueryPersonCountRequest::kForm = CFLMakeUrlForm(kStopPersonCountFields);

const CFLPacketDescriptor CFLCUStopQueryPersonCountDescriptor =
    CFLDescribe<CFLCUStopQueryPersonCountRequest, CFLCUStopQueryPersonCountResponse>();
