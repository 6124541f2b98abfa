#include "cfl/further/CFLCUSaveSchemeFile.h"

namespace {

const CFLUrlField kSaveSchemeBody[] = {
    CFL_URL_FIELD(CFLCUSaveSchemeFileRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUSaveSchemeFileRequest, "templateid", m_nTemplateId),
    CFL_URL_FIELD(CFLCUSaveSchemeFileRequest, "schemename", m_szSchemeName),
    CFL_URL_FIELD(CFLCUSaveSchemeFileRequest, "desc", m_szDesc),
    CFL_URL_FIELD(CFLCUSaveSchemeFileRequest, "status", m_nStatus),
    CFL_URL_FIELD(CFLCUSaveSchemeFileRequest, "Param", m_nParam),
    CFL_URL_FIELD_F(CFLCUSaveSchemeFileRequest, "count", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("data", CFLHeapUrlBody::WriteData<CFLCUSaveSchemeFileRequest>,
                   CFLHeapUrlBody::ReadData<CFLCUSaveSchemeFileRequest>,
                   CFL_URL_WHOLE | CFL_URL_RAW | CFL_URL_SIZED),
};

const CFLXmlField kSaveSchemeAnswer[] = {
    CFL_XML_FIELD_F(CFLCUSaveSchemeFileResponse, "id", m_nId, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLCUSaveSchemeFileRequest::kBodyForm = CFLMakeUrlForm(kSaveSchemeBody, 1024, 1024);
const CFLXmlForm CFLCUSaveSchemeFileResponse::kForm = CFLMakeXmlForm(kSaveSchemeAnswer);

const CFLPacketDescriptor CFLCUSaveSchemeFileDescriptor =
    CFLDescribe<CFLCUSaveSchemeFileRequest, CFLCUSaveSchemeFileResponse>();
