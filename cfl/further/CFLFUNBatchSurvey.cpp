#include "cfl/further/CFLFUNBatchSurvey.h"

namespace {

const CFLUrlField kBatchSurveyBody[] = {
    CFL_URL_FIELD(CFLFUNBatchSurveyRequest, "optSurvet", m_szOptSurvet),
    CFL_URL_FIELD(CFLFUNBatchSurveyRequest, "surComplete", m_nSurComplete),
    CFL_URL_FIELD(CFLFUNBatchSurveyRequest, "surNum", m_nSurNum),
    CFL_URL_FIELD_F(CFLFUNBatchSurveyRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLFUNBatchSurveyRequest>,
                   CFLHeapUrlBody::ReadData<CFLFUNBatchSurveyRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLFUNBatchSurveyRequest::kBodyForm = CFLMakeUrlForm(kBatchSurveyBody, 1024, 1024);

const CFLPacketDescriptor CFLFUNBatchSurveyDescriptor =
    CFLDescribe<CFLFUNBatchSurveyRequest, CFLFUNBatchSurveyResponse>();
