#include "cfl/client/CFLCULogin.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"
#include "cfl/XmlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// In UrlHelper's form: signed numbers with "%d", every pair whole.
const CFLUrlField kLoginFields[] = {
    CFL_URL_FIELD(CFLCULoginRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCULoginRequest, "username", m_szUsername),
    CFL_URL_FIELD_F(CFLCULoginRequest, "password", m_szPassword, CFL_URL_SECRET),
    CFL_URL_FIELD_F(CFLCULoginRequest, "_role", m_nRole, CFL_URL_SIGNED),
    CFL_URL_FIELD(CFLCULoginRequest, "_macAddr", m_strMacAddr),
    CFL_URL_FIELD_F(CFLCULoginRequest, "auth", m_nAuth, CFL_URL_SIGNED),
    CFL_URL_FIELD(CFLCULoginRequest, "realm", m_strRealm),
    CFL_URL_FIELD(CFLCULoginRequest, "nonce", m_strNonce),
    CFL_URL_FIELD_F(CFLCULoginRequest, "response", m_strResponse, CFL_URL_SECRET),
    CFL_URL_FIELD_F(CFLCULoginRequest, "loginType", m_nLoginType, CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCULoginRequest::kForm = CFLMakeUrlForm(kLoginFields, 0);

CFLCULoginRequest::CFLCULoginRequest()
{
    m_nMethod = HTTP_METHOD_POST;
    m_nOperation = kOperation;
}

CFLCULoginRequest::~CFLCULoginRequest()
{
    wbl::DStr::wipe(m_szPassword, sizeof(m_szPassword));
    if (!m_strResponse.empty())
        wbl::DStr::wipe(&m_strResponse[0], m_strResponse.size());
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLCULoginRequest::Encode()
{
    // The pairs replace the body, whatever a decode left in it.
    m_body[0] = '\0';
    return EncodeUrlForm(kForm, this);
}

int32_t CFLCULoginRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    UrlHelper helper;
    helper.Parse(text.c_str());
    m_nUserId = static_cast<uint32_t>(helper.GetInt("id"));
    helper.GetString("username", m_szUsername, sizeof(m_szUsername));
    helper.GetString("password", m_szPassword, sizeof(m_szPassword));
    m_nRole = helper.GetInt("_role");
    m_strMacAddr = helper.GetStdString("_macAddr");
    m_nAuth = helper.GetInt("auth");
    m_strRealm = helper.GetStdString("realm");
    m_strNonce = helper.GetStdString("nonce");
    m_strResponse = helper.GetStdString("response");
    m_nLoginType = helper.GetInt("loginType");
    if (!text.empty())
        wbl::DStr::wipe(&text[0], text.size());
    return result;
}

CFLCULoginResponse::CFLCULoginResponse()
{
    m_nOperation = CFLCULoginRequest::kOperation;
}

int32_t CFLCULoginResponse::Encode()
{
    XmlHelper xml;
    xml.SetStdString("sessionkey", CFLFieldText(m_szSessionKey));
    xml.SetInt("time", m_nTime);
    xml.SetUInt("id", m_nUserId);
    xml.SetUInt("expires", m_nExpires);
    xml.SetStdString("addr", CFLFieldText(m_szAddr));
    xml.SetStdString("alias", CFLFieldText(m_szAlias));
    xml.SetStdString("version", CFLFieldText(m_szServerVersion));
    xml.SetInt("level", m_nLevel);
    xml.SetStdString("userrealname", CFLFieldText(m_szUserRealName));
    xml.SetStdString("_coding", CFLFieldText(m_szCoding));
    xml.SetStdString("_codeName", CFLFieldText(m_szCodeName));
    xml.SetStdString("_clientVersion", CFLFieldText(m_szClientVersion));
    xml.SetStdString("_platFormVersion", CFLFieldText(m_szPlatFormVersion));
    xml.SetInt("_customerType", m_nCustomerType);
    xml.SetStdString("realm", m_strRealm);
    xml.SetStdString("nonce", m_strNonce);
    xml.SetInt("hideRecord", m_nHideRecord);
    xml.SetStdString("webAddrs", m_strWebAddrs);
    xml.SetInt("taskRight", m_nTaskRight);
    xml.SetInt("whiteList", m_nWhiteList);
    xml.SetInt("previewRight", m_nPreviewRight);
    xml.SetStdString("salesManId", CFLFieldText(m_szSalesManId));
    xml.SetStdString("rsaKey", CFLFieldText(m_szRsaKey));
    xml.SetInt("isLeader", m_nIsLeader);
    xml.SetStdString("callNumber", CFLFieldText(m_szCallNumber));
    xml.SetInt("singleSupervise", m_nSingleSupervise);
    int32_t printed = xml.Output(m_body, sizeof(m_body));
    if (printed < 0)
        return -1;
    m_nBodyLength = printed;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    m_nContentLength = printed;
    return SerializeMessage();
}

int32_t CFLCULoginResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string text(m_body, strnlen(m_body, static_cast<size_t>(m_nBodyLength)));
    // A failed parse leaves the helper's own empty "body": every field then
    // reads as empty or 0, which is what the peers expect.
    XmlHelper xml;
    xml.Parse(text.c_str());
    xml.GetString("sessionkey", m_szSessionKey, sizeof(m_szSessionKey));
    m_nTime = xml.GetInt("time");
    // 64-bit reads keep ids above 2^31 whole; smaller values are unchanged.
    m_nUserId = static_cast<uint32_t>(xml.GetInt64("id"));
    m_nExpires = static_cast<uint32_t>(xml.GetInt64("expires"));
    xml.GetString("addr", m_szAddr, sizeof(m_szAddr));
    xml.GetString("alias", m_szAlias, sizeof(m_szAlias));
    xml.GetString("version", m_szServerVersion, sizeof(m_szServerVersion));
    m_nLevel = xml.GetInt("level");
    xml.GetString("userrealname", m_szUserRealName, sizeof(m_szUserRealName));
    xml.GetString("_coding", m_szCoding, sizeof(m_szCoding));
    xml.GetString("_codeName", m_szCodeName, sizeof(m_szCodeName));
    xml.GetString("_clientVersion", m_szClientVersion, sizeof(m_szClientVersion));
    xml.GetString("_platFormVersion", m_szPlatFormVersion, sizeof(m_szPlatFormVersion));
    m_nCustomerType = xml.GetInt("_customerType");
    m_strRealm = xml.GetStdString("realm");
    m_strNonce = xml.GetStdString("nonce");
    m_nHideRecord = xml.GetInt("hideRecord");
    m_strWebAddrs = xml.GetStdString("webAddrs");
    m_nTaskRight = xml.GetInt("taskRight");
    m_nWhiteList = xml.GetInt("whiteList");
    m_nPreviewRight = xml.GetInt("previewRight");
    xml.GetString("salesManId", m_szSalesManId, sizeof(m_szSalesManId));
    xml.GetString("rsaKey", m_szRsaKey, sizeof(m_szRsaKey));
    m_nIsLeader = xml.GetInt("isLeader");
    xml.GetString("callNumber", m_szCallNumber, sizeof(m_szCallNumber));
    m_nSingleSupervise = xml.GetInt("singleSupervise");
    return result;
}

uint32_t CFLCULoginResponse::HeartbeatPeriodMs() const
{
    if (m_nExpires == 0)
        return kDefaultHeartbeatMs;
    uint64_t period = static_cast<uint64_t>(m_nExpires) * 1000 / 4;
    if (period < kMinHeartbeatMs)
        return kMinHeartbeatMs;
    if (period > UINT32_MAX)
        return UINT32_MAX;
    return static_cast<uint32_t>(period);
}

const CFLPacketDescriptor CFLCULoginDescriptor = CFLDescribe<CFLCULoginRequest, CFLCULoginResponse>();
