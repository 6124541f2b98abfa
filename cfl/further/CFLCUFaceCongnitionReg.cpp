#include "cfl/further/CFLCUFaceCongnitionReg.h"

namespace {

using FaceReg = CFLCUFaceCongnitionRegRequest;

const CFLUrlField kFaceRegFields[] = {
    CFL_URL_FIELD(FaceReg, "_devId", m_szDevId),
    CFL_URL_FIELD(FaceReg, "type", m_nType),
    CFL_URL_FIELD(FaceReg, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<FaceReg>, CFLHeapUrlBody::ReadData<FaceReg>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUFaceCongnitionRegRequest::kBodyForm = CFLMakeUrlForm(kFaceRegFields, 1024, 1024);

const CFLPacketDescriptor CFLCUFaceCongnitionRegDescriptor =
    CFLDescribe<CFLCUFaceCongnitionRegRequest, CFLCUFaceCongnitionRegResponse>();
