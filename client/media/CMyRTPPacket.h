#pragma once

#include <cstdint>
#include <vector>

namespace GXM {

// The minimal RTP wrap of forwarded playback blocks: version 2 with a
// one-word header extension (profile 1) holding the packet length as a
// little-endian word, then the block. Everything else is 0.
class CMyRTPPacket {
public:
    enum { kHeader = 20, kCapacity = 512000, kMaxBlock = kCapacity - kHeader };

    // The packets for a block, one header each; a block above kMaxBlock
    // bytes is cut into pieces of at most kMaxBlock.
    static std::vector<std::vector<uint8_t>> Wrap(const uint8_t* data, int length);
    // 12 + 4 x CSRC count, plus 4 + 4 x extension words when the extension
    // bit is set; -1 when the bytes do not hold that much.
    static int HeaderLength(const uint8_t* packet, int length);
};

}  // namespace GXM
