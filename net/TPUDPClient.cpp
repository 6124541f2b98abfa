#include "net/TPUDPClient.h"

#include <netinet/in.h>
#include <sys/socket.h>

TPUDPClient::TPUDPClient(ITPListener* listener, int32_t objectId) : ITPObject(listener, nullptr, objectId) {}

TPUDPClient::TPUDPClient(ITPListener* listener, CNewMutex* lock, int32_t objectId)
    : ITPObject(listener, lock, objectId)
{
}

TPUDPClient::~TPUDPClient()
{
    Close();
}

int32_t TPUDPClient::Connect(const char* remoteIp, int32_t remotePort)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    ResolveAddress(remoteIp, remotePort, &m_remoteAddress, &m_nRemoteAddressLength);
    if (m_socket < 0) {
        m_socket = socket(m_remoteAddress.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        if (m_socket < 0)
            return TP_ERR_FAILED;
    }
    int reuse = 1;
    if (setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse)) != 0 ||
        ApplyBufferSizes(m_socket) != 0 || SetNonBlocking(m_socket) != 0 ||
        (m_nLocalAddressLength > 0 &&
         bind(m_socket, reinterpret_cast<sockaddr*>(&m_localAddress), m_nLocalAddressLength) != 0)) {
        CloseSocket();
        return TP_ERR_FAILED;
    }
    return m_socket;
}

int32_t TPUDPClient::ConnectFrom(const char* localIp, int32_t localPort, const char* remoteIp,
                                 int32_t remotePort)
{
    return ConnectFromLocal(localIp, localPort, remoteIp, remotePort);
}

int32_t TPUDPClient::Send(int32_t key, const char* data, int32_t length)
{
    if (length < 0 || (!data && length > 0))
        return TP_ERR_FAILED;
    AX_Guard<CNewMutex> guard(*m_pLock);
    return QueueRow(m_sendQueue, key, data, length, m_socket);
}

int32_t TPUDPClient::SendRaw(int32_t, const char* data, int32_t length)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return TP_ERR_FAILED;
    if (length <= 0)
        return 0;
    ssize_t sent = sendto(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&m_remoteAddress), m_nRemoteAddressLength);
    return sent < 0 ? TP_ERR_FAILED : static_cast<int32_t>(sent);
}

int32_t TPUDPClient::PollSocket(AX_Guard<CNewMutex>&)
{
    bool readable = false;
    bool writable = false;
    int32_t result = WaitOnSocket(&readable, &writable);
    if (readable) {
        int32_t received = RecvFrom(m_pBuffer, m_nBufferLength, nullptr, nullptr);
        if (received >= 1 && m_pListener)
            m_pListener->OnData(m_nObjectId, m_socket, m_pBuffer, received);
    }
    if (writable)
        SendPassUdp(m_sendQueue, static_cast<int32_t>(m_sendQueue.size()));
    CheckWatermark(static_cast<int32_t>(m_sendQueue.size()));
    return result;
}

int32_t TPUDPClient::PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t&)
{
    AX_Guard<CNewMutex> guard(*m_pLock);
    if (m_socket < 0)
        return 0;
    int32_t events = SendPassUdp(m_sendQueue, 1);
    if (count > 0 && writeSet.IsSet(m_socket))
        --count;
    if (count > 0 && readSet.IsSet(m_socket)) {
        --count;
        for (;;) {
            int32_t received = RecvFrom(m_pBuffer, m_nBufferLength, nullptr, nullptr);
            if (received < 0)
                break;
            ++events;
            if (received >= 1 && m_pListener)
                m_pListener->OnData(m_nObjectId, m_socket, m_pBuffer, received);
        }
    }
    return events;
}
