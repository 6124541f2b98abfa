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

namespace {

const CFLUrlField kUselessFields[] = {
    CFL_URL_FIELD(CFLUselessRequest, "useless", m_szUseless),
};

const CFLUrlForm kUselessForm = CFLMakeUrlForm(kUselessFields);

}  // namespace

int32_t CFLUselessRequest::Encode()
{
    return EncodeUrlForm(kUselessForm, this);
}

int32_t CFLUselessRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    std::string value;
    if (CFLLooseValue(m_body, m_nBodyLength, "useless", value)) {
        size_t n = value.size() < sizeof(m_szUseless) - 1 ? value.size() : sizeof(m_szUseless) - 1;
        memcpy(m_szUseless, value.data(), n);
        m_szUseless[n] = '\0';
    }
    return result;
}

int32_t CFLNoPairRequest::Encode()
{
    BuildRequestURI();
    m_body[0] = '\0';
    m_nBodyLength = 0;
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    m_nContentLength = 0;
    return SerializeMessage();
}

int32_t CFLNoPairRequest::Decode(const char* bytes, int32_t length)
{
    return DecodeHead(bytes, length, CFL_BODY_WHOLE);
}

bool CFLLooseValue(const char* body, int32_t length, const char* key, std::string& value)
{
    if (!body || length <= 0)
        return false;
    std::string text(body, strnlen(body, static_cast<size_t>(length)));
    size_t eq = text.find('=');
    if (text.find(key) == std::string::npos || eq == std::string::npos)
        return false;
    const char* start = text.c_str() + eq + 1;
    size_t n = text.size() - eq - 1;
    if (n > 63)
        n = 63;
    CFLTrimSpan(&start, &n);
    value.assign(start, n);
    return true;
}
