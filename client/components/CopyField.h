#pragma once

#include <cstddef>
#include <cstring>

namespace GXM {

// Copies src into a fixed field of cap bytes, keeping the terminating zero;
// a longer text is cut before the character that would not fit whole.
inline void CopyField(char* dst, size_t cap, const char* src)
{
    if (!dst || cap == 0)
        return;
    size_t n = src ? strnlen(src, cap) : 0;
    if (n >= cap) {
        n = cap - 1;
        // Back off over UTF-8 continuation bytes to the start of the cut character.
        size_t start = n;
        while (start > 0 && (static_cast<unsigned char>(src[start]) & 0xC0) == 0x80)
            --start;
        n = start;
    }
    if (n)
        memcpy(dst, src, n);
    dst[n] = '\0';
}

template <size_t N>
void CopyField(char (&dst)[N], const char* src)
{
    CopyField(dst, N, src);
}

// Whether a field holds name as the field would store it (cut to fit).
template <size_t N>
bool FieldEquals(const char (&field)[N], const char* name)
{
    if (!name)
        return false;
    char cut[N];
    CopyField(cut, N, name);
    return strncmp(field, cut, N) == 0;
}

}  // namespace GXM
