#include "cfl/client/CFLCUChangePassword.h"

#include <cstdio>
#include <cstring>

#include "cfl/CFLBodyText.h"
#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kChangePasswordFields[] = {
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "unitId", m_nUnitId),
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "newpassword", m_szNewPassword),
    CFL_URL_FIELD(CFLCUChangePasswordRequest, "oldpassword", m_szOldPassword),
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
    BuildRequestURI();
    char unitId[16];
    snprintf(unitId, sizeof(unitId), "%u", m_nUnitId);
    const CFLPlainPair pairs[] = {
        {"unitId", unitId, strlen(unitId)},
        {"newpassword", m_szNewPassword, strnlen(m_szNewPassword, sizeof(m_szNewPassword))},
        {"oldpassword", m_szOldPassword, strnlen(m_szOldPassword, sizeof(m_szOldPassword))},
    };
    if (CFLWritePlainPairs(*this, pairs, sizeof(pairs) / sizeof(pairs[0])) < 0)
        return -1;
    return SerializeMessage();
}

const CFLPacketDescriptor CFLCUChangePasswordDescriptor =
    CFLDescribe<CFLCUChangePasswordRequest, CFLCUChangePasswordResponse>();
