#pragma once

#include <cstdint>

#include "net/CFIFOBuffer.h"

// Receive buffer of an RTSP connection: room for 511999 unread bytes, which
// read as text.
class CRTSPBuffer : public CFIFOBuffer {
public:
    static constexpr int32_t kCapacity = 512000;
    static constexpr int32_t kMaxUnread = kCapacity - 1;

    // An overflow drops the unread bytes with the new ones; the line goes to
    // the stack log, not to standard output.
    CRTSPBuffer() : CFIFOBuffer(kCapacity, "warning: drop rtsp data, due to length-exceed. \n") {}
};
