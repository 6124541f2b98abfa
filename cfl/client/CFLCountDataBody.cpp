/*
 * Turns a counted block of bytes into the text "count=N&data=..." and back. SetData or ParseBody
 * fills the held data, and BuildBody writes from it, so one of them comes before BuildBody. Both
 * directions share one encoded buffer, so each successful build or parse replaces the body the
 * other left there.
 */
#include "cfl/client/CFLCountDataBody.h"

#include <cstdio>
#include <cstring>

#include "cfl/client/CFLBodyText.h"

namespace {

// Numbers of these bodies are read from at most 31 characters.
constexpr size_t kNumberLimit = 31;

}  // namespace

void CFLCountDataBody::SetData(uint32_t length, const void* bytes)
{
    // The old data is dropped before the copy, so bytes must not point into the data already held
    // here.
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
    // The 1024 extra bytes cover the text before the data, which is at most 22 characters with a
    // ten-digit count.
    m_encoded.assign(static_cast<size_t>(m_nCount) + 1024, '\0');
    memcpy(m_encoded.data(), head, static_cast<size_t>(prefix));
    // Copied by count, not as text: pictures hold zero bytes.
    if (m_nCount != 0)
        memcpy(m_encoded.data() + prefix, m_data.data(), m_nCount);
    // With three data bytes the prefix "count=3&data=" is 13 long, so the length becomes 16.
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
    // The added zero is counted here, while BuildBody counts only prefix and data.
    m_nEncodedLength = length + 1;

    bool countSeen = false;
    // Without a "count" pair, the count held before the call is used as the stated one.
    uint32_t stated = m_nCount;
    const char* data = nullptr;
    size_t dataLength = 0;
    auto read = [&](const char* key, size_t keyLength, const char* value, size_t valueLength) {
        if (CFLKeyIs(key, keyLength, "count")) {
            stated = CFLPairNumber(value, valueLength, kNumberLimit);
            countSeen = true;
        } else if (CFLKeyIs(key, keyLength, "data")) {
            data = value;
            // For "count=3&data=ab" only two bytes follow, so the data is "ab", GetCount gives 2
            // and GetStatedCount 3.
            if (countSeen && stated <= valueLength)
                dataLength = stated;
            else
                dataLength = strnlen(value, valueLength);
        }
    };
    // The limit of two pieces leaves a later "&" in the data: "count=3&data=a&b" yields "a&b".
    CFLForEachLeadingPair(body, n, 2, read);

    // Without a "data" pair the range is empty and only the closing zero is stored, so GetData is
    // then not null.
    m_data.assign(data, data + dataLength);
    m_data.push_back('\0');
    m_nStatedCount = stated;
    m_nCount = stated < dataLength ? stated : static_cast<uint32_t>(dataLength);
    return 0;
}
