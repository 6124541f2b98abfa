#include "cfl/further/CFLRedirect.h"

#include <cstring>

namespace {

const CFLUrlField kRedirectFields[] = {
    CFL_URL_FIELD(CFLRedirectRequest, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CFLRedirectRequest, "devip", m_szDevIp),
    CFL_URL_FIELD(CFLRedirectRequest, "devport", m_nDevPort),
    CFL_URL_FIELD(CFLRedirectRequest, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLRedirectRequest, "username", m_szUsername),
    CFL_URL_FIELD_F(CFLRedirectRequest, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLRedirectRequest, "streamtype", m_nStreamType),
    CFL_URL_FIELD(CFLRedirectRequest, "regid", m_szRegId),
    CFL_URL_FIELD(CFLRedirectRequest, "ip", m_szIp),
    CFL_URL_FIELD(CFLRedirectRequest, "proxyPort", m_nProxyPort),
};

}  // namespace

const CFLUrlForm CFLRedirectRequest::kForm = CFLMakeUrlForm(kRedirectFields, 256, 320);

CFLRedirectRequest::~CFLRedirectRequest()
{
    explicit_bzero(m_szUserPsw, sizeof(m_szUserPsw));
    explicit_bzero(m_body, sizeof(m_body));
    explicit_bzero(m_szOutput, sizeof(m_szOutput));
}

const CFLPacketDescriptor CFLRedirectDescriptor = CFLDescribe<CFLRedirectRequest, CFLRedirectResponse>();
