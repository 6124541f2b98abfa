#include "cfl/client/CFLCUCancelGrant.h"

namespace {

const CFLUrlField kCancelGrantFields[] = {
    CFL_URL_FIELD(CFLCUCancelGrantRequest, "session", m_nSessionNo),
};

}  // namespace

const CFLUrlForm CFLCUCancelGrantRequest::kForm = CFLMakeUrlForm(kCancelGrantFields, 128, 128);

const CFLPacketDescriptor CFLCUCancelGrantDescriptor =
    CFLDescribe<CFLCUCancelGrantRequest, CFLCUCancelGrantResponse>();
