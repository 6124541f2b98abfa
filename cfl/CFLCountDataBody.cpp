#include "cfl/CFLCountDataBody.h"

#include <cstring>

#include "cfl/CFLBodyText.h"

int32_t CFLCountDataBody::ParseBody(const char* body, int32_t length)
{
    if (!body || length < 0)
        return -1;
    size_t n = static_cast<size_t>(length);
    m_encoded.assign(body, body + n);
    m_encoded.push_back('\0');
    m_nEncodedLength = length + 1;

    bool countSeen = false;
    uint32_t stated = m_nLength;
    const char* data = nullptr;
    size_t dataLength = 0;
    auto read = [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "count")) {
            stated = CFLPairNumber(value, valueLength, kNumberLimit);
            countSeen = true;
        } else if (CFLKeyIs(key, keyLength, "data")) {
            data = value;
            if (countSeen && stated <= valueLength)
                dataLength = stated;
            else
                dataLength = strnlen(value, valueLength);
        }
    };
    CFLForEachLeadingPair(body, n, 2, read);

    Keep(data, dataLength, stated);
    return 0;
}
