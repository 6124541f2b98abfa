#include "cfl/further/CFLCUCommonSentence.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUCommonSentenceRequestBody[] = {
    CFL_URL_FIELD(CFLCUCommonSentenceRequest, "m_userId", m_szUserId),
    CFL_URL_FIELD(CFLCUCommonSentenceRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD_F(CFLCUCommonSentenceRequest, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUCommonSentenceRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUCommonSentenceRequest>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

const CFLUrlField kCFLCUCommonSentenceResponseBody[] = {
    CFL_URL_FIELD(CFLCUCommonSentenceResponse, "m_userId", m_szUserId),
    CFL_URL_FIELD_F(CFLCUCommonSentenceResponse, "_len", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("_data", CFLHeapUrlBody::WriteData<CFLCUCommonSentenceResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUCommonSentenceResponse>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLCUCommonSentenceRequest::kBodyForm =
    CFLMakeUrlForm(kCFLCUCommonSentenceRequestBody, 1024, 1024);

const CFLUrlForm CFLCUCommonSentenceResponse::kBodyForm =
    CFLMakeUrlForm(kCFLCUCommonSentenceResponseBody, 1024, 1024);

const CFLPacketDescriptor CFLCUCommonSentenceDescriptor =
    CFLDescribe<CFLCUCommonSentenceRequest, CFLCUCommonSentenceResponse>();
