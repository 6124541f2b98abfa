#include "cfl/client/CFLCUMatrixStop.h"

namespace {

const CFLUrlField kStopFields[] = {
    CFL_URL_FIELD(CFLCUMatrixStopRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUMatrixStopRequest, "session", m_nSessionNumber),
    CFL_URL_FIELD(CFLCUMatrixStopRequest, "matrixId", m_szMatrixId),
};

}  // namespace

const CFLUrlForm CFLCUMatrixStopRequest::kForm = CFLMakeUrlForm(kStopFields, 128, 256);

const CFLPacketDescriptor CFLCUMatrixStopDescriptor =
    CFLDescribe<CFLCUMatrixStopRequest, CFLCUMatrixStopResponse>();
