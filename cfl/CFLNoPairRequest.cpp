#include "cfl/CFLNoPairRequest.h"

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
