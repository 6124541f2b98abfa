#include "cfl/server/CFLUpdatePlanStorage.h"

namespace {

const CFLUrlField kUpdatePlanStorageFields[] = {
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "planId", m_nPlanId),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "enable", m_nEnable),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "type", m_nType),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "weekday", m_szWeekday),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "startTime", m_nStartTime),
    CFL_URL_FIELD(CFLUpdatePlanStorageRequest, "endtime", m_nEndTime),
};

}  // namespace

const CFLUrlForm CFLUpdatePlanStorageRequest::kForm =
    CFLServerForm(kUpdatePlanStorageFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);

const CFLPacketDescriptor CFLUpdatePlanStorageDescriptor =
    CFLDescribe<CFLUpdatePlanStorageRequest, CFLUpdatePlanStorageResponse>();
