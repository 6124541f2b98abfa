#include "cfl/client/CFLCUSaveData.h"

namespace {

const CFLUrlField kSaveDataFields[] = {
    CFL_URL_FIELD(CFLCUSaveDataRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "tvwallId", m_nTvwallId),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "taskId", m_nTaskId),
    CFL_URL_FIELD_F(CFLCUSaveDataRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "desc", m_szDesc),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "type", m_nType),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUSaveDataRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUSaveDataRequest>, CFL_URL_WHOLE | CFL_URL_SIZED),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "devId", m_szDevId),
    CFL_URL_FIELD(CFLCUSaveDataRequest, "remaintime", m_nRemainTime),
};

}  // namespace

const CFLUrlForm CFLCUSaveDataRequest::kBodyForm = CFLMakeUrlForm(kSaveDataFields, 1024, 1024);

const CFLPacketDescriptor CFLCUSaveDataDescriptor =
    CFLDescribe<CFLCUSaveDataRequest, CFLCUSaveDataResponse>();
