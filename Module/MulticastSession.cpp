#include "Module/MulticastSession.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "AX_API/AX_Log.h"

namespace RWSdk {

MulticastSession::MulticastSession(int sessionId) : m_sessionId(sessionId) {}

MulticastSession::~MulticastSession()
{
    wbl::DMutexGuard guard(m_mutex);
    CloseSocket();
}

void MulticastSession::CloseSocket()
{
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
}

void MulticastSession::SetBufferSizes(int sendSize, int receiveSize)
{
    wbl::DMutexGuard guard(m_mutex);
    m_sendSize = sendSize;
    m_receiveSize = receiveSize;
}

int MulticastSession::GetSocket()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_socket;
}

int MulticastSession::Open(const char* group, int port)
{
    if (!group || !*group || port <= 0 || port > 65535 || strlen(group) > 45)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    CloseSocket();
    in_addr v4{};
    in6_addr v6{};
    const bool ipv6 = inet_pton(AF_INET, group, &v4) != 1;
    if (ipv6 && inet_pton(AF_INET6, group, &v6) != 1)
        return -1;
    int fd = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int on = 1;
    // Others on this host may hold the group's port as well.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &m_sendSize, sizeof m_sendSize);
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &m_receiveSize, sizeof m_receiveSize);
    int rc;
    if (ipv6) {
        sockaddr_in6 local{};
        local.sin6_family = AF_INET6;
        local.sin6_port = htons(static_cast<uint16_t>(port));
        local.sin6_addr = in6addr_any;
        rc = bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        ipv6_mreq join{};
        join.ipv6mr_multiaddr = v6;
        if (rc == 0)
            rc = setsockopt(fd, IPPROTO_IPV6, IPV6_JOIN_GROUP, &join, sizeof join);
    } else {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_port = htons(static_cast<uint16_t>(port));
        local.sin_addr.s_addr = htonl(INADDR_ANY);
        rc = bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
        ip_mreq join{};
        join.imr_multiaddr = v4;
        join.imr_interface.s_addr = htonl(INADDR_ANY);
        if (rc == 0)
            rc = setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &join, sizeof join);
    }
    if (rc != 0) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "multicast %s:%d: %s", group, port, strerror(errno));
        close(fd);
        return -1;
    }
    m_socket = fd;
    return 0;
}

int MulticastSession::OnData(const unsigned char* data, int length)
{
    return m_listener ? m_listener->OnMulticastData(m_sessionId, data, length) : 0;
}

}  // namespace RWSdk
