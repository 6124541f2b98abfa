/*
 * Lets a thread wait for connections and for a wake-up at once, by polling the listening socket
 * together with a pipe. Wake comes first, then a join of the accepting thread, then Close, since
 * Accept uses the descriptors without a lock.
 */
#include "platformsim/SimListener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platformsim/ServerRoleSimSocket.h"

namespace platformsim {

SimListener::~SimListener()
{
    Close();
}

int SimListener::Open()
{
    if (ServerRoleSimSocket::Listen(16, &m_listen, &m_port) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        Close();
        return -1;
    }
    return 0;
}

void SimListener::Wake()
{
    if (m_wake[1] >= 0) {
        const char c = 'x';
        (void)!::write(m_wake[1], &c, 1);
    }
}

void SimListener::Close()
{
    for (int* fd : {&m_listen, &m_wake[0], &m_wake[1]})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

bool SimListener::Accept(int* fd)
{
    *fd = -1;
    pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    while (::poll(fds, 2, -1) < 0)
        if (errno != EINTR)
            return false;
    // The byte is never read, so Accept keeps returning false until Close.
    if (fds[1].revents != 0)
        return false;
    if ((fds[0].revents & POLLIN) != 0)
        *fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    return true;
}

}  // namespace platformsim
