#include "cfl/further/CFLWebPcsModifyOrganization.h"

namespace {

const CFLUrlField kCFLWebPcsModifyOrganizationFields[] = {
    CFL_URL_FIELD(CFLWebPcsModifyOrganizationRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsModifyOrganizationRequest, "sessionId", m_nSessionId),
    CFL_URL_CUSTOM("xmlInfo", CFLHeapUrlBody::WriteData<CFLWebPcsModifyOrganizationRequest>,
                   CFLHeapUrlBody::ReadData<CFLWebPcsModifyOrganizationRequest>, CFL_URL_WHOLE | CFL_URL_RAW),
};

}  // namespace

const CFLUrlForm CFLWebPcsModifyOrganizationRequest::kBodyForm =
    CFLMakeUrlForm(kCFLWebPcsModifyOrganizationFields, 1024, 1024);

const CFLPacketDescriptor CFLWebPcsModifyOrganizationDescriptor =
    CFLDescribe<CFLWebPcsModifyOrganizationRequest, CFLWebPcsModifyOrganizationResponse>();
