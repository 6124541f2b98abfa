#pragma once

#include <cstdint>

class AX_IAddRefAble;

// Carries an interleaved RTP session's packets on the connection they share
// (an RTSP control connection); implemented above the RTP layer and bound
// to the session by its owner.
class IRTPInterleavedSender {
public:
    virtual ~IRTPInterleavedSender() {}

    // Queues bytes that already carry their interleave prefix; holder owns
    // them and is kept until they are out. The send id, or a negative code.
    virtual int32_t SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder) = 0;
};
