#include "cfl/server/CFLCancelGrant.h"

namespace {

const CFLUrlField kCancelGrantFields[] = {
    CFL_URL_FIELD(CFLCancelGrantRequest, "session", m_nSessionValue),
    CFL_URL_FIELD(CFLCancelGrantRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCancelGrantRequest, "cameraid", m_szCameraId),
};

}  // namespace

const CFLUrlForm CFLCancelGrantRequest::kForm = CFLServerForm(kCancelGrantFields, 128, 128);

const CFLPacketDescriptor CFLCancelGrantDescriptor =
    CFLDescribe<CFLCancelGrantRequest, CFLCancelGrantResponse>();
