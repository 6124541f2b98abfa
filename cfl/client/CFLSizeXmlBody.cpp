#include "cfl/client/CFLSizeXmlBody.h"

#include <cstdio>
#include <cstring>

#include "cfl/client/CFLBodyText.h"

namespace {

// Numbers of these bodies are read from at most 31 characters.
constexpr size_t kNumberLimit = 31;

}  // namespace

void CFLSizeXmlBody::SetData(uint32_t length, const void* bytes)
{
    m_xml.clear();
    m_nSize = 0;
    if (!bytes || length == 0)
        return;
    const char* text = static_cast<const char*>(bytes);
    m_xml.assign(text, text + length);
    m_xml.push_back('\0');
    m_nSize = length;
}

int32_t CFLSizeXmlBody::BuildBody()
{
    if (m_nSize != 0 && m_xml.empty())
        return -1;
    char head[1024];
    int prefix = snprintf(head, sizeof(head), "%s=%u&xml=", "size", m_nSize);
    m_encoded.assign(static_cast<size_t>(m_nSize) + 1024, '\0');
    memcpy(m_encoded.data(), head, static_cast<size_t>(prefix));
    if (m_nSize != 0)
        memcpy(m_encoded.data() + prefix, m_xml.data(), m_nSize);
    m_nEncodedLength = prefix + static_cast<int32_t>(m_nSize);
    return 0;
}

int32_t CFLSizeXmlBody::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t n = strnlen(body, static_cast<size_t>(length));
    bool sizeSeen = false;
    uint32_t stated = m_nSize;
    const char* xml = nullptr;
    size_t xmlLength = 0;

    size_t pos = 0;
    while (pos <= n) {
        const char* start = body + pos;
        const char* amp = static_cast<const char*>(memchr(start, '&', n - pos));
        bool last = !amp || amp == start;
        size_t end = last ? n : static_cast<size_t>(amp - body);
        const char* eq = static_cast<const char*>(memchr(start, '=', end - pos));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            size_t valueStart = static_cast<size_t>(eq - body) + 1;
            if (CFLKeyIs(key, keyLength, "xml") && sizeSeen && stated <= n - valueStart) {
                // The stated length fits: the text is exactly that, "&" and all.
                xml = body + valueStart;
                xmlLength = stated;
                pos = valueStart + stated;
                if (pos < n && body[pos] == '&')
                    ++pos;
                if (pos >= n)
                    break;
                continue;
            }
            const char* value = body + valueStart;
            size_t valueLength = end - valueStart;
            CFLTrimSpan(&value, &valueLength);
            if (CFLKeyIs(key, keyLength, "xml")) {
                xml = value;
                xmlLength = valueLength;
            } else if (CFLKeyIs(key, keyLength, "size")) {
                stated = CFLPairNumber(value, valueLength, kNumberLimit);
                sizeSeen = true;
            }
        }
        if (last)
            break;
        pos = end + 1;
    }

    m_xml.assign(xml, xml + xmlLength);
    m_xml.push_back('\0');
    m_nStatedSize = stated;
    m_nSize = stated < xmlLength ? stated : static_cast<uint32_t>(xmlLength);
    return 0;
}
