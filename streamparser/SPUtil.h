#pragma once
// Small helpers the parsers share.

#include <cstddef>
#include <cstdint>

#include "streamparser/SPTypes.h"

inline uint16_t SPReadLE16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t SPReadLE32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint16_t SPReadBE16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t SPReadBE24(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[2];
}
inline uint32_t SPReadBE32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
inline uint64_t SPReadBE64(const uint8_t* p)
{
    return (static_cast<uint64_t>(SPReadBE32(p)) << 32) | SPReadBE32(p + 4);
}
inline uint64_t SPReadLE64(const uint8_t* p)
{
    return (static_cast<uint64_t>(SPReadLE32(p + 4)) << 32) | SPReadLE32(p);
}

// The common CRC-32 (reflected, initial value and final complement 0xFFFFFFFF).
uint32_t SPCrc32(const uint8_t* data, size_t length);

// The maker's packed calendar time into the record's seven time fields (millisecond 0).
void SPUnpackTime(uint32_t packed, SP_FrameInfo* record);

// The record's time fields as seconds since 1970, through the local-time conversion.
int64_t SPRecordTimeToSeconds(const SP_FrameInfo* record);

// Audio encoding code of a WAVE format tag.
int SPWaveTagEncoding(uint16_t tag);

// The reference rule: key frames become the reference, other video frames take its picture fields.
void SPApplyReference(SP_FrameInfo* record, SP_FrameInfo* reference);

// Largest frame, packet or join a parser buffers from a length the data states.
constexpr int kSPMaxFrameLength = 16 * 1024 * 1024;

// The PTS of a PES header (its first bytes from the 00 00 01 start code), as the low 32 bits of the
// 33-bit value; false when the header carries none or is too short.
bool SPReadPesPts(const uint8_t* pes, int length, int32_t* pts);

// The frame-rate estimate from one PES header against the last PTS seen (0 none): -1, or
// 90000 / (PTS - last PTS) when the PTS differs from a remembered one.
int SPPtsStep(const uint8_t* pes, int length, int32_t* lastPts);
