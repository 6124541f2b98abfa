#include "cfl/client/CFLCULogout.h"

namespace {

const CFLUrlField kLogoutFields[] = {
    CFL_URL_FIELD(CFLCULogoutRequest, "id", m_nUserId),
};

}  // namespace

const CFLUrlForm CFLCULogoutRequest::kForm = CFLMakeUrlForm(kLogoutFields, 128, 128);

const CFLPacketDescriptor CFLCULogoutDescriptor = CFLDescribe<CFLCULogoutRequest, CFLCULogoutResponse>();
