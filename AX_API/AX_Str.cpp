#include "AX_API/AX_Str.h"

#include <cstring>

namespace {

bool IsTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\b';
}

}  // namespace

char* AX_StrTrim(char* text)
{
    if (!text)
        return text;
    size_t len = strlen(text);
    size_t start = 0;
    while (start < len && IsTrimmed(text[start]))
        ++start;
    size_t end = len;
    while (end > start && IsTrimmed(text[end - 1]))
        --end;
    if (start > 0)
        memmove(text, text + start, end - start);
    text[end - start] = '\0';
    return text;
}

int32_t AX_StrCopyUntil(char delimiter, size_t capacity, const char* source, char* destination)
{
    if (!destination || capacity == 0)
        return 0;
    if (!source) {
        destination[0] = '\0';
        return 0;
    }
    // Only what fits is searched: a stop past it leaves the same copy. Every
    // message line comes through here, so the library's searches do it.
    size_t n = strnlen(source, capacity - 1);
    if (const void* found = memchr(source, delimiter, n))
        n = static_cast<size_t>(static_cast<const char*>(found) - source);
    // A CR below n has its next byte in the text, at worst the zero.
    if (const char* end = AX_FindLineEnd(source, n))
        n = static_cast<size_t>(end - source);
    memmove(destination, source, n);
    destination[n] = '\0';
    return 0;
}

int32_t AX_StrCopyField(char delimiter, const char* source, int32_t n, char* destination, size_t capacity)
{
    if (!source)
        return AX_StrCopyUntil(delimiter, capacity, source, destination);
    const char* field = source;
    for (int32_t i = 1; i < n; ++i) {
        const char* next = strchr(field, delimiter);
        if (!next || delimiter == '\0') {
            field = source;
            break;
        }
        field = next + 1;
    }
    return AX_StrCopyUntil(delimiter, capacity, field, destination);
}

int32_t AX_StrCopyAfter(char character, const char* source, char* destination, size_t capacity)
{
    if (!source || !destination || capacity == 0)
        return 0;
    const char* found = strchr(source, character);
    if (!found || character == '\0')
        return 0;
    AX_StrCopy(destination, capacity, found + 1);
    return 0;
}

int32_t AX_StrToInt(const char* text)
{
    return text ? AX_StrToIntN(text, strlen(text)) : 0;
}

int32_t AX_StrToIntN(const char* text, size_t length)
{
    // Unsigned arithmetic: long or odd inputs wrap instead of overflowing.
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i)
        value = value * 10u +
                static_cast<uint32_t>(static_cast<int32_t>(static_cast<unsigned char>(text[i])) - '0');
    return static_cast<int32_t>(value);
}

int32_t AX_StrToStatusCode(const char* text)
{
    if (!text || text[0] < '1' || text[0] > '9')
        return -1;
    size_t length = 1;
    for (; text[length] != '\0'; ++length) {
        if (length == 9 || text[length] < '0' || text[length] > '9')
            return -1;
    }
    return AX_StrToIntN(text, length);
}

int32_t AX_StrCat(char* destination, size_t capacity, const char* source)
{
    if (!destination || !source || capacity == 0)
        return 0;
    size_t used = strnlen(destination, capacity - 1);
    if (used == capacity - 1) {
        destination[used] = '\0';
        return 0;
    }
    size_t n = strnlen(source, capacity - 1 - used);
    memmove(destination + used, source, n);
    destination[used + n] = '\0';
    return static_cast<int32_t>(n);
}

int32_t AX_StrCopyN(char* destination, size_t capacity, const char* source, size_t count)
{
    if (!destination || capacity == 0)
        return 0;
    if (!source) {
        destination[0] = '\0';
        return 0;
    }
    size_t limit = count < capacity - 1 ? count : capacity - 1;
    size_t n = strnlen(source, limit);
    memmove(destination, source, n);
    destination[n] = '\0';
    return static_cast<int32_t>(n);
}

int32_t AX_StrCopy(char* destination, size_t capacity, const char* source)
{
    return AX_StrCopyN(destination, capacity, source, capacity);
}

const char* AX_FindBlankLine(const char* text, size_t length)
{
    if (!text || length < 4)
        return nullptr;
    // Every head line ends in "\r", so jumping between them with memchr is far
    // cheaper than a general substring search.
    const char* end = text + length;
    const char* p = text;
    while (end - p >= 4) {
        p = static_cast<const char*>(memchr(p, '\r', static_cast<size_t>(end - p - 3)));
        if (!p)
            return nullptr;
        if (p[1] == '\n' && p[2] == '\r' && p[3] == '\n')
            return p;
        ++p;
    }
    return nullptr;
}

const char* AX_FindLineEnd(const char* text, size_t length)
{
    for (const char* p = text;
         (p = static_cast<const char*>(memchr(p, '\r', length - static_cast<size_t>(p - text)))); ++p) {
        if (p[1] == '\n')
            return p;
    }
    return nullptr;
}
