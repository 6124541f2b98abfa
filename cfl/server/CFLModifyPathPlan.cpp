#include "cfl/server/CFLModifyPathPlan.h"

namespace {

const CFLUrlField kModifyPathPlanFields[] = {
    CFL_URL_FIELD(CFLModifyPathPlanRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLModifyPathPlanRequest, "address", m_szAddress),
};

}  // namespace

const CFLUrlForm CFLModifyPathPlanRequest::kForm = CFLServerForm(kModifyPathPlanFields, 4224, 4224);

const CFLPacketDescriptor CFLModifyPathPlanDescriptor =
    CFLDescribe<CFLModifyPathPlanRequest, CFLModifyPathPlanResponse>();
