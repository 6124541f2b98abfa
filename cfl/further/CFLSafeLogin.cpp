#include "cfl/further/CFLSafeLogin.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

namespace {

const CFLHelperField kSafeLoginFields[] = {
    CFL_HELPER_FIELD(CFLSafeLoginRequest, "username", m_szUsername),
    CFL_HELPER_FIELD(CFLSafeLoginRequest, "digest", m_szDigest),
};

}  // namespace

const CFLHelperForm CFLSafeLoginRequest::kForm = CFLMakeHelperForm(kSafeLoginFields);

CFLSafeLoginRequest::~CFLSafeLoginRequest()
{
    explicit_bzero(m_szDigest, sizeof(m_szDigest));
    explicit_bzero(m_body, sizeof(m_body));
    explicit_bzero(m_szOutput, sizeof(m_szOutput));
}

int32_t CFLSafeLoginResponse::Encode()
{
    XmlHelper xml;
    xml.SetString("username", CFLFieldText(m_szUsername).c_str());
    xml.SetString("random", CFLFieldText(m_szRandom).c_str());
    xml.SetString("version", CFLFieldText(m_szVersion).c_str());
    xml.SetInt("id", m_nId);
    if (CFLPutXmlHelperBody(xml, *this) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLSafeLoginResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    XmlHelper xml;
    CFLParseXmlHelperBody(xml, *this);
    xml.GetString("username", m_szUsername, sizeof(m_szUsername));
    xml.GetString("random", m_szRandom, sizeof(m_szRandom));
    xml.GetString("version", m_szVersion, sizeof(m_szVersion));
    m_nId = xml.GetInt("id");
    return result;
}

const CFLPacketDescriptor CFLSafeLoginDescriptor = CFLDescribe<CFLSafeLoginRequest, CFLSafeLoginResponse>();
