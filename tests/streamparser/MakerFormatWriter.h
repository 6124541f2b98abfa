/*
 * Each frame builder starts from a signature, grows the vector to the full header size, overwrites
 * fields at fixed little-endian offsets and appends the payload. Append then chains frames into a
 * stream. HbPackets instead cuts a whole elementary stream into equal pieces, and SplitMpeg4Frames
 * cuts the same stream at picture borders to give the frames a parser should join again.
 */
#pragma once
// Writes the maker's New, ZRPT and HB stream formats byte for byte as they are laid out.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ZravWriter.h"

inline void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes)
{
    out.insert(out.end(), bytes.begin(), bytes.end());
}

inline std::vector<uint8_t> StartCode(uint8_t last)
{
    return {0, 0, 1, last};
}

// New format I frame: parameters word, packed time, payload length.
inline std::vector<uint8_t> NewIFrame(bool h264, uint32_t params, uint32_t packedTime,
                                      const std::vector<uint8_t>& p)
{
    std::vector<uint8_t> f = StartCode(h264 ? 0xFD : 0xFB);
    // The header must have its full size before the fields are set, because PutLE32 writes at an
    // offset into existing bytes.
    f.resize(16);
    PutLE32(f, 4, params);
    PutLE32(f, 8, packedTime);
    PutLE32(f, 12, static_cast<uint32_t>(p.size()));
    Append(f, p);
    return f;
}

inline std::vector<uint8_t> NewPFrame(const std::vector<uint8_t>& p)
{
    std::vector<uint8_t> f = StartCode(0xFC);
    f.resize(8);
    PutLE32(f, 4, static_cast<uint32_t>(p.size()));
    Append(f, p);
    return f;
}

// Detail takes bits 0 to 3, rate 8 to 12, mode 13 to 15, and width and height in units of 8 take
// one byte each above them. For 704 x 576 the bytes are 88 and 72. Sizes must be multiples of 8
// below 2048, since the quotients are not masked.
inline uint32_t PackNewParams(int detail, int rate, int mode, int width, int height)
{
    return static_cast<uint32_t>(detail & 0xF) | (static_cast<uint32_t>(rate & 0x1F) << 8) |
           (static_cast<uint32_t>(mode & 7) << 13) | (static_cast<uint32_t>(width / 8) << 16) |
           (static_cast<uint32_t>(height / 8) << 24);
}

// An audio frame behind an 8-byte (New, ZRPT) or 16-byte (HB) 00 00 01 F0 header.
inline std::vector<uint8_t> AudioFrame(int header, uint8_t encoding, uint8_t rate,
                                       const std::vector<uint8_t>& p)
{
    std::vector<uint8_t> f = StartCode(0xF0);
    // The header must be at least 8 bytes, as bytes 4 to 7 are written below. With 16 the rest
    // stays zero. The length field has 16 bits, which limits the payload to 65535 bytes.
    f.resize(static_cast<size_t>(header));
    f[4] = encoding;
    f[5] = rate;
    PutLE16(f, 6, static_cast<uint16_t>(p.size()));
    Append(f, p);
    return f;
}

inline std::vector<uint8_t> ZrptFrame(const std::vector<uint8_t>& p)
{
    std::vector<uint8_t> f = {'Z', 'R', 'P', 'T', 0, 0, 0, 0};
    PutLE32(f, 4, static_cast<uint32_t>(p.size()));
    Append(f, p);
    return f;
}

// HB video packets over an elementary stream, 1024 bytes each (the last one padded with zeros).
inline std::vector<uint8_t> HbPackets(const std::vector<uint8_t>& es, int width, int height, int rate,
                                      uint32_t firstSequence, uint32_t time, std::vector<uint32_t> skip = {})
{
    std::vector<uint8_t> out;
    uint32_t sequence = firstSequence;
    for (size_t at = 0; at < es.size(); at += 1024, ++sequence) {
        // Moves past each number to skip, so a run such as 12, 13 has to be listed in ascending
        // order. The read position does not move, so no data is left out.
        for (uint32_t s : skip) {
            if (s == sequence) {
                ++sequence;
            }
        }
        std::vector<uint8_t> packet = StartCode(0xF2);
        packet.resize(1040, 0);
        // Rate from bit 11, width / 16 from bit 19 and height / 16 from bit 25: 320 x 240 gives 20
        // and 15.
        uint32_t v = (static_cast<uint32_t>(rate) << 11) | (static_cast<uint32_t>(width / 16) << 19) |
                     (static_cast<uint32_t>(height / 16) << 25);
        PutLE32(packet, 4, v);
        PutLE32(packet, 8, time);
        PutLE32(packet, 12, sequence);
        size_t n = std::min<size_t>(1024, es.size() - at);
        std::copy(es.begin() + static_cast<long>(at), es.begin() + static_cast<long>(at + n),
                  packet.begin() + 16);
        Append(out, packet);
    }
    return out;
}

// Cuts an MPEG-4 Visual stream into frames: a picture begins with the headers in front of it, if any.
inline std::vector<std::vector<uint8_t>> SplitMpeg4Frames(const std::vector<uint8_t>& es)
{
    std::vector<size_t> starts;
    bool inPicture = false;
    for (size_t i = 0; i + 3 < es.size(); ++i) {
        if (!(es[i] == 0 && es[i + 1] == 0 && es[i + 2] == 1)) {
            continue;
        }
        uint8_t code = es[i + 3];
        bool header = code == 0xB0 || code == 0xB5 || code == 0xB2 || code == 0xB3 || code <= 0x2F;
        if (code == 0xB6) {
            // A picture opens a new frame if the one before it was a picture too. If headers came
            // in between, the frame already began at the first of them.
            if (inPicture || starts.empty()) {
                starts.push_back(i);
            }
            inPicture = true;
        } else if (header && inPicture) {
            starts.push_back(i);
            inPicture = false;
        }
    }
    std::vector<std::vector<uint8_t>> frames;
    // Headers ahead of the first picture were not recorded above, so the first frame is stretched
    // back to the start. The stream must hold at least one picture code (B6).
    starts[0] = 0;
    for (size_t k = 0; k < starts.size(); ++k) {
        size_t end = k + 1 < starts.size() ? starts[k + 1] : es.size();
        frames.emplace_back(es.begin() + static_cast<long>(starts[k]), es.begin() + static_cast<long>(end));
    }
    return frames;
}
