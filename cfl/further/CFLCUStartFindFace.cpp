#include "cfl/further/CFLCUStartFindFace.h"

namespace {

using StartFace = CFLCUStartFindFaceRequest;

const CFLUrlField kStartFaceFields[] = {
    CFL_URL_FIELD(StartFace, "_devId", m_szDevId),
    CFL_URL_FIELD(StartFace, "count", m_nDataLen),
    CFL_URL_FIELD(StartFace, "faceType", m_nFaceType),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<StartFace>, CFLHeapUrlBody::ReadData<StartFace>,
                   CFL_URL_WHOLE | CFL_URL_RAW),
};

const CFLUrlField kStartFaceAnswer[] = {
    CFL_URL_FIELD(CFLCUStartFindFaceReponese, "_querySequence", m_nQuerySequence),
    CFL_URL_FIELD(CFLCUStartFindFaceReponese, "_totalCount", m_nTotalCount),
};

}  // namespace

const CFLUrlForm CFLCUStartFindFaceRequest::kBodyForm = CFLMakeUrlForm(kStartFaceFields, 1024, 1024);
const CFLUrlForm CFLCUStartFindFaceReponese::kForm = CFLMakeUrlForm(kStartFaceAnswer, 128, 128);

const CFLPacketDescriptor CFLCUStartFindFaceDescriptor =
    CFLDescribe<CFLCUStartFindFaceRequest, CFLCUStartFindFaceReponese>();
