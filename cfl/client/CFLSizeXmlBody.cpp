#include "cfl/client/CFLSizeXmlBody.h"

#include <cstdio>
#include <cstring>

#include "cfl/CFLUrlForm.h"
#include "wbl/str/DStr.h"

namespace {

bool KeyIs(const char* key, size_t length, const char* name)
{
    return strlen(name) == length && memcmp(key, name, length) == 0;
}

uint32_t ReadNumber(const char* value, size_t length)
{
    char number[32];
    size_t n = length < sizeof(number) - 1 ? length : sizeof(number) - 1;
    memcpy(number, value, n);
    number[n] = '\0';
    return wbl::DStr::atoul(number);
}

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
            if (KeyIs(key, keyLength, "xml") && sizeSeen && stated <= n - valueStart) {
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
            if (KeyIs(key, keyLength, "xml")) {
                xml = value;
                xmlLength = valueLength;
            } else if (KeyIs(key, keyLength, "size")) {
                stated = ReadNumber(value, valueLength);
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
