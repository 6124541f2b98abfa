#pragma once

#include <cstdint>

#include "RTP/CRTCPPacket.h"

// Process-wide store of free RTCP packets, made on first use.
class CRTCPPacketPool : public CRTCPPacketPoolBase {
public:
    static CRTCPPacketPool* Instance() { return CProcessPool<CRTCPPacketPool>::Instance(); }
    static int32_t Release()
    {
        CProcessPool<CRTCPPacketPool>::Delete();
        return 0;
    }

    CRTCPPacket* GetRTCPPacket() { return Take(); }
    int32_t ReturnRTCPPacket(CRTCPPacket* packet) { return Give(packet); }
};
