#pragma once

#include <cstdint>

#include "net/CFIFOBuffer.h"

// Receive buffer of an RTSP connection: room for 511999 unread bytes, which
// read as text.
class CRTSPBuffer : public CFIFOBuffer {
public:
    static constexpr int32_t kCapacity = 512000;
    static constexpr int32_t kMaxUnread = kCapacity - 1;

    CRTSPBuffer() : CFIFOBuffer(kCapacity) {}
};
