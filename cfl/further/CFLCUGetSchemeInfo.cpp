#include "cfl/further/CFLCUGetSchemeInfo.h"

namespace {

const CFLUrlField kSchemeInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetSchemeInfoRequest, "id", m_nId),
};

const CFLUrlField kSchemeInfoBody[] = {
    CFL_URL_FIELD(CFLCUGetSchemeInfoResponse, "id", m_nId),
    CFL_URL_FIELD(CFLCUGetSchemeInfoResponse, "schemename", m_szSchemeName),
    CFL_URL_FIELD(CFLCUGetSchemeInfoResponse, "templateid", m_nTemplateId),
    CFL_URL_FIELD(CFLCUGetSchemeInfoResponse, "desc", m_szDesc),
    CFL_URL_FIELD(CFLCUGetSchemeInfoResponse, "status", m_nStatus),
    CFL_URL_FIELD_F(CFLCUGetSchemeInfoResponse, "size", m_nDataLen, CFL_URL_SIZE),
    CFL_URL_CUSTOM("xml", CFLHeapUrlBody::WriteData<CFLCUGetSchemeInfoResponse>,
                   CFLHeapUrlBody::ReadData<CFLCUGetSchemeInfoResponse>, CFL_URL_WHOLE | CFL_URL_SIZED),
};

}  // namespace

const CFLUrlForm CFLCUGetSchemeInfoRequest::kForm = CFLMakeUrlForm(kSchemeInfoFields, 384, 512);
const CFLUrlForm CFLCUGetSchemeInfoResponse::kBodyForm = CFLMakeUrlForm(kSchemeInfoBody, 1024, 1024);

const CFLPacketDescriptor CFLCUGetSchemeInfoDescriptor =
    CFLDescribe<CFLCUGetSchemeInfoRequest, CFLCUGetSchemeInfoResponse>();
