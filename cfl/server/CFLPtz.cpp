#include "cfl/server/CFLPtz.h"

namespace {

const CFLUrlField kPtzFields[] = {
    CFL_URL_FIELD(CFLPtzRequest, "direct", m_nDirect),
    CFL_URL_FIELD(CFLPtzRequest, "step", m_nStep),
    CFL_URL_FIELD(CFLPtzRequest, "id", m_szDevId),
};

}  // namespace

const CFLUrlForm CFLPtzRequest::kForm = CFLServerForm(kPtzFields, 128, 128);

const CFLPacketDescriptor CFLPtzDescriptor = CFLDescribe<CFLPtzRequest, CFLPtzResponse>();
