/*
 * Opens a TCP socket on the loopback address for tests to connect to. The port is left at 0, so
 * the system picks a free one, which getsockname then reads back.
 */
#include "support/Listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kva_test {

Listener::Listener()
{
    m_fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (m_fd < 0 || bind(m_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_fd, 1) != 0 ||
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    m_nPort = ntohs(address.sin_port);
}

Listener::~Listener()
{
    if (m_fd >= 0)
        close(m_fd);
}

// Gives -1 on timeout or failure; the caller must close the returned descriptor.
int Listener::Accept(int timeoutMs)
{
    pollfd p{m_fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) != 1)
        return -1;
    return accept(m_fd, nullptr, nullptr);
}

}  // namespace kva_test
