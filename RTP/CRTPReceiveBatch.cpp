#include "RTP/CRTPReceiveBatch.h"

#include "RTP/CRTPPacketPool.h"

CRTPReceiveBatch::~CRTPReceiveBatch()
{
    for (CRTPPacket*& packet : m_packets) {
        if (packet)
            packet->Release();
        packet = nullptr;
    }
}

namespace {
constexpr int32_t kRestSize = CRTPPacket::kMaxSize - CRTPPacket::kBlockSize;
}  // namespace

int32_t CRTPReceiveBatch::Fill()
{
    if (!m_pRest)
        m_pRest.reset(new char[static_cast<size_t>(kSize) * kRestSize]);
    for (int32_t i = 0; i < kSize; ++i) {
        if (!m_packets[i]) {
            CRTPPacket* packet = CRTPPacketPool::Instance()->GetPacket();
            if (!packet)
                return i;
            packet->AddRef();
            m_packets[i] = packet;
        }
        m_items[i].buffer = reinterpret_cast<char*>(m_packets[i]->GetRTPData());
        m_items[i].capacity = m_packets[i]->GetCapacity();
        m_items[i].rest = m_pRest.get() + static_cast<size_t>(i) * kRestSize;
        m_items[i].restCapacity = CRTPPacket::kMaxSize - m_items[i].capacity;
    }
    return kSize;
}

CRTPPacket* CRTPReceiveBatch::Take(int32_t index)
{
    if (index < 0 || index >= kSize)
        return nullptr;
    CRTPPacket* packet = m_packets[index];
    m_packets[index] = nullptr;
    m_items[index].buffer = nullptr;
    m_items[index].capacity = 0;
    m_items[index].restCapacity = 0;
    return packet;
}
