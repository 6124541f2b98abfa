#include "cfl/server/CFLStopRecordPlan.h"

namespace {

const CFLUrlField kStopRecordPlanFields[] = {
    CFL_URL_FIELD(CFLStopRecordPlanRequest, "id", m_nIdValue),
};

}  // namespace

const CFLUrlForm CFLStopRecordPlanRequest::kForm =
    CFLServerForm(kStopRecordPlanFields, 192, 128, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLStopRecordPlanDescriptor =
    CFLDescribe<CFLStopRecordPlanRequest, CFLStopRecordPlanResponse>();
