#include "cfl/client/CFLCUDeviceGrant.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "wbl/str/DStr.h"

namespace {

void WriteChannels(const uint8_t* flags, size_t count, std::string& value)
{
    size_t highest = 0;
    for (size_t i = 0; i < count; ++i) {
        if (flags[i])
            highest = i;
    }
    value.clear();
    for (size_t i = 0; i <= highest; ++i)
        value += flags[i] ? '1' : '0';
}

// Any character but "0" grants its channel; channels past the text keep
// their flags.
void ReadChannels(uint8_t* flags, size_t count, const char* value, size_t length)
{
    for (size_t i = 0; i < count && i < length; ++i)
        flags[i] = value[i] == '0' ? 0 : 1;
}

using Grant = CFLCUDeviceGrantRequest;

#define GRANT_CHANNELS(key, member)                                            \
    CFL_URL_CUSTOM(                                                            \
        key,                                                                   \
        [](const void* object, std::string& value) -> int32_t {                \
            const Grant* grant = static_cast<const Grant*>(object);            \
            WriteChannels(grant->member, sizeof(grant->member), value);        \
            return 0;                                                          \
        },                                                                     \
        [](void* object, const char* value, size_t length) {                   \
            Grant* grant = static_cast<Grant*>(object);                        \
            ReadChannels(grant->member, sizeof(grant->member), value, length); \
        },                                                                     \
        CFL_URL_WHOLE)

const CFLUrlField kDeviceGrantFields[] = {
    CFL_URL_FIELD(Grant, "id", m_szDevId),
    CFL_URL_FIELD(Grant, "reserved", m_nReserved),
    CFL_URL_FIELD(Grant, "diskspace", m_nDiskSpace),
    CFL_URL_FIELD(Grant, "diskfailed", m_nDiskFailed),
    CFL_URL_FIELD(Grant, "clientid", m_nClientId),
    CFL_URL_FIELD(Grant, "level", m_nLevel),
    CFL_URL_FIELD(Grant, "ptzRight", m_nPtzRight),
    GRANT_CHANNELS("ptzChannel", m_arrPtzChannel),
    CFL_URL_FIELD(Grant, "configRight", m_nConfigRight),
    GRANT_CHANNELS("configChannel", m_arrConfigChannel),
    CFL_URL_FIELD(Grant, "alarmRight", m_nAlarmRight),
    GRANT_CHANNELS("alarmChannel", m_arrAlarmChannel),
    CFL_URL_FIELD(Grant, "statusRight", m_nStatusRight),
    CFL_URL_FIELD(Grant, "videoRight", m_nVideoRight),
    GRANT_CHANNELS("videoChannel", m_arrVideoChannel),
};

#undef GRANT_CHANNELS

// The answer's elements in wire order.
struct AnswerField {
    const char* name;
    bool required;
    uint32_t* u32;
    uint16_t* u16;
    char* text;
    size_t width;
};

std::vector<AnswerField> AnswerFields(CFLCUDeviceGrantResponse& m)
{
    return {
        {"session", true, &m.m_nSessionNo, nullptr, nullptr, 0},
        {"port", true, nullptr, &m.m_nPort, nullptr, 0},
        {"token", true, &m.m_nTokenValue, nullptr, nullptr, 0},
        {"ip", true, nullptr, nullptr, m.m_szIp, sizeof(m.m_szIp)},
        {"devip", true, nullptr, nullptr, m.m_szDevIp, sizeof(m.m_szDevIp)},
        {"devport", true, &m.m_nDevPort, nullptr, nullptr, 0},
        {"ip1", false, nullptr, nullptr, m.m_szIp1, sizeof(m.m_szIp1)},
        {"port1", false, nullptr, &m.m_nPort1, nullptr, 0},
        {"ip3", false, nullptr, nullptr, m.m_szIp3, sizeof(m.m_szIp3)},
        {"port3", false, nullptr, &m.m_nPort3, nullptr, 0},
        {"ip4", false, nullptr, nullptr, m.m_szIp4, sizeof(m.m_szIp4)},
        {"port4", false, nullptr, &m.m_nPort4, nullptr, 0},
    };
}

}  // namespace

const CFLUrlForm CFLCUDeviceGrantRequest::kForm = CFLMakeUrlForm(kDeviceGrantFields, 1024, 5120);

int32_t CFLCUDeviceGrantResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    for (const AnswerField& field : AnswerFields(*this)) {
        char number[16];
        std::string text;
        if (field.text) {
            text.assign(field.text, strnlen(field.text, field.width));
        } else {
            snprintf(number, sizeof(number), "%u",
                     field.u32 ? *field.u32 : static_cast<uint32_t>(*field.u16));
            text = number;
        }
        TiXmlElement* element = body->LinkEndChild(new TiXmlElement(field.name))->ToElement();
        element->LinkEndChild(new TiXmlText(text.c_str()));
    }
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUDeviceGrantResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    for (const AnswerField& field : AnswerFields(*this)) {
        const TiXmlElement* element = body->FirstChildElement(field.name);
        if (!element) {
            if (field.required)
                return -1;
            continue;
        }
        const char* text = element->GetText();
        if (!text)
            continue;
        if (field.text)
            wbl::DStr::strcpy_x(field.text, field.width, text);
        else if (field.u32)
            *field.u32 = wbl::DStr::atoul(text);
        else
            *field.u16 = static_cast<uint16_t>(wbl::DStr::atoul(text));
    }
    return result;
}
