#include "cfl/further/CFLCUGetPicInPicCap.h"

namespace {

const CFLUrlField kCUGetPicInPicCapFields[] = {
    CFL_URL_FIELD(CFLCUGetPicInPicCapRequest, "id", m_szId),
};

}  // namespace

const CFLUrlForm CFLCUGetPicInPicCapRequest::kForm = CFLMakeUrlForm(kCUGetPicInPicCapFields, 128, 128);

const CFLPacketDescriptor CFLCUGetPicInPicCapDescriptor =
    CFLDescribe<CFLCUGetPicInPicCapRequest, CFLCUGetPicInPicCapResponse>();
