#include "cfl/client/CFLPacketKinds.h"

#include "cfl/client/CFLBodyText.h"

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
