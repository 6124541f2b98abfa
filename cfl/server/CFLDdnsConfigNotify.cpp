#include "cfl/server/CFLDdnsConfigNotify.h"

#include <cstring>

int32_t CFLDdnsConfigNotifyRequest::Encode()
{
    BuildRequestURI();
    memset(m_body, 0, sizeof(m_body));
    memcpy(m_body, m_records, sizeof(m_records));
    m_nBodyLength = static_cast<int32_t>(sizeof(m_records));
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    m_nContentLength = static_cast<int32_t>(sizeof(m_records));
    return SerializeMessage();
}

int32_t CFLDdnsConfigNotifyRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    // Only the bytes received are taken, the rest zeroed: a reused packet
    // must not pass off bytes of an earlier message as part of this one.
    memset(m_records, 0, sizeof(m_records));
    size_t n = m_nBodyLength > 0 ? static_cast<size_t>(m_nBodyLength) : 0;
    if (n > sizeof(m_records))
        n = sizeof(m_records);
    memcpy(m_records, m_body, n);
    return result;
}

const CFLPacketDescriptor CFLDdnsConfigNotifyDescriptor =
    CFLDescribe<CFLDdnsConfigNotifyRequest, CFLDdnsConfigNotifyResponse>();
