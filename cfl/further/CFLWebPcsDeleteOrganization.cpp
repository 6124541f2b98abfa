#include "cfl/further/CFLWebPcsDeleteOrganization.h"

namespace {

const CFLUrlField kCFLWebPcsDeleteOrganizationFields[] = {
    CFL_URL_FIELD(CFLWebPcsDeleteOrganizationRequest, "sessionId", m_nSessionId),
    CFL_URL_FIELD(CFLWebPcsDeleteOrganizationRequest, "domainId", m_nDomainId),
    CFL_URL_FIELD(CFLWebPcsDeleteOrganizationRequest, "orgCode", m_szOrgCode),
};

}  // namespace

const CFLUrlForm CFLWebPcsDeleteOrganizationRequest::kForm =
    CFLMakeUrlForm(kCFLWebPcsDeleteOrganizationFields, 128, 128);

int32_t CFLWebPcsDeleteOrganizationRequest::Encode()
{
    m_body[0] = '\0';
    m_nBodyLength = 0;
    if (WriteUrlFormBody(kForm, this) < 0)
        return -1;
    return CFLWebPcsRequest::Encode();
}

const CFLPacketDescriptor CFLWebPcsDeleteOrganizationDescriptor =
    CFLDescribe<CFLWebPcsDeleteOrganizationRequest, CFLWebPcsDeleteOrganizationResponse>();
