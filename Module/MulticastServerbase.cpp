#include "Module/MulticastServerbase.h"

#include <poll.h>

#include <algorithm>

#include "Module/MulticastSession.h"

namespace RWSdk {

MulticastServerbase::MulticastServerbase() : m_buffer(size_t(kBatch) * kBufferSize) {}

MulticastServerbase::~MulticastServerbase()
{
    wbl::DMutexGuard guard(m_mutex);
    m_buffer.clear();
}

int MulticastServerbase::AddSession(MulticastSession* session)
{
    if (!session)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    for (int i = 0; i < kMaxSessions; ++i) {
        if (!m_sessions[i]) {
            m_sessions[i] = session;
            ++m_count;
            m_maxIndex = std::max(m_maxIndex, i);
            RebuildSet();
            return i;
        }
    }
    return -1;
}

int MulticastServerbase::RemoveSession(int slot)
{
    wbl::DMutexGuard guard(m_mutex);
    if (slot < 0 || slot >= kMaxSessions || !m_sessions[slot])
        return -1;
    m_sessions[slot] = nullptr;
    --m_count;
    RebuildSet();
    return 0;
}

int MulticastServerbase::SetTimeout(int seconds, int microseconds)
{
    wbl::DMutexGuard guard(m_mutex);
    m_timeoutSec = seconds;
    m_timeoutUsec = microseconds;
    return 0;
}

int MulticastServerbase::GetSessionCount()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_count;
}

void MulticastServerbase::RebuildSet()
{
    m_sockets.clear();
    m_maxSocket = 0;
    for (MulticastSession* s : m_sessions) {
        const int fd = s ? s->GetSocket() : -1;
        if (fd < 0 || m_sockets.size() >= 4096 ||
            std::find(m_sockets.begin(), m_sockets.end(), fd) != m_sockets.end())
            continue;
        m_sockets.push_back(fd);
        m_maxSocket = std::max(m_maxSocket, fd);
    }
}

int MulticastServerbase::Poll()
{
    wbl::DMutexGuard guard(m_mutex);
    if (m_maxSocket == 0 || m_sockets.empty())
        return 1;
    // poll() in place of select(): handles above FD_SETSIZE stay safe.
    std::vector<pollfd> fds;
    fds.reserve(m_sockets.size());
    for (int fd : m_sockets)
        fds.push_back(pollfd{fd, POLLIN, 0});
    const int waitMs = m_timeoutSec * 1000 + m_timeoutUsec / 1000;
    int ready = ::poll(fds.data(), fds.size(), waitMs);
    if (ready <= 0)
        return 1;
    for (int i = 0; i <= m_maxIndex && ready > 0; ++i) {
        MulticastSession* s = m_sessions[i];
        const int fd = s ? s->GetSocket() : -1;
        if (fd < 0)
            continue;
        auto it = std::find_if(fds.begin(), fds.end(), [fd](const pollfd& p) { return p.fd == fd; });
        if (it == fds.end() || !(it->revents & POLLIN))
            continue;
        it->revents = 0;  // a shared socket is read once
        --ready;
        // Through the receiver's own read, so that its sender check and the
        // drop of datagrams longer than the buffer apply here too; a full
        // batch means more may wait.
        int got;
        do {
            for (int k = 0; k < kBatch; ++k) {
                m_items[k] = ITPObject::Datagram();
                m_items[k].buffer = m_buffer.data() + size_t(k) * kBufferSize;
                m_items[k].capacity = kBufferSize;
            }
            got = s->ReceiveBatch(m_items, kBatch);
        } while (got == kBatch);
    }
    return 0;
}

}  // namespace RWSdk
