#include "cfl/further/CFLCUGetPicInPic.h"

namespace {

const CFLUrlField kCUGetPicInPicFields[] = {
    CFL_URL_FIELD(CFLCUGetPicInPicRequest, "id", m_szId),
};

}  // namespace

const CFLUrlForm CFLCUGetPicInPicRequest::kForm = CFLMakeUrlForm(kCUGetPicInPicFields, 128, 128);

const CFLPacketDescriptor CFLCUGetPicInPicDescriptor =
    CFLDescribe<CFLCUGetPicInPicRequest, CFLCUGetPicInPicResponse>();
