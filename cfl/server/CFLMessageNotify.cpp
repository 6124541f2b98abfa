#include "cfl/server/CFLMessageNotify.h"

#include <cstdio>
#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/CFLUrlForm.h"

int32_t CFLMessageNotifyRequest::Encode()
{
    if (m_nSize > kDataSize)
        return -1;
    BuildRequestURI();
    char head[128];
    int n = snprintf(head, sizeof(head), "msgtype=%u&size=%u&data=", m_nMsgType, m_nSize);
    size_t used = strnlen(m_body, sizeof(m_body));
    if (n < 0 || used + static_cast<size_t>(n) + m_nSize >= sizeof(m_body))
        return -1;
    memcpy(m_body + used, head, static_cast<size_t>(n));
    memcpy(m_body + used + n, m_data, m_nSize);
    int32_t length = static_cast<int32_t>(used + static_cast<size_t>(n) + m_nSize);
    m_body[length] = '\0';
    m_nBodyLength = length;
    m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    m_nContentLength = length;
    return SerializeMessage();
}

int32_t CFLMessageNotifyRequest::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    const char* body = m_body;
    size_t n = m_nBodyLength > 0 ? static_cast<size_t>(m_nBodyLength) : 0;
    if (n > sizeof(m_body))
        n = sizeof(m_body);
    bool sized = false;
    size_t pos = 0;
    // The last piece is read as a pair like the others: a body written without a
    // closing '&' keeps its last value. A stated size beyond the bytes that follow
    // reads the data to its '&', as every sized value of the family is read.
    while (pos < n) {
        const char* start = body + pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', n - pos));
        size_t end = amp ? static_cast<size_t>(amp - body) : n;
        const char* eq = static_cast<const char*>(memchr(start, '=', end - pos));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            const char* value = eq + 1;
            size_t valueAt = static_cast<size_t>(value - body);
            if (CFLKeyIs(key, keyLength, "data")) {
                // Without a size before it the data's length is unknown: none is read.
                if (sized) {
                    size_t take = CFLSizedValueLength(value, n - valueAt, int64_t{m_nSize});
                    if (take > kDataSize)
                        take = kDataSize;
                    memcpy(m_data, value, take);
                    end = valueAt + take;
                }
            } else if (CFLKeyIs(key, keyLength, "msgtype")) {
                m_nMsgType = CFLPairNumber(value, end - valueAt);
            } else if (CFLKeyIs(key, keyLength, "size")) {
                m_nSize = CFLPairNumber(value, end - valueAt);
                sized = true;
            }
        }
        pos = end + 1;
    }
    return result;
}

const CFLPacketDescriptor CFLMessageNotifyDescriptor =
    CFLDescribe<CFLMessageNotifyRequest, CFLMessageNotifyResponse>();
