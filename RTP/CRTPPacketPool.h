#pragma once

#include <cstdint>

#include "RTP/CRTPPacket.h"

// Process-wide store of free RTP packets, made on first use.
class CRTPPacketPool : public CRTPPacketPoolBase {
public:
    static CRTPPacketPool* Instance() { return CProcessPool<CRTPPacketPool>::Instance(); }
    // Deletes the process-wide pool with every stored packet; 0.
    static int32_t Release()
    {
        CProcessPool<CRTPPacketPool>::Delete();
        return 0;
    }

    // A packet with count 0 (the caller AddRefs it), or nullptr.
    CRTPPacket* GetPacket() { return Take(); }
    // Give under another name; a packet's last Release stores it by itself.
    int32_t ReturnPacket(CRTPPacket* packet) { return Give(packet); }
};
