#pragma once

#include <cstdint>

class AX_IAddRefAble;
class CRTSPPdu;

// The operations every RTSP connection offers its owner.
class CRTSPBase {
public:
    virtual ~CRTSPBase() {}

    virtual int32_t SendRequest(int32_t key, CRTSPPdu* unit) = 0;
    virtual int32_t SendData(int32_t key, const char* data, int32_t length, AX_IAddRefAble* holder) = 0;
    virtual int32_t Connect(const char* ip, int32_t port) = 0;
    virtual int32_t Connect(const char* ip, int32_t port, int32_t reserved) = 0;
    virtual int32_t Close() = 0;
    virtual int32_t Close(int32_t ignored) = 0;
    virtual int32_t Poll() = 0;
    virtual int32_t SetTimeout(int32_t seconds, int32_t microseconds) = 0;
};
