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
    std::unique_lock<wbl::DMutex> lock(m_mutex);
    if (slot < 0 || slot >= kMaxSessions || !m_sessions[slot])
        return -1;
    MulticastSession* removed = m_sessions[slot];
    m_sessions[slot] = nullptr;
    --m_count;
    RebuildSet();
    // A listener of the session being read may remove it itself.
    if (m_pollThread != std::this_thread::get_id())
        m_readDone.wait(lock, [&] { return m_pReading != removed; });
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
    std::vector<pollfd> fds;
    int waitMs = 0;
    {
        wbl::DMutexGuard guard(m_mutex);
        // The batch buffers are the poller's own: one thread polls at a time.
        if (m_maxSocket == 0 || m_sockets.empty() || m_pollThread != std::thread::id())
            return 1;
        m_pollThread = std::this_thread::get_id();
        fds.reserve(m_sockets.size());
        for (int fd : m_sockets)
            fds.push_back(pollfd{fd, POLLIN, 0});
        waitMs = m_timeoutSec * 1000 + m_timeoutUsec / 1000;
    }
    // poll() in place of select(): handles above FD_SETSIZE stay safe. A
    // socket closed meanwhile reads as POLLNVAL, and a reused handle as a
    // read that finds nothing.
    const int waited = ::poll(fds.data(), fds.size(), waitMs);
    int ready = waited;
    std::unique_lock<wbl::DMutex> lock(m_mutex);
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
        m_pReading = s;
        lock.unlock();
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
        lock.lock();
        m_pReading = nullptr;
        m_readDone.notify_all();
    }
    m_pollThread = std::thread::id();
    return waited > 0 ? 0 : 1;
}

}  // namespace RWSdk
