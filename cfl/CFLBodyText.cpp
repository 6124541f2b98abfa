#include "cfl/CFLBodyText.h"

#include "cfl/CFLBase64.h"

uint32_t CFLPairNumber(const char* value, size_t length, size_t limit)
{
    return CFLSpanToU32(value, length < limit ? length : limit);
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
