#include "cfl/further/CFLCUStopFindFace.h"

namespace {

const CFLUrlField kStopFindFaceFields[] = {
    CFL_URL_FIELD(CFLCUStopFindFaceRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUStopFindFaceRequest, "_querySequence", m_nQuerySequence),
};

}  // namespace

const CFLUrlForm CFLCUStopFindFaceRequest::kForm = CFLMakeUrlForm(kStopFindFaceFields, 128, 128);

const CFLPacketDescriptor CFLCUStopFindFaceDescriptor =
    CFLDescribe<CFLCUStopFindFaceRequest, CFLCUStopFindFaceResponse>();
