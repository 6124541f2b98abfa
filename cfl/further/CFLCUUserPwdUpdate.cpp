#include "cfl/further/CFLCUUserPwdUpdate.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCUUserPwdUpdateFields[] = {
    CFL_URL_FIELD_F(CFLCUUserPwdUpdateRequest, "userId", m_nUserId, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUUserPwdUpdateRequest, "oldPwd", m_szOldPwd, CFL_URL_HELPER | CFL_URL_SECRET),
    CFL_URL_FIELD_F(CFLCUUserPwdUpdateRequest, "newPwd", m_szNewPwd, CFL_URL_HELPER | CFL_URL_SECRET),
};

}  // namespace

CFLCUUserPwdUpdateRequest::~CFLCUUserPwdUpdateRequest()
{
    wbl::DStr::wipe(m_szOldPwd, sizeof(m_szOldPwd));
    wbl::DStr::wipe(m_szNewPwd, sizeof(m_szNewPwd));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLUrlForm CFLCUUserPwdUpdateRequest::kForm =
    CFLMakeUrlForm(kCUUserPwdUpdateFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUUserPwdUpdateDescriptor =
    CFLDescribe<CFLCUUserPwdUpdateRequest, CFLCUUserPwdUpdateResponse>();
