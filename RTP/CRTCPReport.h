#pragma once

#include <cstdint>

#include "AX_API/AX_ByteOrder.h"
#include "RTP/CRTCPPacket.h"
#include "RTP/CRTCPPacketPool.h"

// The report parts an RTP session sends, and the compound datagram that
// carries them.
class CRTCPReport {
public:
    static constexpr int32_t kCompoundSize = 255;
    static constexpr int32_t kSRSize = 52;
    static constexpr int32_t kRRSize = 32;
    static constexpr int32_t kSDESSize = 20;
    static constexpr int32_t kAppSize = 16;

    // SR with zero NTP words and one report block naming ssrc.
    static int32_t BuildSenderReport(CRTCPPacket* packet, uint32_t ssrc, uint32_t rtpTimestamp,
                                     uint32_t packetCount, uint32_t octetCount);
    // RR with sender SSRC senderSsrc and one block naming ssrc with the
    // highest sequence number received.
    static int32_t BuildReceiverReport(CRTCPPacket* packet, uint32_t senderSsrc, uint32_t ssrc,
                                       uint32_t highestSequence);
    // SDES with one CNAME-style chunk: the session id and "quoran".
    static int32_t BuildSDES(CRTCPPacket* packet, uint32_t sessionId);
    // APP subtype 14, zero name, value then 16 zero bits.
    static int32_t BuildApp(CRTCPPacket* packet, uint32_t ssrc, uint16_t value);

    // Appends the part (its header length) to a compound of used bytes in a
    // buffer of capacity bytes; the new used length, or -1 when it does not
    // fit or the part claims more than its block.
    static int32_t Append(uint8_t* buffer, int32_t capacity, int32_t used, const CRTCPPacket& part);

    // Walks a received compound: for each part, a packet from the RTCP pool
    // holding the bytes from the part to the end (at most its block) goes to
    // deliver(packet) with one reference held for the call. Returns the
    // number of parts.
    template <class Deliver>
    static int32_t ForEachPart(const uint8_t* data, int32_t length, Deliver&& deliver)
    {
        int32_t parts = 0;
        int32_t offset = 0;
        while (offset >= 0 && offset < length) {
            CRTCPPacket* packet = CRTCPPacketPool::Instance()->GetRTCPPacket();
            if (!packet)
                break;
            packet->SetData(data + offset, length - offset);
            packet->AddRef();
            // A part shorter than its common header still ends the walk.
            int32_t words = length - offset >= 4 ? AX_ReadBE16(data + offset + 2) : length;
            offset += (words + 1) * 4;
            deliver(packet);
            packet->Release();
            ++parts;
        }
        return parts;
    }
};
