#include "Module/RtpReorderList.h"

#include "RTP/CRTPPacket.h"

namespace RWSdk {

CRTPPacket* RtpReorderList::PopFront()
{
    CRTPPacket* oldest = m_ring[m_head];
    m_ring[m_head] = nullptr;
    m_head = (m_head + 1) % kHoldLimit;
    --m_count;
    m_bHandedOut = true;
    m_lastOut = oldest->GetSequence();
    return oldest;
}

RtpReorderList::Kind RtpReorderList::Classify(const CRTPPacket* packet)
{
    const uint16_t sequence = packet->GetSequence();
    if (!m_bSeen) {
        m_bSeen = true;
        m_ssrc = packet->GetSSRC();
        m_maxSeq = sequence;
        return Kind::kInStream;
    }
    if (packet->GetSSRC() != m_ssrc)
        return Kind::kRestart;
    const uint16_t ahead = static_cast<uint16_t>(sequence - m_maxSeq);
    if (ahead != 0 && ahead < kMaxDropout) {
        DropProbe();
        m_maxSeq = sequence;
        return Kind::kInStream;
    }
    if (ahead != 0 && ahead <= 0x10000 - kMaxMisorder) {
        if (m_pProbe && sequence == static_cast<uint16_t>(m_pProbe->GetSequence() + 1))
            return Kind::kRestart;
        return Kind::kProbe;
    }
    // The highest itself again, or a little behind it.
    DropProbe();
    return IsLate(packet) ? Kind::kLate : Kind::kInStream;
}

bool RtpReorderList::IsLate(const CRTPPacket* packet) const
{
    return m_bHandedOut && !SequenceBefore(m_lastOut, packet->GetSequence());
}

bool RtpReorderList::FrontFollows() const
{
    if (m_count == 0)
        return false;
    // The first packet of a sequence is the one that came first, not the first sent: handed out at
    // once, whatever was sent before it and came a little later was dropped as late, and with it the
    // first key frame. With a hold time it waits as a packet behind a gap does.
    if (!m_bHandedOut)
        return m_nHoldMs <= 0;
    return At(0)->GetSequence() == static_cast<uint16_t>(m_lastOut + 1);
}

bool RtpReorderList::HeldTooLong(int64_t nowMs) const
{
    if (m_nHoldMs <= 0 || m_count == 0)
        return false;
    int64_t oldest = m_arrived[Slot(0)];
    for (size_t i = 1; i < m_count; ++i)
        if (m_arrived[Slot(i)] < oldest)
            oldest = m_arrived[Slot(i)];
    return nowMs - oldest >= m_nHoldMs;
}

void RtpReorderList::Release(CRTPPacket* packet)
{
    packet->Release();
}

void RtpReorderList::Insert(CRTPPacket* packet, int64_t nowMs)
{
    packet->AddRef();
    size_t at = 0;
    if (m_count > 0) {
        const uint16_t sequence = packet->GetSequence();
        const uint32_t timestamp = packet->GetTimestamp();
        // From the newest towards the oldest; the oldest by sequence only.
        for (size_t i = m_count; i-- > 0;) {
            const CRTPPacket* held = At(i);
            if (i == 0) {
                at = SequenceBefore(held->GetSequence(), sequence) ? 1 : 0;
                break;
            }
            if (SequenceBefore(held->GetSequence(), sequence) ||
                TimestampBefore(held->GetTimestamp(), timestamp)) {
                at = i + 1;
                break;
            }
        }
    }
    for (size_t j = m_count; j > at; --j) {
        At(j) = At(j - 1);
        m_arrived[Slot(j)] = m_arrived[Slot(j - 1)];
    }
    At(at) = packet;
    m_arrived[Slot(at)] = nowMs;
    ++m_count;
}

void RtpReorderList::KeepProbe(CRTPPacket* packet, int64_t nowMs)
{
    DropProbe();
    packet->AddRef();
    m_pProbe = packet;
    m_nProbeArrived = nowMs;
}

void RtpReorderList::DropProbe()
{
    if (m_pProbe)
        Release(m_pProbe);
    m_pProbe = nullptr;
}

void RtpReorderList::Restart(CRTPPacket* packet, int64_t nowMs)
{
    m_head = 0;
    m_bHandedOut = false;
    m_ssrc = packet->GetSSRC();
    m_maxSeq = packet->GetSequence();
    // The probe leads to packet only when it is of the same source.
    if (m_pProbe && m_pProbe->GetSSRC() == m_ssrc &&
        static_cast<uint16_t>(m_pProbe->GetSequence() + 1) == m_maxSeq)
        Insert(m_pProbe, m_nProbeArrived);
    DropProbe();
    Insert(packet, nowMs);
}

std::vector<CRTPPacket*> RtpReorderList::Packets() const
{
    std::vector<CRTPPacket*> out;
    out.reserve(m_count);
    for (size_t i = 0; i < m_count; ++i)
        out.push_back(At(i));
    return out;
}

void RtpReorderList::Clear()
{
    while (m_count > 0)
        Release(PopFront());
    DropProbe();
    m_head = 0;
    m_bHandedOut = false;
    m_bSeen = false;
}

}  // namespace RWSdk
