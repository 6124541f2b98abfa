#include "Module/RtpReorderList.h"

#include "RTP/CRTPPacket.h"

namespace RWSdk {

void RtpReorderList::Add(CRTPPacket* packet, const std::function<void(CRTPPacket*)>& out)
{
    if (!packet)
        return;
    if (m_packets.size() >= kHoldLimit) {
        CRTPPacket* oldest = m_packets.front();
        m_packets.pop_front();
        if (out)
            out(oldest);
        oldest->Release();
    }
    packet->AddRef();
    if (m_packets.empty()) {
        m_packets.push_back(packet);
        return;
    }
    const uint16_t sequence = packet->GetSequence();
    const uint32_t timestamp = packet->GetTimestamp();
    // From the newest towards the oldest; the oldest by sequence only.
    for (auto it = m_packets.end(); it != m_packets.begin();) {
        --it;
        CRTPPacket* held = *it;
        if (it == m_packets.begin()) {
            if (SequenceBefore(held->GetSequence(), sequence))
                m_packets.insert(std::next(it), packet);
            else
                m_packets.insert(it, packet);
            return;
        }
        if (SequenceBefore(held->GetSequence(), sequence) ||
            TimestampBefore(held->GetTimestamp(), timestamp)) {
            m_packets.insert(std::next(it), packet);
            return;
        }
    }
}

void RtpReorderList::Clear()
{
    for (CRTPPacket* p : m_packets)
        p->Release();
    m_packets.clear();
}

}  // namespace RWSdk
