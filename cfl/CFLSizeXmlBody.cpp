#include "cfl/CFLSizeXmlBody.h"

#include <cstring>

#include "cfl/CFLBodyText.h"

int32_t CFLSizeXmlBody::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t n = strnlen(body, static_cast<size_t>(length));
    bool sizeSeen = false;
    uint32_t stated = m_nLength;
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

    Keep(xml, xmlLength, stated);
    return 0;
}
