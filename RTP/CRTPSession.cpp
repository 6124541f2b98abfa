#include "RTP/CRTPSession.h"

#include <algorithm>
#include <cstring>

#include "AX_API/AX_ByteOrder.h"
#include "AX_API/AX_Log.h"
#include "AX_API/AX_Str.h"
#include "AX_API/ThreadBase.h"
#include "RTP/CRTCPReport.h"
#include "RTP/CRTPPacketPool.h"
#include "net/TPTCPClient.h"
#include "net/TPTCPServer.h"
#include "net/TPUDPClient.h"
#include "net/TPUDPServer.h"

using Guard = AX_Guard<CNewMutex>;

CRTPSession::CRTPSession(int32_t sessionId, int32_t role, int32_t transport)
    : m_pLock(new CThreadMutex()), m_nSessionId(sessionId), m_nRole(role), m_nTransport(transport)
{
    m_pLock->AddRef();
    m_nLastReport = AX_GetTickMs();
    m_nLastSend = m_nLastReport;
}

CRTPSession::~CRTPSession()
{
    {
        Guard guard(*m_pLock);
        // Sockets first: their queues point into the pending packets.
        DropSocket(m_pRemoteRTP);
        DropSocket(m_pRemoteRTCP);
        DropSocket(m_pLocalRTP);
        DropSocket(m_pLocalRTCP);
        delete m_pRemoteBuffer;
        m_pRemoteBuffer = nullptr;
        delete m_pLocalBuffer;
        m_pLocalBuffer = nullptr;
        ReleaseQueue();
        ReleaseCache();
        ReleasePending();
    }
    m_pLock->Release();
}

// ---- setup ----------------------------------------------------------------

int32_t CRTPSession::SetRTPListener(IRTPListener* listener)
{
    Guard guard(*m_pLock);
    m_pRTPListener = listener;
    return 0;
}

int32_t CRTPSession::SetRTCPListener(IRTCPListener* listener)
{
    Guard guard(*m_pLock);
    m_pRTCPListener = listener;
    return 0;
}

int32_t CRTPSession::SetSelectTimeout(int32_t seconds)
{
    Guard guard(*m_pLock);
    if (seconds < 0)
        return -1;
    m_nSelectSec = seconds;
    m_nSelectUsec = 0;
    for (ITPObject* object : {m_pRemoteRTP, m_pRemoteRTCP, m_pLocalRTP, m_pLocalRTCP})
        if (object)
            object->SetTimeout(m_nSelectSec, m_nSelectUsec);
    return 0;
}

int32_t CRTPSession::SetLocalAddress(const char* ip, int32_t port)
{
    Guard guard(*m_pLock);
    if (!ip || !*ip || port < 1)
        return -1;
    AX_StrCopy(m_szLocalIp, sizeof m_szLocalIp, ip);
    m_nLocalPort = port;
    return 0;
}

void CRTPSession::ApplySocketSettings(ITPObject* object, int32_t sendSize, int32_t receiveSize)
{
    object->SetSocketBufferSize(sendSize, TP_BUFFER_SEND);
    object->SetSocketBufferSize(receiveSize, TP_BUFFER_RECEIVE);
    object->SetTimeout(m_nSelectSec, m_nSelectUsec);
}

void CRTPSession::DropSocket(ITPObject*& object)
{
    if (!object)
        return;
    object->Close();
    delete object;
    object = nullptr;
    m_nSocketGeneration.fetch_add(1, std::memory_order_acq_rel);
}

int32_t CRTPSession::Listen(const char* ip, int32_t port)
{
    Guard guard(*m_pLock);
    if (!ip || !*ip || port < 1)
        return -1;
    if (m_nTransport == RTP_TRANSPORT_INTERLEAVED)
        return 0;
    AX_StrCopy(m_szListenIp, sizeof m_szListenIp, ip);
    m_nListenPort = port;
    DropSocket(m_pLocalRTP);
    DropSocket(m_pLocalRTCP);
    m_nSocketGeneration.fetch_add(1, std::memory_order_acq_rel);
    if (m_nTransport == RTP_TRANSPORT_TCP) {
        auto* server = new TPTCPServer(this, nullptr, RTP_CHANNEL_LOCAL_RTP);
        ApplySocketSettings(server, m_nSendBufferSize, m_nReceiveBufferSize);
        server->SetQueueLimit(m_nQueueLimit);
        m_pLocalRTP = server;
        int32_t result = server->Listen(ip, port);
        return result < 0 ? result : 0;
    }
    m_pLocalRTP = new TPUDPServer(this, RTP_CHANNEL_LOCAL_RTP);
    ApplySocketSettings(m_pLocalRTP, m_nSendBufferSize, m_nReceiveBufferSize);
    int32_t result = m_pLocalRTP->Listen(ip, port, m_bListenReuse ? 1 : 0);
    if (result < 0)
        return result;
    m_pLocalRTCP = new TPUDPServer(this, RTP_CHANNEL_LOCAL_RTCP);
    ApplySocketSettings(m_pLocalRTCP, m_nReceiveBufferSize, m_nReceiveBufferSize);
    result = m_pLocalRTCP->Listen(ip, port + 1, m_bListenReuse ? 1 : 0);
    return result < 0 ? result : 0;
}

int32_t CRTPSession::OpenRemoteUdp(ITPObject*& slot, int32_t channel, const char* ip, int32_t port,
                                   int32_t localPort)
{
    DropSocket(slot);
    slot = new TPUDPClient(this, channel);
    m_nSocketGeneration.fetch_add(1, std::memory_order_acq_rel);
    ApplySocketSettings(slot, m_nSendBufferSize, m_nReceiveBufferSize);
    return ConnectRemote(slot, ip, port, localPort);
}

int32_t CRTPSession::ConnectRemote(ITPObject* object, const char* ip, int32_t port, int32_t localPort)
{
    int32_t result;
    if (m_szLocalIp[0] && m_nLocalPort >= 1)
        result = object->ConnectFrom(m_szLocalIp, localPort, ip, port);
    else
        result = object->Connect(ip, port);
    return result < 0 ? result : 0;
}

void CRTPSession::StoreRemote(const char* ip, int32_t port)
{
    AX_StrCopy(m_szRemoteIp, sizeof m_szRemoteIp, ip);
    m_nRemotePort = port;
    Address host;
    if (ITPObject::ResolveAddress(ip, port, &host.store, &host.length) == 0)
        m_remoteHost = host;
}

int32_t CRTPSession::SetRemoteAddress(const char* ip, int32_t port)
{
    Guard guard(*m_pLock);
    if (!ip || !*ip || port < 1)
        return -1;
    if (m_nTransport == RTP_TRANSPORT_INTERLEAVED)
        return 0;
    StoreRemote(ip, port);
    if (m_nTransport == RTP_TRANSPORT_TCP) {
        if (m_pRemoteRTP)
            return -1;
        auto* client = new TPTCPClient(this);
        m_pRemoteRTP = client;
        m_nSocketGeneration.fetch_add(1, std::memory_order_acq_rel);
        ApplySocketSettings(client, m_nSendBufferSize, m_nReceiveBufferSize);
        client->SetReceiveBufferSize(m_nReceiveBufferSize + m_nReceiveBufferSize / 2);
        client->SetNoDelay();
        client->SetQueueLimit(m_nQueueLimit);
        return ConnectRemote(client, ip, port, m_nLocalPort);
    }
    int32_t result = OpenRemoteUdp(m_pRemoteRTP, RTP_CHANNEL_REMOTE_RTP, ip, port, m_nLocalPort);
    if (result < 0)
        return result;
    return OpenRemoteUdp(m_pRemoteRTCP, RTP_CHANNEL_REMOTE_RTCP, ip, port + 1, m_nLocalPort + 1);
}

int32_t CRTPSession::SetRemoteRTPAddress(const char* ip, int32_t port)
{
    Guard guard(*m_pLock);
    if (!ip || !*ip || port < 1)
        return -1;
    if (m_nTransport == RTP_TRANSPORT_TCP) {
        Address address;
        if (ITPObject::ResolveAddress(ip, port, &address.store, &address.length) != 0 ||
            m_peerRTP.length == 0)
            return -1;
        if (ITPObject::CompareAddress(reinterpret_cast<const sockaddr*>(&address.store),
                                      reinterpret_cast<const sockaddr*>(&m_peerRTP.store)) != 0)
            return -1;
        m_bPeerConfirmed = true;
        return 0;
    }
    if (m_nTransport != RTP_TRANSPORT_UDP)
        return -1;
    StoreRemote(ip, port);
    return OpenRemoteUdp(m_pRemoteRTP, RTP_CHANNEL_REMOTE_RTP, ip, port, m_nLocalPort);
}

int32_t CRTPSession::SetRemoteRTCPAddress(const char* ip, int32_t port)
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_UDP || !ip || !*ip || port < 1)
        return -1;
    return OpenRemoteUdp(m_pRemoteRTCP, RTP_CHANNEL_REMOTE_RTCP, ip, port, m_nLocalPort + 1);
}

int32_t CRTPSession::SetExpectedPeer(const char* ip, int32_t port)
{
    Guard guard(*m_pLock);
    if (!ip || !*ip) {
        m_expected = Address();
        m_bExpectedPort = false;
        return 0;
    }
    Address address;
    if (ITPObject::ResolveAddress(ip, port > 0 ? port : 0, &address.store, &address.length) != 0)
        return -1;
    m_expected = address;
    m_bExpectedPort = port > 0;
    return 0;
}

int32_t CRTPSession::CloseRemote()
{
    Guard guard(*m_pLock);
    bool had = m_pRemoteRTP || m_pRemoteRTCP;
    DropSocket(m_pRemoteRTP);
    DropSocket(m_pRemoteRTCP);
    return had ? 0 : -1;
}

int32_t CRTPSession::CloseLocal()
{
    Guard guard(*m_pLock);
    bool had = m_pLocalRTP || m_pLocalRTCP;
    DropSocket(m_pLocalRTP);
    DropSocket(m_pLocalRTCP);
    return had ? 0 : -1;
}

int32_t CRTPSession::EnlargeBuffer(int32_t which)
{
    Guard guard(*m_pLock);
    if (which == 1)
        m_nSendBufferSize = kEnlargedBuffer;
    else if (which == 2)
        m_nReceiveBufferSize = kEnlargedBuffer;
    return 0;
}

int32_t CRTPSession::SetChannelMode(int32_t mode)
{
    if (mode != 2)
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "only support local rtp channel.\n");
    return 0;
}

int32_t CRTPSession::SetPayloadType(int32_t pt)
{
    Guard guard(*m_pLock);
    if (pt < 1 || pt > 127)
        return -1;
    m_nPayloadType = pt;
    return 0;
}

int32_t CRTPSession::SetMaxPacketSize(int32_t size)
{
    Guard guard(*m_pLock);
    int32_t header = m_nTransport == RTP_TRANSPORT_TCP ? kTcpHeader : kUdpHeader;
    // A packet larger than the packet block could never be filled.
    if (size <= header || size > CRTPPacket::kBlockSize)
        return -1;
    m_nMaxPacketSize = size;
    return 0;
}

int32_t CRTPSession::SetFrameRate(int32_t rate)
{
    Guard guard(*m_pLock);
    if (rate <= 0)
        return -1;
    m_nFrameRate = rate;
    return 0;
}

int32_t CRTPSession::SetCacheLimit(int32_t limit)
{
    Guard guard(*m_pLock);
    if (limit < 0)
        return -1;
    m_nCacheLimit = limit;
    return 0;
}

int32_t CRTPSession::EnableRTCP(int32_t flag)
{
    Guard guard(*m_pLock);
    if (flag < 0)
        return -1;
    m_nRTCPEnabled = flag;
    return 0;
}

int32_t CRTPSession::SetSSRC(uint32_t ssrc)
{
    Guard guard(*m_pLock);
    m_nSSRC = ssrc;
    return 0;
}

uint32_t CRTPSession::GetSSRC()
{
    Guard guard(*m_pLock);
    return m_nSSRC;
}

int32_t CRTPSession::SetTimestampMode(int32_t mode)
{
    Guard guard(*m_pLock);
    m_nTimestampMode = mode;
    return 0;
}

int32_t CRTPSession::SetRTPTimestamp(uint32_t timestamp)
{
    Guard guard(*m_pLock);
    m_nTimestamp = timestamp;
    return 0;
}

uint32_t CRTPSession::GetRTPTimestamp()
{
    Guard guard(*m_pLock);
    return m_nTimestamp;
}

int32_t CRTPSession::IsRTCPEnabled()
{
    Guard guard(*m_pLock);
    return m_nRTCPEnabled;
}

int32_t CRTPSession::SetSendInterval(int64_t ms)
{
    Guard guard(*m_pLock);
    m_nSendInterval = ms;
    return 0;
}

int32_t CRTPSession::SetQueueLimit(int32_t limit)
{
    Guard guard(*m_pLock);
    m_nQueueLimit = limit;
    return 0;
}

int32_t CRTPSession::SetKeepWhenFull(int32_t flag)
{
    Guard guard(*m_pLock);
    m_bKeepWhenFull = flag != 0;
    return 0;
}

uint32_t CRTPSession::DecreaseTimestamp()
{
    Guard guard(*m_pLock);
    if (m_nTimestamp > 0)
        --m_nTimestamp;
    return m_nTimestamp;
}

// ---- sending --------------------------------------------------------------

uint16_t CRTPSession::NextSequence()
{
    Guard guard(*m_pLock);
    ++m_nSequence;
    if (m_nSequence < 65535)
        return m_nSequence;
    m_nSequence = 0;
    ReleaseCache();
    return 0;
}

void CRTPSession::AdvanceTimestamp()
{
    if (m_nTimestampMode == 0)
        m_nTimestamp += 1;
    else if (m_nTimestampMode == 1)
        m_nTimestamp += static_cast<uint32_t>(900000 / m_nFrameRate);
    else
        m_nTimestamp *= 2;
}

void CRTPSession::ReleaseQueue()
{
    for (CRTPPacket* packet : m_queue)
        packet->Release();
    m_queue.clear();
}

void CRTPSession::ReleaseCache()
{
    for (auto& entry : m_cache)
        entry.second->Release();
    m_cache.clear();
}

void CRTPSession::ReleasePending()
{
    for (auto& entry : m_pending)
        entry.second->Release();
    m_pending.clear();
}

int32_t CRTPSession::CheckQueue()
{
    int32_t queued = static_cast<int32_t>(m_queue.size());
    if (m_nTransport == RTP_TRANSPORT_TCP) {
        // 0 means no limit, as for the socket objects.
        if (m_nQueueLimit > 0 && queued >= m_nQueueLimit)
            return -2;
        return 0;
    }
    if (m_nQueueLimit != 0 && queued > m_nQueueLimit) {
        if (m_bKeepWhenFull)
            return -3;
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_DEBUG, "rtp buffer exceed ,clean all.");
        ReleaseQueue();
    }
    return 0;
}

CRTPPacket* CRTPSession::TakeStampedPacket()
{
    CRTPPacket* packet = CRTPPacketPool::Instance()->GetPacket();
    if (!packet)
        return nullptr;
    packet->AddRef();
    packet->SetPayloadType(m_nPayloadType);
    packet->SetSSRC(m_nSSRC);
    packet->SetTimestamp(m_nTimestamp);
    packet->SetSequence(NextSequence());
    return packet;
}

int32_t CRTPSession::CutFrame(const uint8_t* data, int32_t length, bool markLast)
{
    int32_t result = CheckQueue();
    if (result != 0)
        return result;
    if ((!m_pRemoteRTP && !m_pLocalRTP) || length < 1 || !data)
        return -1;
    AdvanceTimestamp();
    bool tcp = m_nTransport == RTP_TRANSPORT_TCP;
    int32_t room = m_nMaxPacketSize - (tcp ? kTcpHeader : kUdpHeader);
    int32_t offset = 0;
    while (offset < length) {
        CRTPPacket* packet = TakeStampedPacket();
        if (!packet)
            return -1;
        packet->SetMarker(0);
        if (tcp) {
            packet->SetExtension();
            packet->SetExtensionProfile(1);
            packet->SetExtensionLength(1);
        }
        int32_t chunk = std::min(room, length - offset);
        packet->SetPayload(chunk, data + offset);
        offset += chunk;
        if (offset >= length && markLast)
            packet->SetMarker(1);
        if (tcp) {
            // The peer reads the packet length little-endian.
            AX_WriteLE32(packet->GetExtensionData(), static_cast<uint32_t>(packet->GetPacketLength()));
        }
        m_queue.push_back(packet);
    }
    return 0;
}

int32_t CRTPSession::SendFrame(const void* data, int32_t length)
{
    Guard guard(*m_pLock);
    return CutFrame(static_cast<const uint8_t*>(data), length, true);
}

int32_t CRTPSession::SendPayload(const void* data, int32_t length)
{
    Guard guard(*m_pLock);
    return CutFrame(static_cast<const uint8_t*>(data), length, false);
}

int32_t CRTPSession::SendPacket(CRTPPacket* packet)
{
    Guard guard(*m_pLock);
    int32_t result = CheckQueue();
    if (result != 0)
        return result;
    if ((!m_pRemoteRTP && !m_pLocalRTP) || !packet)
        return -1;
    packet->AddRef();
    m_queue.push_back(packet);
    return 0;
}

int32_t CRTPSession::ClearQueue()
{
    Guard guard(*m_pLock);
    ReleaseQueue();
    ReleaseCache();
    // Packets handed to a TCP socket object stay until their send is done:
    // the object's queue still points into them.
    return 0;
}

CRTPPacket* CRTPSession::NewPacket()
{
    Guard guard(*m_pLock);
    CRTPPacket* packet = CRTPPacketPool::Instance()->GetPacket();
    if (packet)
        packet->SetSequence(NextSequence());
    return packet;
}

CRTPPacket* CRTPSession::ClonePacket(CRTPPacket* packet)
{
    if (!packet)
        return nullptr;
    CRTPPacket* clone = CRTPPacketPool::Instance()->GetPacket();
    if (clone && packet->CopyTo(clone) < 0) {
        clone->AddRef();
        clone->Release();
        return nullptr;
    }
    return clone;
}

int32_t CRTPSession::PacedSendUdp(int64_t now)
{
    if (!m_pRemoteRTP || m_queue.empty() || now - m_nLastSend < m_nSendInterval)
        return -1;
    m_nLastSend = now;
    CRTPPacket* packet = m_queue.front();
    int32_t length = packet->GetPacketLength();
    int32_t sent = m_pRemoteRTP->SendRaw(packet->GetSequence(),
                                         reinterpret_cast<const char*>(packet->GetRTPData()), length);
    if (sent != length)
        return 0;
    m_nPacketsSent += 1;
    m_nBytesSent += length;
    if (static_cast<int32_t>(m_cache.size()) > m_nCacheLimit && !m_cache.empty()) {
        m_cache.begin()->second->Release();
        m_cache.erase(m_cache.begin());
    }
    m_queue.pop_front();
    if (m_nCacheLimit == 0) {
        packet->Release();
    } else {
        auto found = m_cache.find(packet->GetSequence());
        if (found != m_cache.end()) {
            found->second->Release();
            found->second = packet;
        } else {
            m_cache.emplace(packet->GetSequence(), packet);
        }
    }
    return 1;
}

int32_t CRTPSession::TcpSendOne(CRTPPacket* packet)
{
    const char* data = reinterpret_cast<const char*>(packet->GetRTPData());
    int32_t length = packet->GetPacketLength();
    int32_t id;
    if (m_pRemoteRTP)
        id = m_pRemoteRTP->Send(packet->GetSequence(), data, length);
    else if (m_pLocalRTP && m_bPeerConfirmed)
        id = m_pLocalRTP->Send(m_nPeerConnId, data, length);
    else
        return -1;
    if (id >= 0) {
        auto found = m_pending.find(id);
        if (found != m_pending.end())
            found->second->Release();
        m_pending[id] = packet;
    }
    return id;
}

int32_t CRTPSession::HandOverTcp(int64_t now, bool all)
{
    if (m_nTransport != RTP_TRANSPORT_TCP || m_queue.empty() || now - m_nLastSend < m_nSendInterval)
        return 0;
    m_nLastSend = now;
    int32_t handed = 0;
    while (!m_queue.empty()) {
        if (TcpSendOne(m_queue.front()) < 0)
            break;
        m_queue.pop_front();  // the pending map owns the reference now
        ++handed;
        if (!all)
            break;
    }
    return handed;
}

// ---- reports --------------------------------------------------------------

int32_t CRTPSession::SendCompound(const CRTCPPacket* const* parts, int32_t count)
{
    uint8_t buffer[CRTCPReport::kCompoundSize];
    int32_t used = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t next = CRTCPReport::Append(buffer, sizeof buffer, used, *parts[i]);
        if (next < 0)
            return -1;
        used = next;
    }
    if (!m_pRemoteRTCP)
        return 0;
    int32_t sent = m_pRemoteRTCP->SendRaw(0, reinterpret_cast<const char*>(buffer), used);
    return sent == used ? 0 : -1;
}

int32_t CRTPSession::SendSenderReport()
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_UDP)
        return -1;
    m_nLastReport = AX_GetTickMs();
    CRTCPPacket sr, sdes;
    CRTCPReport::BuildSenderReport(&sr, m_nSSRC, m_nTimestamp, static_cast<uint32_t>(m_nPacketsSent),
                                   static_cast<uint32_t>(m_nBytesSent));
    m_nPacketsSent = 0;
    m_nBytesSent = 0;
    CRTCPReport::BuildSDES(&sdes, static_cast<uint32_t>(m_nSessionId));
    const CRTCPPacket* parts[] = {&sr, &sdes};
    return SendCompound(parts, 2);
}

int32_t CRTPSession::SendReceiverReport()
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_UDP)
        return -1;
    m_nLastReport = AX_GetTickMs();
    CRTCPPacket rr, sdes;
    CRTCPReport::BuildReceiverReport(&rr, 0, m_nSSRC, static_cast<uint32_t>(m_nHighestSequence));
    CRTCPReport::BuildSDES(&sdes, static_cast<uint32_t>(m_nSessionId));
    const CRTCPPacket* parts[] = {&rr, &sdes};
    return SendCompound(parts, 2);
}

int32_t CRTPSession::SendAppReport(uint16_t value)
{
    Guard guard(*m_pLock);
    if (m_nTransport != RTP_TRANSPORT_UDP)
        return -1;
    CRTCPPacket rr, sdes, app;
    CRTCPReport::BuildReceiverReport(&rr, m_nSSRC, 0, 0);
    CRTCPReport::BuildSDES(&sdes, static_cast<uint32_t>(m_nSessionId));
    CRTCPReport::BuildApp(&app, m_nSSRC, value);
    const CRTCPPacket* parts[] = {&rr, &sdes, &app};
    return SendCompound(parts, 3);
}

bool CRTPSession::ReportIfDue(int64_t now)
{
    if (!m_nRTCPEnabled || !m_pRemoteRTCP || now - m_nLastReport < m_nRTCPInterval)
        return false;
    if (m_nRole == RTP_ROLE_SENDER)
        SendSenderReport();
    else if (m_nRole == RTP_ROLE_RECEIVER)
        SendReceiverReport();
    else
        return false;
    return true;
}

// ---- observers ------------------------------------------------------------

int32_t CRTPSession::GetQueueLength()
{
    Guard guard(*m_pLock);
    return static_cast<int32_t>(m_queue.size());
}

int32_t CRTPSession::GetCacheSize()
{
    Guard guard(*m_pLock);
    return static_cast<int32_t>(m_cache.size());
}

int32_t CRTPSession::GetPendingCount()
{
    Guard guard(*m_pLock);
    return static_cast<int32_t>(m_pending.size());
}

int32_t CRTPSession::GetPacketsSent()
{
    Guard guard(*m_pLock);
    return m_nPacketsSent;
}

int32_t CRTPSession::GetBytesSent()
{
    Guard guard(*m_pLock);
    return m_nBytesSent;
}

int32_t CRTPSession::GetHighestSequence()
{
    Guard guard(*m_pLock);
    return m_nHighestSequence;
}

int64_t CRTPSession::GetRejectedCount()
{
    Guard guard(*m_pLock);
    return m_nRejected;
}

int64_t CRTPSession::GetResetCount()
{
    Guard guard(*m_pLock);
    return m_nResets;
}

int32_t CRTPSession::SetSocketBufferSizes(int32_t sendSize, int32_t receiveSize)
{
    Guard guard(*m_pLock);
    if (sendSize < 1 || receiveSize < 1)
        return -1;
    m_nSendBufferSize = sendSize;
    m_nReceiveBufferSize = receiveSize;
    return 0;
}

int64_t CRTPSession::GetOversizedCount()
{
    Guard guard(*m_pLock);
    return m_nOversized;
}

ITPObject* CRTPSession::GetSocket(int32_t channel)
{
    Guard guard(*m_pLock);
    switch (channel) {
        case RTP_CHANNEL_REMOTE_RTP:
            return m_pRemoteRTP;
        case RTP_CHANNEL_REMOTE_RTCP:
            return m_pRemoteRTCP;
        case RTP_CHANNEL_LOCAL_RTP:
            return m_pLocalRTP;
        case RTP_CHANNEL_LOCAL_RTCP:
            return m_pLocalRTCP;
        default:
            return nullptr;
    }
}
