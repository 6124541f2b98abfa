#include "net/TPTCPClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

TPTCPClient::TPTCPClient(ITPListener* listener) : TPTCPObject(listener, nullptr, 100, PartialSend::UNMARKED)
{
}

TPTCPClient::TPTCPClient(ITPListener* listener, CNewMutex* lock)
    : TPTCPObject(listener, lock, 0, PartialSend::UNMARKED)
{
}

TPTCPClient::~TPTCPClient()
{
    Close();
}

int32_t TPTCPClient::Connect(const char* remoteIp, int32_t remotePort)
{
    const LookedUp remote = LookUp(remoteIp, remotePort);
    AX_Guard<CNewMutex> guard(*m_pLock);
    // A failed lookup leaves the old address; the socket calls below then fail.
    StoreRemote(remote);
    if (m_socket < 0) {
        m_socket = socket(m_remoteAddress.ss_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (m_socket < 0)
            return TP_ERR_FAILED;
        if (m_nLocalAddressLength > 0 &&
            bind(m_socket, reinterpret_cast<sockaddr*>(&m_localAddress), m_nLocalAddressLength) != 0) {
            CloseSocket();
            return TP_ERR_BIND_LOCAL;
        }
    }
    if (SetNonBlocking(m_socket) != 0) {
        CloseSocket();
        return TP_ERR_NONBLOCK;
    }
    ApplyNoDelay(m_socket);
    ApplyBufferSizes(m_socket);

    if (connect(m_socket, reinterpret_cast<sockaddr*>(&m_remoteAddress), m_nRemoteAddressLength) == 0)
        return m_socket;
    if (errno != EINPROGRESS && errno != EINTR) {
        CloseSocket();
        return TP_ERR_FAILED;
    }
    // Linux reports the outcome of a non-blocking connect as writability
    // (also on failure), with the result in SO_ERROR.
    const int32_t connecting = m_socket;
    const uint32_t attempt = ++m_nConnectAttempt;
    const int32_t seconds = m_nTimeoutSec;
    const int32_t microseconds = m_nTimeoutUsec;
    m_bConnecting = true;
    bool readable = false;
    bool writable = false;
    int32_t ready = Unlocked(
        [&] { return TPSelectOne(connecting, true, true, seconds, microseconds, &readable, &writable); });
    if (attempt != m_nConnectAttempt)
        return TP_ERR_FAILED;
    m_bConnecting = false;
    if (m_socket != connecting)
        return TP_ERR_FAILED;
    if (ready <= 0) {
        CloseSocket();
        return TP_ERR_FAILED;
    }
    int error = 0;
    socklen_t length = sizeof(error);
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
        CloseSocket();
        return TP_ERR_FAILED;
    }
    return m_socket;
}

int32_t TPTCPClient::ConnectFrom(const char* localIp, int32_t localPort, const char* remoteIp,
                                 int32_t remotePort)
{
    return ConnectFromLocal(localIp, localPort, remoteIp, remotePort);
}

int32_t TPTCPClient::Send(int32_t key, const char* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return TP_ERR_FAILED;
    AX_Guard<CNewMutex> guard(*m_pLock);
    return QueueWithinLimit(m_sendQueue, key, data, length, m_socket);
}

int32_t TPTCPClient::SendRaw(int32_t, const char* data, int32_t length)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    return SendStream(m_socket, data, length);
}

void TPTCPClient::ReportPeerClosed(AX_Guard<CNewMutex>& guard)
{
    int32_t closed = m_socket;
    guard.Release();
    if (m_pListener)
        m_pListener->OnClose(m_nObjectId, closed);
    AX_Guard<CNewMutex> again(*m_pLock);
    if (m_socket == closed)
        CloseSocket();
}

int32_t TPTCPClient::ReceiveOnce(AX_Guard<CNewMutex>& guard)
{
    int32_t received = ReceiveStream(m_socket);
    if (received == 0)
        ReportPeerClosed(guard);
    else if (received > 0)
        DeliverReceived(m_socket, received);
    return received;
}

int32_t TPTCPClient::PollSocket(AX_Guard<CNewMutex>& guard)
{
    if (m_bConnecting)
        return 1;
    bool readable = false;
    bool writable = false;
    int32_t result = WaitOnSocket(&readable, &writable);
    if (m_bConnecting)
        return 1;
    if (readable && ReceiveOnce(guard) == 0)
        return 0;
    if (writable && m_socket >= 0)
        SendPass(m_socket, static_cast<int32_t>(m_sendQueue.size()));
    CheckWatermark(static_cast<int32_t>(m_sendQueue.size()));
    return result;
}

int32_t TPTCPClient::PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0 || m_bConnecting)
        return 0;
    int32_t events = 0;
    if (count > 0 && readSet.IsSet(m_socket)) {
        --count;
        int32_t received = ReceiveOnce(guard);
        if (received == 0) {
            changed = 1;
            return 1;
        }
        if (received > 0)
            ++events;
    }
    if (m_socket >= 0)
        events += SendIfWritable(m_socket, count, writeSet, -1);
    return events;
}
