#include "cfl/client/CFLCUDelDoorAuth.h"

namespace {

const CFLUrlField kDelDoorAuthFields[] = {
    CFL_URL_FIELD(CFLCUDelDoorAuthRequest, "doorID", m_szDoorID),
    CFL_URL_FIELD(CFLCUDelDoorAuthRequest, "cardID", m_szCardID),
};

}  // namespace

const CFLUrlForm CFLCUDelDoorAuthRequest::kForm = CFLMakeUrlForm(kDelDoorAuthFields, 192, 128);

const CFLPacketDescriptor CFLCUDelDoorAuthDescriptor =
    CFLDescribe<CFLCUDelDoorAuthRequest, CFLCUDelDoorAuthResponse>();
