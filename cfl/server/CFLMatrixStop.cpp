#include "cfl/server/CFLMatrixStop.h"

namespace {

const CFLUrlField kMatrixStopFields[] = {
    CFL_URL_FIELD(CFLMatrixStopRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLMatrixStopRequest, "session", m_nSessionValue),
    CFL_URL_FIELD(CFLMatrixStopRequest, "matrixId", m_szMatrixId),
};

}  // namespace

const CFLUrlForm CFLMatrixStopRequest::kForm = CFLServerForm(kMatrixStopFields, 128, 256);

const CFLPacketDescriptor CFLMatrixStopDescriptor =
    CFLDescribe<CFLMatrixStopRequest, CFLMatrixStopResponse>();
