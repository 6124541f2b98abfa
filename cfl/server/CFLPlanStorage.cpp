#include "cfl/server/CFLPlanStorage.h"

namespace {

const CFLUrlField kPlanStorageFields[] = {
    CFL_URL_FIELD(CFLPlanStorageRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLPlanStorageRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLPlanStorageRequest, "bPause", m_nPause),
};

}  // namespace

const CFLUrlForm CFLPlanStorageRequest::kForm = CFLServerForm(kPlanStorageFields, 256, 256);

const CFLPacketDescriptor CFLPlanStorageDescriptor =
    CFLDescribe<CFLPlanStorageRequest, CFLPlanStorageResponse>();
