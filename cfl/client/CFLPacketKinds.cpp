#include "cfl/client/CFLPacketKinds.h"

#include <cstring>
#include <string>

int32_t CFLFramedRequest::Encode()
{
    BuildRequestURI();
    return SerializeMessage();
}

int32_t CFLFramedRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

int32_t CFLFramedResponse::Encode()
{
    return SerializeMessage();
}

int32_t CFLFramedResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
}

int32_t CFLNoBodyResponse::Encode()
{
    m_body[0] = '\0';
    m_nBodyLength = 0;
    m_nContentLength = 0;
    m_nContentType = HTTP_CONTENT_NONE;
    m_szContentType[0] = '\0';
    return SerializeMessage();
}

int32_t CFLNoBodyResponse::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE);
}

void CFLReadUselessPair(const char* body, int32_t length, char (&useless)[4])
{
    if (!body || length <= 0)
        return;
    std::string text(body, strnlen(body, static_cast<size_t>(length)));
    if (text.find("useless") == std::string::npos)
        return;
    size_t eq = text.find('=');
    if (eq == std::string::npos)
        return;
    const char* value = text.c_str() + eq + 1;
    size_t valueLength = text.size() - eq - 1;
    if (valueLength > 63)
        valueLength = 63;
    CFLTrimSpan(&value, &valueLength);
    size_t n = valueLength < sizeof(useless) - 1 ? valueLength : sizeof(useless) - 1;
    memcpy(useless, value, n);
    useless[n] = '\0';
}
