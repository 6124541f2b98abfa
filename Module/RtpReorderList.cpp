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

bool RtpReorderList::IsLate(const CRTPPacket* packet) const
{
    return m_bHandedOut && !SequenceBefore(m_lastOut, packet->GetSequence());
}

bool RtpReorderList::FrontFollows() const
{
    return m_count > 0 && (!m_bHandedOut || At(0)->GetSequence() == static_cast<uint16_t>(m_lastOut + 1));
}

void RtpReorderList::Release(CRTPPacket* packet)
{
    packet->Release();
}

void RtpReorderList::Insert(CRTPPacket* packet)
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
    for (size_t j = m_count; j > at; --j)
        At(j) = At(j - 1);
    At(at) = packet;
    ++m_count;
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
    m_head = 0;
    m_bHandedOut = false;
}

}  // namespace RWSdk
