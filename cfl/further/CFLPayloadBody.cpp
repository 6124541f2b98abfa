#include "cfl/further/CFLPayloadBody.h"

#include <cstdio>

int32_t CFLPayloadBody::BuildBody(const std::string& leading)
{
    const char* data = GetData();
    if (m_nLength != 0 && !data)
        return -1;
    char head[64];
    int prefix = snprintf(head, sizeof(head), "count=%u&data=", m_nLength);
    size_t text = data ? strnlen(data, m_nLength) : 0;
    m_encoded.assign(leading.begin(), leading.end());
    m_encoded.insert(m_encoded.end(), head, head + prefix);
    if (text)
        m_encoded.insert(m_encoded.end(), data, data + text);
    m_nEncodedLength = static_cast<int32_t>(m_encoded.size());
    m_encoded.push_back('\0');
    return 0;
}

int32_t CFLPayloadBody::ParseAllPairs(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    size_t n = strnlen(text, static_cast<size_t>(length));
    const char* data = "";
    size_t dataLength = 0;
    uint32_t stated = m_nLength;
    auto read = [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "count")) {
            stated = CFLPairNumber(value, valueLength, kNumberLimit);
        } else if (CFLKeyIs(key, keyLength, "data")) {
            data = value;
            dataLength = valueLength;
        }
    };
    // Pieces end at every "&"; an empty piece makes the rest one last piece.
    size_t pos = 0;
    while (pos <= n) {
        const char* start = text + pos;
        const char* amp =
            (pos < n && text[pos] != '&') ? static_cast<const char*>(memchr(start, '&', n - pos)) : nullptr;
        size_t end = amp ? static_cast<size_t>(amp - text) : n;
        const char* eq = static_cast<const char*>(memchr(start, '=', end - pos));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            read(key, keyLength, eq + 1, end - static_cast<size_t>(eq + 1 - text));
        }
        if (!amp)
            break;
        pos = end + 1;
    }
    (void)stated;  // the length actually read replaces what the peer stated
    Keep(data, dataLength, static_cast<uint32_t>(dataLength));
    return 0;
}
