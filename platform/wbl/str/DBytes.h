#pragma once

#include <cstddef>
#include <cstring>

namespace wbl {

// memcmp(a, b, n) == 0.
inline bool SameBytes(const char* a, const char* b, size_t n)
{
    return memcmp(a, b, n) == 0;
}

// memmove(to, from, n): the two ranges may overlap.
inline void MoveBytes(char* to, const char* from, size_t n)
{
    memmove(to, from, n);
}

}  // namespace wbl
