#include "cfl/further/CFLCUDoFindFace.h"

namespace {

const CFLUrlField kDoFindFaceFields[] = {
    CFL_URL_FIELD(CFLCUDoFindFaceRequest, "_devId", m_szDevId),
    CFL_URL_FIELD(CFLCUDoFindFaceRequest, "_querySequence", m_nQuerySequence),
    CFL_URL_FIELD(CFLCUDoFindFaceRequest, "_beginNum", m_nBeginNum),
    CFL_URL_FIELD(CFLCUDoFindFaceRequest, "_needCount", m_nNeedCount),
};

const CFLUrlField kDoFindFaceAnswer[] = {
    CFL_URL_FIELD(CFLCUDoFindFaceResponse, "count", m_nDataLen),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUDoFindFaceResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUDoFindFaceResponse>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLCUDoFindFaceRequest::kForm = CFLMakeUrlForm(kDoFindFaceFields, 128, 128);
const CFLUrlForm CFLCUDoFindFaceResponse::kBodyForm = CFLMakeUrlForm(kDoFindFaceAnswer, 1024, 1024);

const CFLPacketDescriptor CFLCUDoFindFaceDescriptor =
    CFLDescribe<CFLCUDoFindFaceRequest, CFLCUDoFindFaceResponse>();
