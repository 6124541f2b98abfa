#include "cfl/further/CFLCUNoteTemplate.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUNoteTemplateRequestBody[] = {
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "m_templateType", m_szTemplateType),
    CFL_URL_FIELD(CFLCUNoteTemplateRequest, "m_templateName", m_szTemplateName),
    CFL_URL_FIELD_F(CFLCUNoteTemplateRequest, "elecNoteLen", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("elecNote", CFLHeapUrlBody::WriteData<CFLCUNoteTemplateRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUNoteTemplateRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLUrlField kNoteTemplateAnswer[] = {
    CFL_URL_FIELD(CFLCUNoteTemplateResponse, "m_templateType", m_szTemplateType),
    CFL_URL_FIELD(CFLCUNoteTemplateResponse, "m_templateName", m_szTemplateName),
};

}  // namespace

const CFLUrlForm CFLCUNoteTemplateRequest::kBodyForm =
    CFLMakeUrlForm(kCFLCUNoteTemplateRequestBody, 1024, 1024);

const CFLUrlForm CFLCUNoteTemplateResponse::kForm = CFLMakeUrlForm(kNoteTemplateAnswer, 0, 1024);

const CFLPacketDescriptor CFLCUNoteTemplateDescriptor =
    CFLDescribe<CFLCUNoteTemplateRequest, CFLCUNoteTemplateResponse>();
