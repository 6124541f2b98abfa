#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Bounded helpers on zero-terminated 8-bit text, used by the message parsers.
// A capacity counts the terminating zero; with a capacity of at least 1 the
// destination is always terminated and nothing is written past it.

// Removes leading and trailing blanks, tabs, CR, LF, FF and BS in place.
char* AX_StrTrim(char* text);
// Copies up to the first `delimiter` or "\r\n", whichever comes first.
int32_t AX_StrCopyUntil(char delimiter, size_t capacity, const char* source, char* destination);
// Copies the n-th field (from 1), fields separated by `delimiter`; with fewer
// than n-1 delimiters, the first field.
int32_t AX_StrCopyField(char delimiter, const char* source, int32_t n, char* destination, size_t capacity);
// Copies what follows the first `character`; leaves the destination as it was
// when the character does not occur.
int32_t AX_StrCopyAfter(char character, const char* source, char* destination, size_t capacity);
// Every character counts as a digit: (code - '0') * 10^(n-1-i). No sign, no
// blanks, no check; wraps like 32-bit arithmetic.
int32_t AX_StrToInt(const char* text);
// AX_StrToInt of the first length characters, for a text that holds no zero
// byte there.
int32_t AX_StrToIntN(const char* text, size_t length);
// Appends; returns the characters appended.
int32_t AX_StrCat(char* destination, size_t capacity, const char* source);
// Copies at most `count` characters; returns the characters copied.
int32_t AX_StrCopyN(char* destination, size_t capacity, const char* source, size_t count);
int32_t AX_StrCopy(char* destination, size_t capacity, const char* source);

// The first "\r\n\r\n" (the end of a message head) within the first length
// bytes, or null. Reads nothing past them.
const char* AX_FindBlankLine(const char* text, size_t length);
// The same, also putting each CR it meets on the way, in order, into crs
// (the first capacity of them; *count gets how many): no CR between text
// and the last one put is missing. With the blank line found, that last one
// is its first CR whenever fewer than capacity came before, and *zeroFree
// gets how many bytes from text hold no zero byte, counted at most to the
// blank line's end (0 without one).
const char* AX_FindBlankLineCrs(const char* text, size_t length, const char** crs, size_t capacity,
                                size_t* count, size_t* zeroFree);
// The first "\r\n" whose CR lies within the first length bytes, or null.
// The byte after them is read too (at worst a terminating zero).
const char* AX_FindLineEnd(const char* text, size_t length);

// Marks the first count (at most 64) bytes of text: bit i of *first is set
// when text[i] equals a, bit i of *second when it equals b or c. A message
// reader finds all its separators of a stretch at once instead of searching
// piece by piece. Nothing past count is read.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void
AX_MarkBlock(const char* text, size_t count, char a, char b, char c, uint64_t* first, uint64_t* second)
{
#if defined(__SSE2__)
    char copy[64];
    if (count < 64) {
        memset(copy, 0, sizeof copy);
        if (count > 0)
            memcpy(copy, text, count);
        text = copy;
    }
    // The four parts spelt out: as a loop the compiler keeps its counter and
    // shifts.
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    auto part = [&](int index, uint64_t* ax, uint64_t* bc) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * index));
        *ax = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, va)));
        *bc = static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, vb), _mm_cmpeq_epi8(bytes, vc))));
    };
    uint64_t x0, y0, x1, y1, x2, y2, x3, y3;
    part(0, &x0, &y0);
    part(1, &x1, &y1);
    part(2, &x2, &y2);
    part(3, &x3, &y3);
    const uint64_t x = x0 | (x1 << 16) | (x2 << 32) | (x3 << 48);
    const uint64_t y = y0 | (y1 << 16) | (y2 << 32) | (y3 << 48);
    const uint64_t valid = count < 64 ? (uint64_t{1} << count) - 1 : ~uint64_t{0};
    *first = x & valid;
    *second = y & valid;
#else
    uint64_t x = 0;
    uint64_t y = 0;
    for (size_t i = 0; i < count && i < 64; ++i) {
        x |= static_cast<uint64_t>(text[i] == a) << i;
        y |= static_cast<uint64_t>(text[i] == b || text[i] == c) << i;
    }
    *first = x;
    *second = y;
#endif
}
