#include "cfl/client/CFLLogin.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kLoginFields[] = {
    CFL_URL_FIELD(CFLLoginRequest, "Expires", m_nExpires),
    CFL_URL_FIELD(CFLLoginRequest, "Param", m_nParam),
    CFL_URL_FIELD(CFLLoginRequest, "userId", m_szUserId),
    CFL_URL_FIELD(CFLLoginRequest, "mac", m_szMac),
};

const CFLUrlField kGetServerInfoFields[] = {
    CFL_URL_FIELD(CFLGetServerInfoRequest, "Type", m_nType),
};

const CFLUrlField kNotifyServerInfoChangeFields[] = {
    CFL_URL_FIELD(CFLNotifyServerInfoChangeRequest, "Type", m_nType),
};

const CFLUrlField kGetResourceFields[] = {
    CFL_URL_FIELD(CFLGetResourceRequest, "ResURL", m_strResURL),
};

}  // namespace

const CFLUrlForm CFLLoginRequest::kForm = CFLMakeUrlForm(kLoginFields);
const CFLUrlForm CFLGetServerInfoRequest::kForm = CFLMakeUrlForm(kGetServerInfoFields, 384);
const CFLUrlForm CFLNotifyServerInfoChangeRequest::kForm = CFLMakeUrlForm(kNotifyServerInfoChangeFields);
const CFLUrlForm CFLGetResourceRequest::kForm = CFLMakeUrlForm(kGetResourceFields, 384);

int32_t CFLGetServerInfoResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    char text[64];
    snprintf(text, sizeof(text), "%u", m_nServerType);
    CFLAppendXmlText(body, "ServerType", text);
    for (const auto& unit : m_mapUnits) {
        TiXmlElement* info = body->LinkEndChild(new TiXmlElement("ServerInfo"))->ToElement();
        info->SetAttribute("unitID", unit.first);
        for (const auto& address : unit.second) {
            wbl::DStr::sprintf_x(text, sizeof(text), "%s:%d", address.first.c_str(), address.second);
            CFLAppendXmlText(info, "Address", text);
        }
    }
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLGetServerInfoResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    for (const TiXmlElement* info = body->FirstChildElement("ServerInfo"); info;
         info = info->NextSiblingElement("ServerInfo")) {
        const char* unitId = info->Attribute("unitID");
        if (!unitId)
            return -202;
        AddressMap addresses;
        for (const TiXmlElement* address = info->FirstChildElement("Address"); address;
             address = address->NextSiblingElement("Address")) {
            const char* text = address->GetText();
            const char* colon = text ? strchr(text, ':') : nullptr;
            if (!colon)
                continue;
            addresses[std::string(text, static_cast<size_t>(colon - text))] = wbl::DStr::atoi(colon + 1);
        }
        if (!addresses.empty())
            m_mapUnits[wbl::DStr::atoi(unitId)] = addresses;
    }
    const TiXmlElement* type = body->FirstChildElement("ServerType");
    if (type && type->GetText())
        m_nServerType = wbl::DStr::atoul(type->GetText());
    return result;
}

int32_t CFLSendResourceRequest::Encode()
{
    BuildRequestURI();
    m_nBodyLength = static_cast<int32_t>(strnlen(m_body, sizeof(m_body) - 1));
    m_body[m_nBodyLength] = '\0';
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    m_nContentLength = m_nBodyLength;
    return SerializeMessage();
}

int32_t CFLSendResourceRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}
