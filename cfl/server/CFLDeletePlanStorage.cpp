#include "cfl/server/CFLDeletePlanStorage.h"

namespace {

const CFLUrlField kDeletePlanStorageFields[] = {
    CFL_URL_FIELD(CFLDeletePlanStorageRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLDeletePlanStorageRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLDeletePlanStorageRequest, "planId", m_nPlanId),
};

}  // namespace

const CFLUrlForm CFLDeletePlanStorageRequest::kForm =
    CFLServerForm(kDeletePlanStorageFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLDeletePlanStorageDescriptor =
    CFLDescribe<CFLDeletePlanStorageRequest, CFLDeletePlanStorageResponse>();
