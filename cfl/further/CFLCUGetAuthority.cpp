#include "cfl/further/CFLCUGetAuthority.h"

namespace {

const CFLUrlField kCUGetAuthorityFields[] = {
    CFL_URL_FIELD(CFLCUGetAuthorityRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUGetAuthorityRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLCUGetAuthorityRequest::kForm = CFLMakeUrlForm(kCUGetAuthorityFields, 256, 256);

const CFLPacketDescriptor CFLCUGetAuthorityDescriptor =
    CFLDescribe<CFLCUGetAuthorityRequest, CFLCUGetAuthorityResponse>();
