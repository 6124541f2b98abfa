#include "cfl/client/CFLLogin.h"

namespace {

const CFLUrlField kLoginFields[] = {
    CFL_URL_FIELD(CFLLoginRequest, "Expires", m_nExpires),
    CFL_URL_FIELD(CFLLoginRequest, "Param", m_nParam),
    CFL_URL_FIELD(CFLLoginRequest, "userId", m_szUserId),
    CFL_URL_FIELD(CFLLoginRequest, "mac", m_szMac),
};

}  // namespace

const CFLUrlForm CFLLoginRequest::kForm = CFLMakeUrlForm(kLoginFields);

const CFLPacketDescriptor CFLLoginDescriptor = CFLDescribe<CFLLoginRequest, CFLLoginResponse>();
