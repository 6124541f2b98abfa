#include "cfl/client/CFLCountDataBody.h"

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

void CFLCountDataBody::SetData(uint32_t length, const void* bytes)
{
    m_data.clear();
    m_nCount = 0;
    if (!bytes || length == 0)
        return;
    const char* data = static_cast<const char*>(bytes);
    m_data.assign(data, data + length);
    m_data.push_back('\0');
    m_nCount = length;
}

int32_t CFLCountDataBody::BuildBody()
{
    if (m_nCount != 0 && m_data.empty())
        return -1;
    char head[1024];
    int prefix = snprintf(head, sizeof(head), "%s=%u&data=", "count", m_nCount);
    m_encoded.assign(static_cast<size_t>(m_nCount) + 1024, '\0');
    memcpy(m_encoded.data(), head, static_cast<size_t>(prefix));
    // Copied by count, not as text: pictures hold zero bytes.
    if (m_nCount != 0)
        memcpy(m_encoded.data() + prefix, m_data.data(), m_nCount);
    m_nEncodedLength = prefix + static_cast<int32_t>(m_nCount);
    return 0;
}

int32_t CFLCountDataBody::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t n = static_cast<size_t>(length);
    m_encoded.assign(body, body + n);
    m_encoded.push_back('\0');
    m_nEncodedLength = length + 1;

    const char* amp = static_cast<const char*>(memchr(body, '&', n));
    size_t firstEnd = amp ? static_cast<size_t>(amp - body) : n;
    struct Piece {
        size_t begin;
        size_t end;
    } pieces[2] = {{0, firstEnd}, {amp ? firstEnd + 1 : n, n}};

    bool countSeen = false;
    uint32_t stated = m_nCount;
    const char* data = nullptr;
    size_t dataLength = 0;
    for (const Piece& piece : pieces) {
        const char* start = body + piece.begin;
        const char* eq = static_cast<const char*>(memchr(start, '=', piece.end - piece.begin));
        if (!eq)
            continue;
        const char* key = start;
        size_t keyLength = static_cast<size_t>(eq - start);
        CFLTrimSpan(&key, &keyLength);
        const char* value = eq + 1;
        size_t valueLength = piece.end - static_cast<size_t>(value - body);
        if (KeyIs(key, keyLength, "count")) {
            stated = ReadNumber(value, valueLength);
            countSeen = true;
        } else if (KeyIs(key, keyLength, "data")) {
            data = value;
            if (countSeen && stated <= valueLength)
                dataLength = stated;
            else
                dataLength = strnlen(value, valueLength);
        }
    }

    m_data.assign(data, data + dataLength);
    m_data.push_back('\0');
    m_nStatedCount = stated;
    m_nCount = stated < dataLength ? stated : static_cast<uint32_t>(dataLength);
    return 0;
}
