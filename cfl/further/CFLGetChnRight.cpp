#include "cfl/further/CFLGetChnRight.h"

#include <tinyxml.h>

#include <cinttypes>
#include <cstdio>

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kChnRightFields[] = {
    CFL_URL_FIELD(CFLGetChnRightRequest, "type", m_nType),
    CFL_URL_FIELD(CFLGetChnRightRequest, "unitId", m_nUnitId),
    CFL_URL_FIELD(CFLGetChnRightRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLGetChnRightRequest, "id", m_szId),
    CFL_URL_FIELD(CFLGetChnRightRequest, "userId", m_nUserId),
};

}  // namespace

const CFLUrlForm CFLGetChnRightRequest::kForm = CFLMakeUrlForm(kChnRightFields, 4224, 4224);

int32_t CFLGetChnRightResponse::Encode()
{
    TiXmlDocument doc;
    TiXmlElement* body = StartXmlBody(doc);
    char number[64];
    snprintf(number, sizeof(number), "%u", m_nTime);
    CFLAppendXmlText(body, "time", number);
    snprintf(number, sizeof(number), "%u", m_nLevel);
    CFLAppendXmlText(body, "level", number);
    snprintf(number, sizeof(number), "%" PRIu64, m_nStatusRight);
    CFLAppendXmlText(body, "statusRight", number);
    CFLAppendXmlText(body, "useless", m_szUseless);
    if (WriteXmlBody(doc) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLGetChnRightResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    TiXmlDocument doc;
    TiXmlElement* body = ReadXmlBody(doc);
    if (!body)
        return -1;
    const TiXmlElement* right = body->FirstChildElement("statusRight");
    if (!right)
        return -1;
    if (const char* text = right->GetText())
        m_nStatusRight = wbl::DStr::atoull(text);  // keeps all 64 bits
    if (const TiXmlElement* e = body->FirstChildElement("time"); e && e->GetText())
        m_nTime = wbl::DStr::atoul(e->GetText());
    if (const TiXmlElement* e = body->FirstChildElement("level"); e && e->GetText())
        m_nLevel = wbl::DStr::atoul(e->GetText());
    if (const TiXmlElement* e = body->FirstChildElement("useless"); e && e->GetText())
        wbl::DStr::strcpy_x(m_szUseless, sizeof(m_szUseless), e->GetText());
    return result;
}

const CFLPacketDescriptor CFLGetChnRightDescriptor =
    CFLDescribe<CFLGetChnRightRequest, CFLGetChnRightResponse>();
