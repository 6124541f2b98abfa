#include "cfl/further/CFLWebPcsAddOrganization.h"

namespace {

const CFLUrlField kCFLWebPcsAddOrganizationFields[] = {
    CFL_URL_FIELD(CFLWebPcsAddOrganizationRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsAddOrganizationRequest, "sessionId", m_nSessionId),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebPcsAddOrganizationRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebPcsAddOrganizationRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLWebPcsAddOrganizationRequest::kBodyForm =
    CFLMakeUrlForm(kCFLWebPcsAddOrganizationFields, 1024, 1024);

const CFLPacketDescriptor CFLWebPcsAddOrganizationDescriptor =
    CFLDescribe<CFLWebPcsAddOrganizationRequest, CFLWebPcsAddOrganizationResponse>();
