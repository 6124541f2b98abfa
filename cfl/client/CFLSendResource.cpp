#include "cfl/client/CFLSendResource.h"

#include <cstring>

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

const CFLPacketDescriptor CFLSendResourceDescriptor =
    CFLDescribe<CFLSendResourceRequest, CFLSendResourceResponse>();
