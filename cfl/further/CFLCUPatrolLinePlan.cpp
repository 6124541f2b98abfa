/*
 * Maps the fields of a patrol line plan to url-form keys and publishes the request and its reply
 * as one descriptor.
 */
#include "cfl/further/CFLCUPatrolLinePlan.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

// "lineplanid" and "lineid" are separate keys with separate members; swapping the two members
// would still compile if their types match.
const CFLUrlField kCFLCUPatrolLinePlanFields[] = {
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "lineplanid", m_szLineplanid),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "lineplanname", m_szLineplanname),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "lineid", m_szLineid),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "opttype", m_nOpttype),
};

}  // namespace

const CFLUrlForm CFLCUPatrolLinePlanRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolLinePlanFields, 1024, 1024);

const CFLPacketDescriptor CFLCUPatrolLinePlanDescriptor =
    CFLDescribe<CFLCUPatrolLinePlanRequest, CFLCUPatrolLinePlanResponse>();
