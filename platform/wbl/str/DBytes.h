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

// memmove(to, from, n) by fixed-size moves that overlap for n up to 32, in
// place of a call (or the rep movs GCC makes of a bounded memcpy of unknown
// length) whose start costs more than a short text. Every byte is read
// before any is written, so the two ranges may overlap.
inline void MoveBytes(char* to, const char* from, size_t n)
{
    // Names and ids mostly run 8 to 16 bytes: that case first.
    if (n >= 8 && n <= 16) {
        uint64_t head, tail;
        memcpy(&head, from, 8);
        memcpy(&tail, from + n - 8, 8);
        memcpy(to, &head, 8);
        memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        uint32_t head, tail;
        memcpy(&head, from, 4);
        memcpy(&tail, from + n - 4, 4);
        memcpy(to, &head, 4);
        memcpy(to + n - 4, &tail, 4);
    } else if (n > 16 && n <= 32) {
        char head[16], tail[16];
        memcpy(head, from, 16);
        memcpy(tail, from + n - 16, 16);
        memcpy(to, head, 16);
        memcpy(to + n - 16, tail, 16);
    } else if (n > 32) {
        memmove(to, from, n);
    } else if (n > 0) {
        const char first = from[0], middle = from[n / 2], last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    }
}

}  // namespace wbl
