#include "cfl/CFLBodyText.h"

#include "cfl/CFLBase64.h"
#include "cfl/UrlHelper.h"
#include "wbl/str/DStr.h"

namespace {

// Appends "key=value" and, unless last, "&" to the text of body (capacity
// bytes) at *used; false, with nothing written, when it does not fit or the
// value is refused.
bool AppendPair(char* body, size_t capacity, size_t* used, const char* key, const char* value, size_t length,
                bool last)
{
    if (!CFLIsSafeUrlValue(value, length) || *used >= capacity)
        return false;
    size_t keyLength = strlen(key);
    size_t need = keyLength + 1 + length + (last ? 0 : 1);
    if (need > capacity - 1 - *used)
        return false;
    char* out = body + *used;
    memcpy(out, key, keyLength);
    out[keyLength] = '=';
    memcpy(out + keyLength + 1, value, length);
    if (!last)
        out[keyLength + 1 + length] = '&';
    *used += need;
    body[*used] = '\0';
    return true;
}

}  // namespace

int32_t CFLWritePlainPairs(HTTPCommon& http, const CFLPlainPair* pairs, size_t count)
{
    size_t used = 0;
    http.m_body[0] = '\0';
    for (size_t i = 0; i < count; ++i) {
        const CFLPlainPair& pair = pairs[i];
        if (!AppendPair(http.m_body, sizeof(http.m_body), &used, pair.key, pair.value, pair.length,
                        i + 1 == count)) {
            wbl::DStr::wipe(http.m_body, sizeof(http.m_body));
            http.m_nBodyLength = 0;
            http.m_nContentLength = 0;
            return -1;
        }
    }
    http.m_nBodyLength = static_cast<int32_t>(used);
    http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    http.m_nContentLength = http.m_nBodyLength;
    return 0;
}

bool CFLKeyIs(const char* key, size_t length, const char* name)
{
    return strlen(name) == length && memcmp(key, name, length) == 0;
}

uint32_t CFLPairNumber(const char* value, size_t length, size_t limit)
{
    return wbl::DStr::atoul(std::string(value, length < limit ? length : limit).c_str());
}

bool CFLLooseValue(const char* body, int32_t length, const char* key, std::string& value)
{
    if (!body || length <= 0)
        return false;
    std::string text(body, strnlen(body, static_cast<size_t>(length)));
    size_t eq = text.find('=');
    if (text.find(key) == std::string::npos || eq == std::string::npos)
        return false;
    const char* start = text.c_str() + eq + 1;
    size_t n = text.size() - eq - 1;
    if (n > 63)
        n = 63;
    CFLTrimSpan(&start, &n);
    value.assign(start, n);
    return true;
}

void CFLHoldBase64(const void* bytes, int32_t count, std::vector<char>& held, int32_t& length)
{
    held.clear();
    length = 0;
    if (!bytes || count <= 0)
        return;
    std::string text = CFLBase64Encode(bytes, static_cast<size_t>(count));
    held.assign(text.begin(), text.end());
    held.push_back('\0');
    length = static_cast<int32_t>(text.size());
}
