#include "cfl/client/CFLCUHeartBeat.h"

#include <tinyxml.h>

#include <cstdio>

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kHeartBeatFields[] = {
    CFL_URL_FIELD(CFLCUHeartBeatRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUHeartBeatRequest, "expires", m_nExpires),
};

void AddNumber(TiXmlElement* parent, const char* name, uint32_t value)
{
    char text[16];
    snprintf(text, sizeof(text), "%u", value);
    TiXmlElement* element = parent->LinkEndChild(new TiXmlElement(name))->ToElement();
    element->LinkEndChild(new TiXmlText(text));
}

}  // namespace

const CFLUrlForm CFLCUHeartBeatRequest::kForm = CFLMakeUrlForm(kHeartBeatFields, 128, 128);

CFLCUHeartBeatRequest::CFLCUHeartBeatRequest()
{
    m_nOperation = 43;
}

int32_t CFLCUHeartBeatRequest::Encode()
{
    return EncodeUrlForm(kForm, this);
}

int32_t CFLCUHeartBeatRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeUrlForm(kForm, this, bytes, length);
}

CFLCUHeartBeatResponse::CFLCUHeartBeatResponse()
{
    m_nOperation = 43;
}

int32_t CFLCUHeartBeatResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    AddNumber(body, "unit", m_nUnitNo);
    AddNumber(body, "time", m_nTime);
    AddNumber(body, "expires", m_nExpires);
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUHeartBeatResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    uint32_t* const fields[] = {&m_nUnitNo, &m_nTime, &m_nExpires};
    const char* const names[] = {"unit", "time", "expires"};
    for (size_t i = 0; i < 3; ++i) {
        const TiXmlElement* element = body->FirstChildElement(names[i]);
        if (!element)
            return -1;
        if (const char* text = element->GetText())
            *fields[i] = wbl::DStr::atoul(text);
    }
    return result;
}
