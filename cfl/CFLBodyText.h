#pragma once

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLUrlForm.h"
#include "wbl/str/DDecimal.h"

// Helpers of the bodies that packets write and read by hand, where a field
// table cannot describe them.

// True when the key of length bytes is exactly name. Inline: bodies compare
// every key against a chain of names.
inline bool CFLKeyIs(const char* key, size_t length, const char* name)
{
    // One pass that stops at the end of the shorter text.
    for (size_t i = 0; i < length; ++i)
        if (name[i] == '\0' || name[i] != key[i])
            return false;
    return name[length] == '\0';
}

// The first length characters of value, never more than limit, read as an
// unsigned decimal (wbl::DStr::atoul).
uint32_t CFLPairNumber(const char* value, size_t length, size_t limit = SIZE_MAX);

// A plain digit alone as its value, else -1: most numbers of a body are one
// digit (flags, levels, counts, a time or a count of none).
inline int CFLLoneDigit(const char* text, size_t length)
{
    return length == 1 && text && static_cast<unsigned char>(text[0] - '0') <= 9 ? text[0] - '0' : -1;
}

// The first length characters of text read without a copy, as
// wbl::DStr::atoul, asInt64 and atoi read them when terminated.
inline uint32_t CFLSpanToU32(const char* text, size_t length)
{
    const int digit = CFLLoneDigit(text, length);
    return digit >= 0 ? static_cast<uint32_t>(digit) : wbl::DDecimal::Read(text, length).ToU32();
}
inline int64_t CFLSpanToI64(const char* text, size_t length)
{
    const int digit = CFLLoneDigit(text, length);
    return digit >= 0 ? digit : wbl::DDecimal::Read(text, length).ToI64();
}
inline int32_t CFLSpanToI32(const char* text, size_t length)
{
    const int digit = CFLLoneDigit(text, length);
    return digit >= 0 ? digit : wbl::DDecimal::Read(text, length).ToI32();
}

// The value of a body of one pair as the peers read it: when the first length
// bytes of body (up to a zero byte) hold key anywhere, the text after the
// first "=" (at most 63 characters), trimmed. False, value untouched, when
// there is no key or no "=".
bool CFLLooseValue(const char* body, int32_t length, const char* key, std::string& value);

// Keeps the Base64 text of count bytes in held, followed by a zero byte, and
// its character count in length; none (held empty, length 0) for null bytes
// or a count below 1.
void CFLHoldBase64(const void* bytes, int32_t count, std::vector<char>& held, int32_t& length);

// Copies at most N - 1 bytes of value into field and terminates it.
template <size_t N>
void CFLCopyText(char (&field)[N], const char* value, size_t length)
{
    size_t n = length < N - 1 ? length : N - 1;
    memcpy(field, value, n);
    field[n] = '\0';
}

// The text of a fixed field, never read past its size.
template <size_t N>
std::string CFLFieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// Cuts the first n bytes of text at "&" into at most `pieces` pieces, the
// last one running to the end of the text whatever it holds, and calls
// fn(key, keyLength, value, valueLength) for every piece that holds "=": the
// key trimmed, the value as it is.
template <class Fn>
void CFLForEachLeadingPair(const char* text, size_t n, int pieces, Fn&& fn)
{
    size_t pos = 0;
    for (int piece = 0; piece < pieces && pos <= n; ++piece) {
        const char* start = text + pos;
        size_t end = n;
        if (piece < pieces - 1) {
            const char* amp = static_cast<const char*>(memchr(start, '&', n - pos));
            if (amp)
                end = static_cast<size_t>(amp - text);
        }
        const char* eq = static_cast<const char*>(memchr(start, '=', end - pos));
        if (eq) {
            const char* key = start;
            size_t keyLength = static_cast<size_t>(eq - start);
            CFLTrimSpan(&key, &keyLength);
            const char* value = eq + 1;
            fn(key, keyLength, value, end - static_cast<size_t>(value - text));
        }
        if (end == n)
            break;
        pos = end + 1;
    }
}
