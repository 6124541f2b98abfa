/*
 * Sends queued datagrams to one stored address and hands received ones to the listener. Connect
 * stores the address and prepares the socket, and Send only queues a row. The poll passes of
 * TPUDPObject then call SendRaw for the row at the head and OnDatagram for each datagram that has
 * content.
 */
#include "net/TPUDPClient.h"

#include <netinet/in.h>
#include <sys/socket.h>

TPUDPClient::TPUDPClient(ITPListener* listener, int32_t objectId) : TPUDPObject(listener, nullptr, objectId)
{
}

TPUDPClient::TPUDPClient(ITPListener* listener, CNewMutex* lock, int32_t objectId)
    : TPUDPObject(listener, lock, objectId)
{
}

TPUDPClient::~TPUDPClient()
{
    Close();
}

int32_t TPUDPClient::Connect(const char* remoteIp, int32_t remotePort)
{
    const LookedUp remote = LookUp(remoteIp, remotePort);
    AX_Guard<CNewMutex> guard(*m_pLock);
    StoreRemote(remote);
    if (m_socket < 0) {
        m_socket = socket(m_remoteAddress.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        if (m_socket < 0)
            return TP_ERR_FAILED;
    }
    int reuse = 1;
    // The reuse option has to be set before bind to have an effect on it. bind runs only if a
    // local address is stored; otherwise the system picks a port at the first send.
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
    // The socket is not connected, so each send names the address.
    ssize_t sent = sendto(m_socket, data, static_cast<size_t>(length), MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&m_remoteAddress), m_nRemoteAddressLength);
    return sent < 0 ? TP_ERR_FAILED : static_cast<int32_t>(sent);
}

void TPUDPClient::OnDatagram(const sockaddr_storage&, int32_t, int32_t length, Pass)
{
    // The sender's address is ignored, and the socket number takes the place of a peer id.
    DeliverReceived(m_socket, length);
}
