#pragma once

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLUrlForm.h"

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

namespace cfl_text_detail {
// The decimal at the start of a span as wbl::DStr reads a terminated copy of
// it: blanks (isspace), one sign, digits; an overflow keeps the largest value.
struct SpanDecimal {
    uint64_t magnitude = 0;
    bool negative = false;
    bool overflow = false;
};
inline SpanDecimal ReadSpanDecimal(const char* text, size_t length)
{
    SpanDecimal d;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* end = s + length;
    // A digit is no blank and no sign in any locale.
    if (s < end && (*s < '0' || *s > '9')) {
        while (s < end && isspace(*s))
            ++s;
        if (s < end && (*s == '+' || *s == '-')) {
            d.negative = *s == '-';
            ++s;
        }
    }
    for (; s < end && *s >= '0' && *s <= '9'; ++s) {
        unsigned digit = *s - '0';
        if (d.magnitude > (UINT64_MAX - digit) / 10) {
            d.overflow = true;
            d.magnitude = UINT64_MAX;
        } else if (!d.overflow) {
            d.magnitude = d.magnitude * 10 + digit;
        }
    }
    return d;
}
}  // namespace cfl_text_detail

// The first length characters of text read without a copy, as
// wbl::DStr::atoul, asInt64 and atoi read them when terminated.
inline uint32_t CFLSpanToU32(const char* text, size_t length)
{
    cfl_text_detail::SpanDecimal d = cfl_text_detail::ReadSpanDecimal(text, length);
    if (d.overflow || d.magnitude > UINT32_MAX)
        return UINT32_MAX;
    uint32_t v = static_cast<uint32_t>(d.magnitude);
    return d.negative ? static_cast<uint32_t>(0u - v) : v;
}
inline int64_t CFLSpanToI64(const char* text, size_t length)
{
    cfl_text_detail::SpanDecimal d = cfl_text_detail::ReadSpanDecimal(text, length);
    if (d.negative)
        return d.magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MIN : -static_cast<int64_t>(d.magnitude);
    return d.magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(d.magnitude);
}
inline int32_t CFLSpanToI32(const char* text, size_t length)
{
    int64_t v = CFLSpanToI64(text, length);
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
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
