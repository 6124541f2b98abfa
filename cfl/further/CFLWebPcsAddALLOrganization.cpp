#include "cfl/further/CFLWebPcsAddALLOrganization.h"

namespace {

const CFLUrlField kCFLWebPcsAddALLOrganizationFields[] = {
    CFL_URL_FIELD(CFLWebPcsAddALLOrganizationRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsAddALLOrganizationRequest, "sessionId", m_nSessionId),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebPcsAddALLOrganizationRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebPcsAddALLOrganizationRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLWebPcsAddALLOrganizationRequest::kBodyForm =
    CFLMakeUrlForm(kCFLWebPcsAddALLOrganizationFields, 1024, 1024);

const CFLPacketDescriptor CFLWebPcsAddALLOrganizationDescriptor =
    CFLDescribe<CFLWebPcsAddALLOrganizationRequest, CFLWebPcsAddALLOrganizationResponse>();
