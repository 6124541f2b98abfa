#include "cfl/client/CFLCUChangePassword.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kChangePasswordFields[] = {
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "unitId", m_nUnitId),
    CFL_URL_FIELD_F(CFLCUChangePasswordRequest, "newpassword", m_szNewPassword, CFL_URL_SECRET),
    CFL_URL_FIELD_F(CFLCUChangePasswordRequest, "oldpassword", m_szOldPassword, CFL_URL_SECRET),
};

}  // namespace

const CFLUrlForm CFLCUChangePasswordRequest::kForm = CFLMakeUrlForm(kChangePasswordFields, 256, 1024);

CFLCUChangePasswordRequest::~CFLCUChangePasswordRequest()
{
    wbl::DStr::wipe(m_szOldPassword, sizeof(m_szOldPassword));
    wbl::DStr::wipe(m_szNewPassword, sizeof(m_szNewPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLCUChangePasswordRequest::Encode()
{
    // The pairs replace the body, whatever a decode left in it.
    m_body[0] = '\0';
    return EncodeUrlForm(kForm, this);
}

const CFLPacketDescriptor CFLCUChangePasswordDescriptor =
    CFLDescribe<CFLCUChangePasswordRequest, CFLCUChangePasswordResponse>();
