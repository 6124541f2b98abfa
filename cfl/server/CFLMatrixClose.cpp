#include "cfl/server/CFLMatrixClose.h"

namespace {

const CFLUrlField kMatrixCloseFields[] = {
    CFL_URL_FIELD(CFLMatrixCloseRequest, "clientid", m_nClientId),
    CFL_URL_CUSTOM("output", CFLMatrixOutputFlags::Write<CFLMatrixCloseRequest>,
                   CFLMatrixOutputFlags::Read<CFLMatrixCloseRequest>, 0u),
    CFL_URL_FIELD(CFLMatrixCloseRequest, "matrixId", m_szMatrixId),
};

}  // namespace

const CFLUrlForm CFLMatrixCloseRequest::kForm = CFLServerForm(kMatrixCloseFields, 128, 256);

const CFLPacketDescriptor CFLMatrixCloseDescriptor =
    CFLDescribe<CFLMatrixCloseRequest, CFLMatrixCloseResponse>();
