#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CRTPPacket;

namespace RWSdk {

// The held packets of a UDP stream, oldest first. A packet is placed after
// the newest held packet that comes before it by sequence number or by
// timestamp; both compare in serial arithmetic, so a stream goes on in order
// across the 16-bit sequence and 32-bit timestamp wrap. Held packets keep a
// reference until they are handed out. The packets sit in a fixed ring, so a
// packet in order costs a compare and a store, and no allocation.
class RtpReorderList {
public:
    static constexpr size_t kHoldLimit = 200;

    RtpReorderList() = default;
    ~RtpReorderList() { Clear(); }
    RtpReorderList(const RtpReorderList&) = delete;
    RtpReorderList& operator=(const RtpReorderList&) = delete;

    // Takes a reference on packet and files it. When kHoldLimit packets are
    // held, the oldest is first handed to out (a callable taking the packet)
    // and released.
    template <class Out>
    void Add(CRTPPacket* packet, Out&& out)
    {
        if (!packet)
            return;
        // One at or before the last handed out is too late: what follows it is gone.
        if (IsLate(packet))
            return;
        if (m_count >= kHoldLimit) {
            CRTPPacket* oldest = PopFront();
            out(oldest);
            Release(oldest);
        }
        Insert(packet);
    }
    // Hands out and releases, oldest first, the held packets that follow the
    // last one handed out with no gap (the first packet follows nothing), so a
    // stream in order is never held; only a gap holds the packets after it,
    // until it fills or kHoldLimit are held.
    template <class Out>
    void TakeInOrder(Out&& out)
    {
        while (FrontFollows()) {
            CRTPPacket* next = PopFront();
            out(next);
            Release(next);
        }
    }
    // Releases every held packet.
    void Clear();
    size_t Size() const { return m_count; }
    // The held packets, oldest first.
    std::vector<CRTPPacket*> Packets() const;

    // a comes before b (RFC 3550 serial arithmetic).
    static bool SequenceBefore(uint16_t a, uint16_t b) { return static_cast<int16_t>(a - b) < 0; }
    static bool TimestampBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

private:
    CRTPPacket*& At(size_t i) { return m_ring[(m_head + i) % kHoldLimit]; }
    CRTPPacket* At(size_t i) const { return m_ring[(m_head + i) % kHoldLimit]; }
    CRTPPacket* PopFront();
    bool IsLate(const CRTPPacket* packet) const;
    // A packet is held and follows the last handed out (or none was).
    bool FrontFollows() const;
    // Takes the reference and places the packet (fewer than kHoldLimit held).
    void Insert(CRTPPacket* packet);
    static void Release(CRTPPacket* packet);

    CRTPPacket* m_ring[kHoldLimit] = {};
    size_t m_head = 0;
    size_t m_count = 0;
    // The sequence number of the last packet handed out.
    bool m_bHandedOut = false;
    uint16_t m_lastOut = 0;
};

}  // namespace RWSdk
