#include "cfl/further/CFLCUPatrolStick.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCFLCUPatrolStickFields[] = {
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "stickid", m_szStickid),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "stickattribute", m_szStickattribute),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "sticktype", m_nSticktype),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "opttype", m_nOpttype),
};

}  // namespace

const CFLUrlForm CFLCUPatrolStickRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolStickFields, 192, 1024);

const CFLPacketDescriptor CFLCUPatrolStickDescriptor =
    CFLDescribe<CFLCUPatrolStickRequest, CFLCUPatrolStickResponse>();
