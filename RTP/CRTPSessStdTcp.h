#pragma once

#include <cstdint>

#include "RTP/CRTPSession.h"
#include "RTP/IRTPInterleavedSender.h"

// RTP session interleaved on an RTSP connection: it receives the channel-0
// frames the connection's client cuts out and sends its packets, with the
// interleave prefix, back through the bound sender. Unbound, it sends
// nothing.
class CRTPSessStdTcp : public CRTPSession {
public:
    explicit CRTPSessStdTcp(int32_t sessionId);
    ~CRTPSessStdTcp() override;

    // One channel-0 frame payload from the connection.
    int32_t OnData(int32_t objectId, int32_t socket, const char* data, int32_t length) override;

    // Binds (or with nullptr clears) the sender that carries the packets;
    // key goes with every SendData.
    int32_t SetSender(IRTPInterleavedSender* sender, int32_t key);
    IRTPInterleavedSender* GetSender();

    // Cuts the bytes into packets (marker never set) and hands each to the
    // sender at once: no queue, no pacing. 0, -1 for no bytes or no sender,
    // or the sender's negative code (the rest of the bytes are not sent).
    int32_t SendPayload(const void* data, int32_t length);
    int32_t SendPacket(CRTPPacket* packet);

    void SetByteFlag(uint8_t flag);
    uint8_t GetByteFlag();
    // Frames dropped because they held no whole RTP packet.
    int64_t GetMalformedCount();

private:
    int32_t SendThroughSender(CRTPPacket* packet);

    IRTPInterleavedSender* m_pSender = nullptr;
    int32_t m_nSenderKey = 0;
    uint8_t m_nByteFlag = 0;
    int64_t m_nMalformed = 0;
};
