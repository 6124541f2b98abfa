#include "cfl/client/CFLCUSetDoorAuth.h"

namespace {

const CFLUrlField kSetDoorAuthFields[] = {
    CFL_URL_FIELD(CFLCUSetDoorAuthRequest, "doorID", m_szDoorID),
    CFL_URL_FIELD(CFLCUSetDoorAuthRequest, "cardID", m_szCardID),
    CFL_URL_FIELD(CFLCUSetDoorAuthRequest, "tgID", m_nTgID),
    CFL_URL_FIELD(CFLCUSetDoorAuthRequest, "status", m_nStatus),
};

}  // namespace

const CFLUrlForm CFLCUSetDoorAuthRequest::kForm = CFLMakeUrlForm(kSetDoorAuthFields, 192, 128);

const CFLPacketDescriptor CFLCUSetDoorAuthDescriptor =
    CFLDescribe<CFLCUSetDoorAuthRequest, CFLCUSetDoorAuthResponse>();
