#include "cfl/further/CFLCUGetUserInfo.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCUGetUserInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetUserInfoRequest, "username", m_szUserName),
    CFL_URL_FIELD(CFLCUGetUserInfoRequest, "userId", m_szUserId),
};

const CFLXmlField kCUGetUserInfoXml[] = {
    CFL_XML_FIELD_F(CFLCUGetUserInfoResponse, "loginname", m_szLoginName, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CFLCUGetUserInfoResponse, "loginpwd", m_szLoginPwd, CFL_XML_REQUIRED),
};

}  // namespace

CFLCUGetUserInfoResponse::~CFLCUGetUserInfoResponse()
{
    wbl::DStr::wipe(m_szLoginPwd, sizeof(m_szLoginPwd));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLUrlForm CFLCUGetUserInfoRequest::kForm = CFLMakeUrlForm(kCUGetUserInfoFields, 192, 1024);
const CFLXmlForm CFLCUGetUserInfoResponse::kForm = CFLMakeXmlForm(kCUGetUserInfoXml);

const CFLPacketDescriptor CFLCUGetUserInfoDescriptor =
    CFLDescribe<CFLCUGetUserInfoRequest, CFLCUGetUserInfoResponse>();
