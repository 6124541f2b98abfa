#include "cfl/server/CFLDomainPlay.h"

namespace {

const CFLUrlField kDomainPlayFields[] = {
    CFL_URL_FIELD(CFLDomainPlayRequest, "id", m_nIdValue),
    CFL_URL_FIELD(CFLDomainPlayRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLDomainPlayRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLDomainPlayRequest, "url", m_szUrl),
    CFL_URL_FIELD(CFLDomainPlayRequest, "token", m_nToken),
};

const CFLXmlField kDomainPlayAnswer[] = {
    CFL_XML_FIELD_F(CFLDomainPlayResponse, "session", m_nSessionValue, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDomainPlayResponse, "url", m_szUrl, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDomainPlayResponse, "token", m_nToken, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLDomainPlayResponse, "prot", m_nProt, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLDomainPlayRequest::kForm = CFLServerForm(kDomainPlayFields, 2048, 2048);
const CFLXmlForm CFLDomainPlayResponse::kForm = CFLMakeXmlForm(kDomainPlayAnswer);

const CFLPacketDescriptor CFLDomainPlayDescriptor =
    CFLDescribe<CFLDomainPlayRequest, CFLDomainPlayResponse>();
