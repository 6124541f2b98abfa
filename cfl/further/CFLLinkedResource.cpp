#include "cfl/further/CFLLinkedResource.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"

namespace {

const CFLHelperField kDoorRuleFields[] = {
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level1", m_nLevel[0]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level2", m_nLevel[1]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level3", m_nLevel[2]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level4", m_nLevel[3]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "level5", m_nLevel[4]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time1", m_nTime[0]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time2", m_nTime[1]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time3", m_nTime[2]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time4", m_nTime[3]),
    CFL_HELPER_FIELD(CFLDoorOvertimeRuleRequest, "time5", m_nTime[4]),
};

const CFLHelperField kMenuRightFields[] = {
    CFL_HELPER_FIELD(CFLCUGetMenuRightRequest, "userId", m_szUserId),
};

const CFLUrlField kResetDeviceFields[] = {
    CFL_URL_FIELD(CFLCUResetDeviceRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUResetDeviceRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUResetDeviceRequest, "command", m_nCommand),
};

const CFLHelperField kSafeLoginFields[] = {
    CFL_HELPER_FIELD(CFLSafeLoginRequest, "username", m_szUsername),
    CFL_HELPER_FIELD(CFLSafeLoginRequest, "digest", m_szDigest),
};

// The XmlHelper body into the message: Content-Type 1, -1 when it does not fit.
int32_t PutXmlHelperBody(XmlHelper& xml, HTTPCommon& http)
{
    int32_t length = xml.Output(http.m_body, sizeof(http.m_body));
    if (length < 0)
        return -1;
    http.m_nBodyLength = length;
    http.m_nContentLength = length;
    http.m_nContentType = HTTP_CONTENT_TEXT_XML;
    return 0;
}

void ParseXmlHelperBody(XmlHelper& xml, const HTTPCommon& http)
{
    std::string text(http.m_body, strnlen(http.m_body, static_cast<size_t>(http.m_nBodyLength)));
    xml.Parse(text.c_str());  // a body that does not parse reads as empty fields
}

}  // namespace

const CFLHelperForm CFLDoorOvertimeRuleRequest::kForm = CFLMakeHelperForm(kDoorRuleFields);
const CFLHelperForm CFLCUGetMenuRightRequest::kForm = CFLMakeHelperForm(kMenuRightFields);
const CFLUrlForm CFLCUResetDeviceRequest::kForm = CFLMakeUrlForm(kResetDeviceFields, 128, 128);
const CFLHelperForm CFLSafeLoginRequest::kForm = CFLMakeHelperForm(kSafeLoginFields);

int32_t CFLCUGetMenuRightResponse::Encode()
{
    XmlHelper xml;
    for (int32_t right : m_rights)
        xml.SetInt("type", right);
    if (PutXmlHelperBody(xml, *this) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUGetMenuRightResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    XmlHelper xml;
    ParseXmlHelperBody(xml, *this);
    m_rights.clear();
    xml.GetTypeList(m_rights);
    return result;
}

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
    if (PutXmlHelperBody(xml, *this) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLSafeLoginResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    XmlHelper xml;
    ParseXmlHelperBody(xml, *this);
    xml.GetString("username", m_szUsername, sizeof(m_szUsername));
    xml.GetString("random", m_szRandom, sizeof(m_szRandom));
    xml.GetString("version", m_szVersion, sizeof(m_szVersion));
    m_nId = xml.GetInt("id");
    return result;
}

const CFLPacketDescriptor CFLGetLinkedResourceDescriptor =
    CFLDescribe<CFLGetLinkedResourceRequest, CFLGetLinkedResourceResponse>();
const CFLPacketDescriptor CFLDoorOvertimeRuleDescriptor =
    CFLDescribe<CFLDoorOvertimeRuleRequest, CFLDoorOvertimeRuleResponse>();
const CFLPacketDescriptor CFLCUGetMenuRightDescriptor =
    CFLDescribe<CFLCUGetMenuRightRequest, CFLCUGetMenuRightResponse>();
const CFLPacketDescriptor CFLCUResetDeviceDescriptor =
    CFLDescribe<CFLCUResetDeviceRequest, CFLCUResetDeviceResponse>();
const CFLPacketDescriptor CFLAllCardInfoDescriptor =
    CFLDescribe<CFLAllCardInfoRequest, CFLAllCardInfoResponse>();
const CFLPacketDescriptor CFLAllUserExtInfoDescriptor =
    CFLDescribe<CFLAllUserExtInfoRequest, CFLAllUserExtInfoResponse>();
const CFLPacketDescriptor CFLSafeLoginDescriptor = CFLDescribe<CFLSafeLoginRequest, CFLSafeLoginResponse>();
