#include "cfl/further/CFLCUPatrolRecord.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUPatrolRecordFields[] = {
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "lineplanid", m_szLineplanid),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolpersonid", m_szPatrolpersonid),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolbegintime", m_szPatrolbegintime),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolendtime", m_szPatrolendtime),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolstickid", m_szPatrolstickid),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "state", m_nState),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "opttype", m_nOpttype),
};

}  // namespace

const CFLUrlForm CFLCUPatrolRecordRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolRecordFields, 1024, 1024);

const CFLPacketDescriptor CFLCUPatrolRecordDescriptor =
    CFLDescribe<CFLCUPatrolRecordRequest, CFLCUPatrolRecordResponse>();
