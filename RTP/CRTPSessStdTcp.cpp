#include "RTP/CRTPSessStdTcp.h"

#include <algorithm>

#include "RTP/CRTPPacketPool.h"

using Guard = AX_Guard<CNewMutex>;

CRTPSessStdTcp::CRTPSessStdTcp(int32_t sessionId)
    : CRTPSession(sessionId, RTP_ROLE_RECEIVER, RTP_TRANSPORT_INTERLEAVED)
{
}

CRTPSessStdTcp::~CRTPSessStdTcp() = default;

int32_t CRTPSessStdTcp::SetSender(IRTPInterleavedSender* sender, int32_t key)
{
    Guard guard(*m_pLock);
    m_pSender = sender;
    m_nSenderKey = key;
    return 0;
}

IRTPInterleavedSender* CRTPSessStdTcp::GetSender()
{
    Guard guard(*m_pLock);
    return m_pSender;
}

void CRTPSessStdTcp::SetByteFlag(uint8_t flag)
{
    Guard guard(*m_pLock);
    m_nByteFlag = flag;
}

uint8_t CRTPSessStdTcp::GetByteFlag()
{
    Guard guard(*m_pLock);
    return m_nByteFlag;
}

int64_t CRTPSessStdTcp::GetMalformedCount()
{
    Guard guard(*m_pLock);
    return m_nMalformed;
}

int32_t CRTPSessStdTcp::OnData(int32_t, int32_t, const char* data, int32_t length)
{
    Guard guard(*m_pLock);
    CRTPPacket* packet = CRTPPacketPool::Instance()->GetPacket();
    if (!packet)
        return 0;
    packet->AddRef();
    // SetRaw refuses frames longer than a block or whose header runs past
    // their end.
    if (packet->SetRaw(data, length) != 0) {
        ++m_nMalformed;
    } else if (m_pRTPListener) {
        DeliverRTP(m_nSessionId, RTP_CHANNEL_REMOTE_RTP, packet);
    }
    packet->Release();
    return 0;
}

int32_t CRTPSessStdTcp::SendThroughSender(CRTPPacket* packet)
{
    packet->BuildTcpPrefix();
    int32_t id = m_pSender->SendData(m_nSenderKey, reinterpret_cast<const char*>(packet->GetTcpData()),
                                     packet->GetTcpLength(), packet);
    return id < 0 ? id : 0;
}

int32_t CRTPSessStdTcp::SendPayload(const void* data, int32_t length)
{
    Guard guard(*m_pLock);
    if (length <= 0 || !data || !m_pSender)
        return -1;
    AdvanceTimestamp();
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    int32_t room = m_nMaxPacketSize - kUdpHeader;
    for (int32_t offset = 0; offset < length;) {
        CRTPPacket* packet = TakeStampedPacket();
        if (!packet)
            return -1;
        int32_t chunk = std::min(room, length - offset);
        packet->SetPayload(chunk, bytes + offset);
        offset += chunk;
        // The sender holds its own reference until the bytes are out.
        int32_t result = SendThroughSender(packet);
        packet->Release();
        if (result < 0)
            return result;
    }
    return 0;
}

int32_t CRTPSessStdTcp::SendPacket(CRTPPacket* packet)
{
    Guard guard(*m_pLock);
    if (!packet || !m_pSender)
        return -1;
    return SendThroughSender(packet);
}
