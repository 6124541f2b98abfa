#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace wbl {

// memcmp(a, b, n) == 0 by fixed-size loads that overlap, in place of a call;
// never reads outside the n bytes. Inlined, so that a constant n folds to its
// own loads.
__attribute__((always_inline)) inline bool SameBytes(const char* a, const char* b, size_t n)
{
    if (n >= 8) {
        uint64_t x, y;
        if (n <= 16) {
            // The usual names and id runs: two loads a side, no loop.
            uint64_t x1, y1;
            memcpy(&x, a, 8);
            memcpy(&y, b, 8);
            memcpy(&x1, a + n - 8, 8);
            memcpy(&y1, b + n - 8, 8);
            return x == y && x1 == y1;
        }
        for (size_t at = 0; at + 8 < n; at += 8) {
            memcpy(&x, a + at, 8);
            memcpy(&y, b + at, 8);
            if (x != y)
                return false;
        }
        memcpy(&x, a + n - 8, 8);
        memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        uint32_t x0, y0, x1, y1;
        memcpy(&x0, a, 4);
        memcpy(&y0, b, 4);
        memcpy(&x1, a + n - 4, 4);
        memcpy(&y1, b + n - 4, 4);
        return x0 == y0 && x1 == y1;
    }
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace wbl
