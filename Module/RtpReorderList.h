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
//
// A gap holds the packets behind it until it fills, kHoldLimit packets are
// held, or (with a hold time set) one of them has waited the hold time. A new
// SSRC starts a new sequence at once; so does a sequence number that jumps
// out of the stream's window (RFC 3550's rule: more than kMaxDropout ahead or
// kMaxMisorder behind the highest seen) once the packet after it follows it.
// What is held of the old sequence is handed out first.
class RtpReorderList {
public:
    static constexpr size_t kHoldLimit = 200;
    static constexpr uint16_t kMaxDropout = 3000;
    static constexpr uint16_t kMaxMisorder = 100;

    RtpReorderList() = default;
    ~RtpReorderList() { Clear(); }
    RtpReorderList(const RtpReorderList&) = delete;
    RtpReorderList& operator=(const RtpReorderList&) = delete;

    // The longest a packet waits behind a gap, in ms; 0 (the default) waits
    // for kHoldLimit packets only.
    void SetHoldMs(int64_t ms) { m_nHoldMs = ms > 0 ? ms : 0; }
    int64_t HoldMs() const { return m_nHoldMs; }

    // Takes a reference on packet and files it; nowMs is its arrival (any
    // steady clock in ms). When kHoldLimit packets are held, the oldest is
    // first handed to out (a callable taking the packet) and released; on a
    // new sequence, every held packet is.
    template <class Out>
    void Add(CRTPPacket* packet, Out&& out, int64_t nowMs = 0)
    {
        if (!packet)
            return;
        switch (Classify(packet)) {
            case Kind::kLate:
                // At or before the last handed out: what follows it is gone.
                return;
            case Kind::kProbe:
                KeepProbe(packet, nowMs);
                return;
            case Kind::kRestart:
                while (m_count > 0) {
                    CRTPPacket* oldest = PopFront();
                    out(oldest);
                    Release(oldest);
                }
                Restart(packet, nowMs);
                return;
            case Kind::kInStream:
                break;
        }
        if (m_count >= kHoldLimit) {
            CRTPPacket* oldest = PopFront();
            out(oldest);
            Release(oldest);
        }
        Insert(packet, nowMs);
    }
    // Hands out and releases, oldest first, the held packets that follow the
    // last one handed out with no gap, so a stream in order is never held; a
    // gap is let go once a packet behind it has been held the hold time by
    // nowMs. The start of a sequence is held as a gap is (with no hold time set
    // the first packet follows nothing), so that packets sent before the first
    // to come still find their place.
    template <class Out>
    void TakeInOrder(Out&& out, int64_t nowMs = 0)
    {
        while (m_count > 0 && (FrontFollows() || HeldTooLong(nowMs))) {
            CRTPPacket* next = PopFront();
            out(next);
            Release(next);
        }
    }
    // Releases every held packet and forgets the sequence.
    void Clear();
    size_t Size() const { return m_count; }
    // The held packets, oldest first.
    std::vector<CRTPPacket*> Packets() const;

    // a comes before b (RFC 3550 serial arithmetic).
    static bool SequenceBefore(uint16_t a, uint16_t b) { return static_cast<int16_t>(a - b) < 0; }
    static bool TimestampBefore(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) < 0; }

private:
    enum class Kind { kInStream, kLate, kProbe, kRestart };

    size_t Slot(size_t i) const { return (m_head + i) % kHoldLimit; }
    CRTPPacket*& At(size_t i) { return m_ring[Slot(i)]; }
    CRTPPacket* At(size_t i) const { return m_ring[Slot(i)]; }
    CRTPPacket* PopFront();
    // Where packet stands to the sequence; updates the highest seen.
    Kind Classify(const CRTPPacket* packet);
    bool IsLate(const CRTPPacket* packet) const;
    // A packet is held and follows the last handed out (or none was).
    bool FrontFollows() const;
    bool HeldTooLong(int64_t nowMs) const;
    // Takes the reference and places the packet (fewer than kHoldLimit held).
    void Insert(CRTPPacket* packet, int64_t nowMs);
    // A packet out of the window, kept until the next one shows whether a new sequence starts.
    void KeepProbe(CRTPPacket* packet, int64_t nowMs);
    void DropProbe();
    // Starts the sequence again (nothing held) at packet, after the probe when it leads to it.
    void Restart(CRTPPacket* packet, int64_t nowMs);
    static void Release(CRTPPacket* packet);

    CRTPPacket* m_ring[kHoldLimit] = {};
    int64_t m_arrived[kHoldLimit] = {};
    size_t m_head = 0;
    size_t m_count = 0;
    int64_t m_nHoldMs = 0;
    // The sequence number of the last packet handed out.
    bool m_bHandedOut = false;
    uint16_t m_lastOut = 0;
    // The stream being followed: its SSRC and highest sequence number seen.
    bool m_bSeen = false;
    uint32_t m_ssrc = 0;
    uint16_t m_maxSeq = 0;
    CRTPPacket* m_pProbe = nullptr;
    int64_t m_nProbeArrived = 0;
};

}  // namespace RWSdk
