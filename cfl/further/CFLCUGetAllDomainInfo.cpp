#include "cfl/further/CFLCUGetAllDomainInfo.h"

#include <cstring>

int32_t CFLCUGetAllDomainInfoResponse::Encode()
{
    size_t length = strnlen(m_szText, sizeof(m_szText));
    if (length >= sizeof(m_body))
        return -1;
    memcpy(m_body, m_szText, length + 1);
    m_nBodyLength = static_cast<int32_t>(length);
    m_nContentLength = m_nBodyLength;
    m_nContentType = HTTP_CONTENT_TEXT_XML;
    return SerializeMessage();
}

int32_t CFLCUGetAllDomainInfoResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    if (result < 0)
        return result;
    size_t n = strnlen(m_body, static_cast<size_t>(m_nBodyLength));
    if (n > sizeof(m_szText) - 1)
        n = sizeof(m_szText) - 1;
    memcpy(m_szText, m_body, n);
    m_szText[n] = '\0';
    return result;
}

const CFLPacketDescriptor CFLCUGetAllDomainInfoDescriptor =
    CFLDescribe<CFLCUGetAllDomainInfoRequest, CFLCUGetAllDomainInfoResponse>();
