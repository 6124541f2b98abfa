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

int32_t CRTPReceiveBatch::Fill()
{
    for (int32_t i = 0; i < kSize; ++i) {
        if (!m_packets[i]) {
            CRTPPacket* packet = CRTPPacketPool::Instance()->GetPacket();
            if (!packet)
                return i;
            packet->AddRef();
            m_packets[i] = packet;
        }
        m_items[i].buffer = reinterpret_cast<char*>(m_packets[i]->GetRTPData());
        m_items[i].capacity = CRTPPacket::kMaxSize;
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
    return packet;
}
