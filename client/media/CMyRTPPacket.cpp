#include "client/media/CMyRTPPacket.h"

#include <algorithm>
#include <cstddef>

namespace GXM {

std::vector<std::vector<uint8_t>> CMyRTPPacket::Wrap(const uint8_t* data, int length)
{
    std::vector<std::vector<uint8_t>> packets;
    if (!data || length <= 0)
        return packets;
    for (int at = 0; at < length; at += kMaxBlock) {
        const int piece = length - at < kMaxBlock ? length - at : int(kMaxBlock);
        std::vector<uint8_t> p(size_t(kHeader) + size_t(piece), 0);
        p[0] = 0x90;  // version 2, extension
        p[13] = 1;    // extension profile 1
        p[15] = 1;    // one extension word
        const uint32_t total = uint32_t(piece + kHeader) & 0xFFFFu;
        p[16] = uint8_t(total & 0xFF);
        p[17] = uint8_t(total >> 8);
        std::copy(data + at, data + at + piece, p.begin() + kHeader);
        packets.push_back(std::move(p));
    }
    return packets;
}

int CMyRTPPacket::HeaderLength(const uint8_t* packet, int length)
{
    if (!packet || length < 12)
        return -1;
    int header = 12 + 4 * (packet[0] & 0x0F);
    if (packet[0] & 0x10) {
        if (length < header + 4)
            return -1;
        header += 4 + 4 * ((packet[header + 2] << 8) | packet[header + 3]);
    }
    return header <= length ? header : -1;
}

}  // namespace GXM
