#include "Module/ServerSession.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include "Module/PacketRef.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/GetServerListMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "wbl/net/DNetUtil.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

static_assert(int(ServerSession::SEND_ENCODE_FAILED) == int(RWSDK_RET_SERIALIZE_PDU_FAILED) &&
                  int(ServerSession::SEND_FAILED) == int(RWSDK_RET_SENDDATA_FAILED) &&
                  int(ServerSession::SEND_NOT_CONNECTED) == int(RWSDK_RET_NET_CONNECT_FAILED) &&
                  int(ServerSession::SEND_EMPTY) == int(RWSDK_RET_SENDDATA_EMPTY),
              "a send result is the answer of its request");

void XSDKSocketHandler::OnData(int socketId, const char* data, int length)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_pSession)
        m_pSession->OnData(socketId, data, length);
}

void XSDKSocketHandler::OnClose(int socketId, int error)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "XSDKSocketHandler::OnClose() sid = %d, error = %d", socketId, error);
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pSession)
        return;
    m_pSession->ReportClose(socketId, error);
}

void XSDKSocketHandler::Detach()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_pSession = nullptr;
}

ServerSession::ServerSession(int unit) : m_nUnit(unit), m_parser(this)
{
    m_pHandler.reset(new XSDKSocketHandler(this));
}

ServerSession::~ServerSession()
{
    DetachSocketHandler();
    if (m_pEngine && m_nSocketId.load() != -1)
        m_pEngine->CloseSocket(m_nSocketId.exchange(-1));
}

void ServerSession::DetachSocketHandler()
{
    if (m_pHandler)
        m_pHandler->Detach();
}

bool ServerSession::ConnectFirstReachable(const std::vector<ServerAddress>& addrs, int probeMs, ProbeLog log)
{
    std::vector<wbl::RemoteAddrStat> probes;
    for (size_t i = 0; i < addrs.size(); ++i) {
        wbl::RemoteAddrStat probe;
        wbl::DStr::strcpy_x(probe.szIp, sizeof probe.szIp, addrs[i].szIp);
        probe.nPort = addrs[i].nPort;
        if (log == ProbeLog::Dms)
            RWSDK_LOG(RWSDK_LOG_INFO, "Dms Server ip list(%d)=>%s:%d", static_cast<int>(i), probe.szIp,
                      probe.nPort);
        else if (log == ProbeLog::Pcs)
            RWSDK_LOG(RWSDK_LOG_INFO, "CheckTcpConnect ip[%s] port[%d]", probe.szIp, probe.nPort);
        probes.push_back(probe);
    }
    if (probes.empty())
        return false;
    wbl::DNetUtil::CheckTcpConnect(probes, probeMs);
    for (const wbl::RemoteAddrStat& probe : probes) {
        if (!probe.bReachable || ConnectServer(probe.szIp, probe.nPort) != 0)
            continue;
        SetServerIp(probe.szIp);
        m_nPort = probe.nPort;
        if (log == ProbeLog::Dms)
            RWSDK_LOG(RWSDK_LOG_INFO, "Dms ConnectServer=>%s:%d", probe.szIp, probe.nPort);
        return true;
    }
    return false;
}

void ServerSession::ReportClose(int socketId, int error)
{
    wbl::DMutexGuard guard(m_sessionMutex);
    m_nLastClosed = socketId;
    DealWithNetClose(socketId, error);
}

int ServerSession::ConnectServer(const char* ip, int port)
{
    if (!ip) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "ConnectServer:: szIp is NULL");
        return -1;
    }
    if (m_bConnected.load())
        return 0;
    if (!m_pEngine)
        return -1;
    int socketId = -1;
    {
        wbl::DMutexGuard guard(m_sessionMutex);
        if (m_nSocketId.load() != -1)  // a socket whose connection failed
            m_pEngine->CloseSocket(m_nSocketId.exchange(-1));
        socketId = m_pEngine->CreateSocket(m_pHandler.get());
        if (socketId < 0)
            return socketId;
        m_nSocketId = socketId;
        m_pEngine->SetSendBufSize(socketId, m_nSendBufSize);
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] ServerSession::ConnectServer() sid = %d, ip = %s, port = %d", socketId,
              ip, port);
    int result = m_pEngine->StartTcpClient(socketId, ip, port, kConnectTimeoutMs);
    wbl::DMutexGuard guard(m_sessionMutex);
    if (result != 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "ConnectServer::StartTcpClient failed, szIp = %s, nPort=%d, ret = %d", ip,
                  port, result);
        m_pEngine->CloseSocket(socketId);
        if (m_nSocketId.load() == socketId)
            m_nSocketId = -1;
        return result;
    }
    if (m_nSocketId.load() != socketId)
        return -1;
    m_parser.Reset();  // nothing of an old connection carries over
    // A close reported meanwhile came after the connect, as it would have
    // had the connect held the lock: the connection counts as made and lost.
    if (m_nLastClosed != socketId)
        m_bConnected = true;
    return 0;
}

void ServerSession::CloseSocket()
{
    if (!m_pEngine || m_nSocketId.load() == -1)
        return;
    wbl::DMutexGuard guard(m_sessionMutex);
    int socketId = m_nSocketId.exchange(-1);
    if (socketId != -1)
        m_pEngine->CloseSocket(socketId);
    m_bConnected = false;
}

int ServerSession::SendPacket(CFLMessage* packet)
{
    if (!packet)
        return SEND_EMPTY;
    PacketRef<CFLMessage> hold(packet);
    packet->m_nUnit = static_cast<uint32_t>(m_nUnit);
    packet->m_nSession = m_nSession;
    packet->m_nId = m_nId;
    if (packet->Encode() < 0)
        return SEND_ENCODE_FAILED;
    HTTPCommon& http = packet->Http();
    return SendData(http.m_szOutput, http.m_nOutputLength);
}

int ServerSession::SendLargePacket(CFLMessage* packet, const char* body, int length)
{
    if (!packet || !body || length < 1)
        return SEND_EMPTY;
    PacketRef<CFLMessage> hold(packet);
    HTTPCommon& http = packet->Http();
    http.m_nContentLength = length;
    http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    if (length < kLargeBody) {
        if (http.SetBody(body, length) != 0)
            return SEND_ENCODE_FAILED;
        return SendPacket(packet);
    }
    packet->m_nUnit = static_cast<uint32_t>(m_nUnit);
    packet->m_nSession = m_nSession;
    packet->m_nId = m_nId;
    if (packet->Encode() < 0 || http.m_nOutputLength < length)
        return SEND_ENCODE_FAILED;
    const int headLength = http.m_nOutputLength - length;
    std::unique_ptr<char[]> joined(new (std::nothrow) char[static_cast<size_t>(headLength) + length]);
    if (!joined)
        return SEND_FAILED;
    memcpy(joined.get(), http.m_szOutput, static_cast<size_t>(headLength));
    memcpy(joined.get() + headLength, body, static_cast<size_t>(length));
    return SendData(joined.get(), headLength + length);
}

void ServerSession::PauseMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int ServerSession::SendData(const char* data, int length)
{
    if (!m_pEngine || !data || length <= 0)
        return SEND_FAILED;
    int divisor = 1;
    int pause = 0;
    int offset = 0;
    int result = SEND_FAILED;
    while (offset < length) {
        if (pause > 100)
            return SEND_FAILED;  // 11 calls used up
        pause += 10;
        if (pause > 10)
            PauseMs(pause);
        const int piece = std::min(m_nSendBufSize / divisor, length - offset);
        result = m_pEngine->Send(m_nSocketId.load(), data + offset, piece);
        if (result == 0) {
            offset += piece;
            continue;
        }
        RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] SendData buflen=%d,sendlen=%d,sendret=%d", length - offset, piece,
                  result);
        if (result == wbl::DNetEngine::ERR_BAD_SOCKET || result == wbl::DNetEngine::ERR_SEND)
            return SEND_NOT_CONNECTED;
        if (result != wbl::DNetEngine::ERR_WOULD_BLOCK)
            return SEND_FAILED;
        divisor = 2;
    }
    return 0;
}

int ServerSession::SendHeartBeat(int sequence)
{
    CFLCUHeartBeatRequest* request = new (std::nothrow) CFLCUHeartBeatRequest;
    if (!request)
        return SEND_EMPTY;
    PacketRef<CFLCUHeartBeatRequest> hold(request);
    wbl::DStr::strcpy_x(request->m_szServerAddress, sizeof request->m_szServerAddress, m_strServerIp.c_str());
    request->m_nServerPort = m_nPort;
    request->m_nSequence = static_cast<uint32_t>(sequence);
    request->m_nUserId = m_nId;
    const int64_t now = static_cast<int64_t>(time(nullptr));
    request->m_nExpires = static_cast<uint32_t>(now - m_nLoginTime);
    return SendPacket(request);
}

bool ServerSession::GetLocalAddr(char* buffer)
{
    if (!buffer || !m_pEngine)
        return false;
    int port = 0;
    return m_pEngine->GetSockAddr(m_nSocketId.load(), buffer, 46, &port, true) == 0;
}

int32_t ServerSession::OnCmd(int32_t, int32_t, CFLMessage*)
{
    return 0;
}

int32_t ServerSession::OnLargeCmd(int32_t, int32_t, CFLMessage*, const char*)
{
    return 0;
}

int32_t ServerSession::onError(int32_t, int32_t, int32_t)
{
    return 0;
}

int ServerSession::OnData(int, const char*, int)
{
    return 0;
}

int ServerSession::DealWithNetClose(int, int)
{
    return 0;
}

}  // namespace RWSdk
