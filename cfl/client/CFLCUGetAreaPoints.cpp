#include "cfl/client/CFLCUGetAreaPoints.h"

namespace {

const CFLUrlField kAreaPointsFields[] = {
    CFL_URL_FIELD(CFLCUGetAreaPointsRequest, "id", m_szId),
};

}  // namespace

const CFLUrlForm CFLCUGetAreaPointsRequest::kForm = CFLMakeUrlForm(kAreaPointsFields, 384, 512);

const CFLPacketDescriptor CFLCUGetAreaPointsDescriptor =
    CFLDescribe<CFLCUGetAreaPointsRequest, CFLCUGetAreaPointsResponse>();
