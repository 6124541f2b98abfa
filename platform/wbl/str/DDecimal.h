#pragma once

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>

namespace wbl {

// The decimal at the start of a span: blanks (isspace), one sign, digits; an
// overflow keeps the largest magnitude. Inline: packet readers take every
// number of a body through it.
struct DDecimal {
    uint64_t magnitude = 0;
    bool negative = false;
    bool overflow = false;

    static DDecimal Read(const char* text, size_t length)
    {
        DDecimal d;
        if (!text)
            return d;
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
    // The largest value on overflow; a sign wraps.
    uint32_t ToU32() const
    {
        if (overflow || magnitude > UINT32_MAX)
            return UINT32_MAX;
        uint32_t v = static_cast<uint32_t>(magnitude);
        return negative ? static_cast<uint32_t>(0u - v) : v;
    }
    uint64_t ToU64() const
    {
        if (overflow)
            return UINT64_MAX;
        return negative ? 0u - magnitude : magnitude;
    }
    // Held to the type's range.
    int64_t ToI64() const
    {
        if (negative)
            return magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MIN
                                                                : -static_cast<int64_t>(magnitude);
        return magnitude > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(magnitude);
    }
    int32_t ToI32() const
    {
        int64_t v = ToI64();
        return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
    }
};

}  // namespace wbl
