#include "net/TPSocketSet.h"

#include <poll.h>

#include <cerrno>
#include <ctime>

void TPSocketSet::Zero()
{
    for (int32_t socket : m_sockets)
        m_position[socket] = 0;
    m_sockets.clear();
}

int32_t TPSocketSet::Add(int32_t socket)
{
    if (socket < 0)
        return -1;
    if (IsSet(socket))
        return 1;
    if (IsFull())
        return -1;
    if (static_cast<size_t>(socket) >= m_position.size())
        m_position.resize(static_cast<size_t>(socket) + 64, 0);
    m_sockets.push_back(socket);
    m_position[socket] = static_cast<int32_t>(m_sockets.size());
    return 0;
}

void TPSocketSet::Remove(int32_t socket)
{
    if (!IsSet(socket))
        return;
    int32_t index = m_position[socket] - 1;
    int32_t last = m_sockets.back();
    m_sockets[index] = last;
    m_position[last] = index + 1;
    m_sockets.pop_back();
    m_position[socket] = 0;
}

bool TPSocketSet::IsSet(int32_t socket) const
{
    return socket >= 0 && static_cast<size_t>(socket) < m_position.size() && m_position[socket] != 0;
}

namespace {

// The readiness select reports for each set on Linux.
constexpr short kReadReady = POLLIN | POLLHUP | POLLERR;
constexpr short kWriteReady = POLLOUT | POLLERR;
constexpr short kErrorReady = POLLPRI;

int32_t WaitPoll(pollfd* fds, size_t count, int32_t seconds, int32_t microseconds)
{
    timespec timeout;
    timeout.tv_sec = seconds;
    timeout.tv_nsec = static_cast<long>(microseconds) * 1000;
    while (timeout.tv_nsec >= 1000000000L) {
        timeout.tv_sec += 1;
        timeout.tv_nsec -= 1000000000L;
    }
    int result = ppoll(fds, count, &timeout, nullptr);
    if (result < 0)
        return -1;
    for (size_t i = 0; i < count; ++i) {
        if (fds[i].revents & POLLNVAL) {
            errno = EBADF;
            return -1;
        }
    }
    return result;
}

}  // namespace

int32_t TPSelect(TPSocketSet* readSet, TPSocketSet* writeSet, TPSocketSet* errorSet, int32_t seconds,
                 int32_t microseconds)
{
    if (seconds < 0 || microseconds < 0) {
        errno = EINVAL;
        return -1;
    }
    // One pollfd per distinct socket; the scratch index maps a socket to it.
    thread_local std::vector<pollfd> fds;
    thread_local std::vector<int32_t> slot;
    fds.clear();
    TPSocketSet* sets[3] = {readSet, writeSet, errorSet};
    const short wanted[3] = {POLLIN, POLLOUT, POLLPRI};
    for (int s = 0; s < 3; ++s) {
        if (!sets[s])
            continue;
        for (int32_t i = 0; i < sets[s]->Count(); ++i) {
            int32_t socket = sets[s]->At(i);
            if (static_cast<size_t>(socket) >= slot.size())
                slot.resize(static_cast<size_t>(socket) + 64, -1);
            if (slot[socket] < 0) {
                slot[socket] = static_cast<int32_t>(fds.size());
                fds.push_back(pollfd{socket, 0, 0});
            }
            fds[slot[socket]].events |= wanted[s];
        }
    }
    int32_t result = WaitPoll(fds.data(), fds.size(), seconds, microseconds);
    int32_t ready = 0;
    const short accept[3] = {kReadReady, kWriteReady, kErrorReady};
    for (int s = 0; s < 3; ++s) {
        if (!sets[s])
            continue;
        if (result <= 0) {
            sets[s]->Zero();
            continue;
        }
        // Walk backwards so that removing (which moves the last entry into
        // the hole) never skips a socket.
        for (int32_t i = sets[s]->Count() - 1; i >= 0; --i) {
            int32_t socket = sets[s]->At(i);
            if (fds[slot[socket]].revents & accept[s])
                ++ready;
            else
                sets[s]->Remove(socket);
        }
    }
    for (const pollfd& fd : fds)
        slot[fd.fd] = -1;
    if (result <= 0)
        return result;
    return ready;
}

int32_t TPSelectOne(int32_t socket, bool wantRead, bool wantWrite, int32_t seconds, int32_t microseconds,
                    bool* readable, bool* writable)
{
    if (readable)
        *readable = false;
    if (writable)
        *writable = false;
    if (socket < 0 || seconds < 0 || microseconds < 0) {
        errno = socket < 0 ? EBADF : EINVAL;
        return -1;
    }
    pollfd fd{socket, static_cast<short>((wantRead ? POLLIN : 0) | (wantWrite ? POLLOUT : 0)), 0};
    int32_t result = WaitPoll(&fd, 1, seconds, microseconds);
    if (result <= 0)
        return result;
    int32_t ready = 0;
    if (wantRead && (fd.revents & kReadReady)) {
        ++ready;
        if (readable)
            *readable = true;
    }
    if (wantWrite && (fd.revents & kWriteReady)) {
        ++ready;
        if (writable)
            *writable = true;
    }
    return ready;
}
