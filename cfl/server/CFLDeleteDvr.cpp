#include "cfl/server/CFLDeleteDvr.h"

namespace {

const CFLUrlField kDeleteDvrFields[] = {
    CFL_URL_FIELD(CFLDeleteDvrRequest, "id", m_nIdValue),
};

}  // namespace

const CFLUrlForm CFLDeleteDvrRequest::kForm = CFLServerForm(kDeleteDvrFields, 128, 128);

const CFLPacketDescriptor CFLDeleteDvrDescriptor = CFLDescribe<CFLDeleteDvrRequest, CFLDeleteDvrResponse>();
