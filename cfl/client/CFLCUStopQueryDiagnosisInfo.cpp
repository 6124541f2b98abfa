#include "cfl/client/CFLCUStopQueryDiagnosisInfo.h"

namespace {

const CFLUrlField kStopDiagnosisFields[] = {
    CFL_URL_FIELD(CFLCUStopQueryDiagnosisInfoRequest, "id", m_szId),
};

}  // namespace

const CFLUrlForm CFLCUStopQueryDiagnosisInfoRequest::kForm = CFLMakeUrlForm(kStopDiagnosisFields);

const CFLPacketDescriptor CFLCUStopQueryDiagnosisInfoDescriptor =
    CFLDescribe<CFLCUStopQueryDiagnosisInfoRequest, CFLCUStopQueryDiagnosisInfoResponse>();
