#include "cfl/client/CFLLogin.h"

namespace {

const CFLUrlField kAlarmServerLoginFields[] = {
    CFL_URL_FIELD(CFLLoginRequest, "Expires", m_nExpires),
    CFL_URL_FIELD(CFLLoginRequest, "Param", m_nParam),
    CFL_URL_FIELD(CFLLoginRequest, "userId", m_szUserId),
    CFL_URL_FIELD(CFLLoginRequest, "mac", m_szMac),
};

}  // namespace

const CFLUrlForm CFLLoginRequest::kForm = CFLMakeUrlForm(kAlarmServerLoginFields);

const CFLPacketDescriptor CFLLoginDescriptor = CFLDescribe<CFLLoginRequest, CFLLoginResponse>();
