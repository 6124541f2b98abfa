#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>

class CRTPPacket;

namespace RWSdk {

// The held packets of a UDP stream, oldest first. A packet is placed after
// the newest held packet that comes before it by sequence number or by
// timestamp; both compare in serial arithmetic, so a stream goes on in order
// across the 16-bit sequence and 32-bit timestamp wrap. Held packets keep a
// reference until they are handed out.
class RtpReorderList {
public:
    static constexpr size_t kHoldLimit = 200;

    ~RtpReorderList() { Clear(); }

    // Takes a reference on packet and files it. When kHoldLimit packets are
    // held, the oldest is first handed to out and released.
    void Add(CRTPPacket* packet, const std::function<void(CRTPPacket*)>& out);
    // Releases every held packet.
    void Clear();
    size_t Size() const { return m_packets.size(); }
    const std::list<CRTPPacket*>& Packets() const { return m_packets; }

    // a comes before b (RFC 3550 serial arithmetic).
    static bool SequenceBefore(uint16_t a, uint16_t b) { return static_cast<int16_t>(a - b) < 0; }
    static bool TimestampBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

private:
    std::list<CRTPPacket*> m_packets;
};

}  // namespace RWSdk
