#pragma once

#include <cstdint>

#include "RTP/CRTCPPacket.h"

// Process-wide store of free RTCP packets, made on first use.
class CRTCPPacketPool : public CRTCPPacketPoolBase {
public:
    static CRTCPPacketPool* Instance();
    static int32_t Release();

    CRTCPPacket* GetRTCPPacket() { return Take(); }
    int32_t ReturnRTCPPacket(CRTCPPacket* packet) { return Give(packet); }
};
