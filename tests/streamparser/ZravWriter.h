/*
 * Turns a ZravFrameSpec into a frame: a 24-byte header, the items, the payload and an 8-byte tail
 * that repeats the total length. The defaults give a sound frame, and the break flags and
 * tailLengthDelta each spoil one field of it.
 */
#pragma once
// Writes ZRAV frames byte for byte as the format lays them out, for the tests.

#include <cstdint>
#include <vector>

#include "streamparser/SPUtil.h"

struct ZravFrameSpec {
    uint8_t type = 0xFD;
    uint8_t subType = 0;
    uint32_t sequence = 0;
    uint32_t packedTime = 0;
    uint16_t timeStamp = 0;
    std::vector<uint8_t> items;
    std::vector<uint8_t> payload;
    bool breakHeaderSum = false;
    bool breakTail = false;
    int tailLengthDelta = 0;
};

inline void PutLE16(std::vector<uint8_t>& v, size_t at, uint16_t x)
{
    v[at] = static_cast<uint8_t>(x);
    v[at + 1] = static_cast<uint8_t>(x >> 8);
}
// Overwrites four bytes in place, so the vector must already reach at + 3.
inline void PutLE32(std::vector<uint8_t>& v, size_t at, uint32_t x)
{
    for (int k = 0; k < 4; ++k) {
        v[at + k] = static_cast<uint8_t>(x >> (8 * k));
    }
}

inline std::vector<uint8_t> MakeZravFrame(const ZravFrameSpec& s)
{
    uint32_t length = static_cast<uint32_t>(24 + s.items.size() + s.payload.size() + 8);
    std::vector<uint8_t> f(length, 0);
    f[0] = 'Z';
    f[1] = 'R';
    f[2] = 'A';
    f[3] = 'V';
    f[4] = s.type;
    f[5] = s.subType;
    PutLE32(f, 8, s.sequence);
    PutLE32(f, 12, length);
    PutLE32(f, 16, s.packedTime);
    PutLE16(f, 20, s.timeStamp);
    // The size of the items has to fit this one byte, so keep them to 255 bytes at most.
    f[22] = static_cast<uint8_t>(s.items.size());
    // Sums bytes 0 to 22 modulo 256, so every header field must be written before this point.
    uint8_t sum = 0;
    for (int k = 0; k < 23; ++k) {
        sum = static_cast<uint8_t>(sum + f[k]);
    }
    f[23] = static_cast<uint8_t>(s.breakHeaderSum ? sum + 1 : sum);
    std::copy(s.items.begin(), s.items.end(), f.begin() + 24);
    std::copy(s.payload.begin(), s.payload.end(), f.begin() + 24 + static_cast<long>(s.items.size()));
    f[length - 8] = s.breakTail ? 'x' : 'z';
    f[length - 7] = 'r';
    f[length - 6] = 'a';
    f[length - 5] = 'v';
    PutLE32(f, length - 4, length + static_cast<uint32_t>(s.tailLengthDelta));
    return f;
}

// Nothing is masked, so each value must fit its bits: the year runs from 2000 to 2063. For
// example, 2024-05-17 13:45:30 packs to 0x6162DB5E.
inline uint32_t PackZravTime(int year, int month, int day, int hour, int minute, int second)
{
    return (static_cast<uint32_t>(year - 2000) << 26) | (static_cast<uint32_t>(month) << 22) |
           (static_cast<uint32_t>(day) << 17) | (static_cast<uint32_t>(hour) << 12) |
           (static_cast<uint32_t>(minute) << 6) | static_cast<uint32_t>(second);
}
