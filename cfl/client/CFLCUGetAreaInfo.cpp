#include "cfl/client/CFLCUGetAreaInfo.h"

namespace {

const CFLUrlField kAreaInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetAreaInfoRequest, "AreaReqType", m_nAreaReqType),
    CFL_URL_FIELD(CFLCUGetAreaInfoRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLCUGetAreaInfoRequest::kForm = CFLMakeUrlForm(kAreaInfoFields, 384, 512);

const CFLPacketDescriptor CFLCUGetAreaInfoDescriptor =
    CFLDescribe<CFLCUGetAreaInfoRequest, CFLCUGetAreaInfoResponse>();
