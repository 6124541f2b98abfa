#include "cfl/further/CFLCUGetFunRight.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCUGetFunRightFields[] = {
    CFL_URL_FIELD_F(CFLCUGetFunRightRequest, "userName", m_szUserName, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetFunRightRequest, "password", m_szPassword, CFL_URL_HELPER | CFL_URL_SECRET),
    CFL_URL_FIELD_F(CFLCUGetFunRightRequest, "right", m_nRight, CFL_URL_HELPER | CFL_URL_SIGNED),
};

const CFLUrlField kCUGetFunRightAnswer[] = {
    CFL_URL_FIELD_F(CFLCUGetFunRightResponse, "right", m_nRight, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetFunRightResponse, "enable", m_nEnable, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

CFLCUGetFunRightRequest::~CFLCUGetFunRightRequest()
{
    wbl::DStr::wipe(m_szPassword, sizeof(m_szPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLUrlForm CFLCUGetFunRightRequest::kForm =
    CFLMakeUrlForm(kCUGetFunRightFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLCUGetFunRightResponse::kForm =
    CFLMakeUrlForm(kCUGetFunRightAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUGetFunRightDescriptor =
    CFLDescribe<CFLCUGetFunRightRequest, CFLCUGetFunRightResponse>();
