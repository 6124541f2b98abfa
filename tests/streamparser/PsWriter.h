#pragma once
// Writes an MPEG-2 program stream as devices send one: a pack per picture, a stream map in the first
// pack, each picture starting a video PES with its PTS, and a G.711 audio PES beside it.

#include <cstdint>
#include <vector>

inline void PutPts(std::vector<uint8_t>& out, uint32_t pts)
{
    out.push_back(static_cast<uint8_t>(0x21 | ((pts >> 29) & 0x0E)));
    out.push_back(static_cast<uint8_t>(pts >> 22));
    out.push_back(static_cast<uint8_t>(((pts >> 14) & 0xFE) | 1));
    out.push_back(static_cast<uint8_t>(pts >> 7));
    out.push_back(static_cast<uint8_t>(((pts << 1) & 0xFE) | 1));
}

inline void PutPes(std::vector<uint8_t>& out, uint8_t id, const uint8_t* data, size_t n, bool withPts,
                   uint32_t pts)
{
    size_t header = withPts ? 8 : 3;
    size_t length = header + n;
    out.insert(out.end(), {0, 0, 1, id, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)});
    out.push_back(0x80);
    out.push_back(withPts ? 0x80 : 0x00);
    out.push_back(withPts ? 5 : 0);
    if (withPts) {
        PutPts(out, pts);
    }
    out.insert(out.end(), data, data + n);
}

inline std::vector<uint8_t> MakeProgramStream(const std::vector<std::vector<uint8_t>>& pictures,
                                              uint32_t ptsStep, uint32_t firstPts = 90000)
{
    std::vector<uint8_t> out;
    const std::vector<uint8_t> pack = {0,    0,    1,    0xBA, 0x44, 0x00, 0x04,
                                       0x00, 0x04, 0x01, 0x01, 0x89, 0xC3, 0xF8};
    const std::vector<uint8_t> psm = {0,    0,    1, 0xBC, 0,    18,   0x80, 0xFF, 0, 0, 0, 8,
                                      0x1B, 0xE0, 0, 0,    0x90, 0xC0, 0,    0,    0, 0, 0, 0};
    uint32_t pts = firstPts;
    std::vector<uint8_t> alaw(320, 0xD5);
    for (size_t k = 0; k < pictures.size(); ++k, pts += ptsStep) {
        out.insert(out.end(), pack.begin(), pack.end());
        if (k == 0) {
            out.insert(out.end(), psm.begin(), psm.end());
        }
        const auto& p = pictures[k];
        // Pictures above one PES's size go on in further PES packets without a PTS.
        for (size_t at = 0; at < p.size(); at += 60000) {
            size_t n = std::min<size_t>(60000, p.size() - at);
            PutPes(out, 0xE0, p.data() + at, n, at == 0, pts);
        }
        PutPes(out, 0xC0, alaw.data(), alaw.size(), true, pts);
    }
    out.insert(out.end(), pack.begin(), pack.end());
    return out;
}
