#include "RTP/CRTPServerBase.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "AX_API/ThreadBase.h"
#include "RTP/CRTPSession.h"

using Guard = AX_Guard<CNewMutex>;

CRTPServerBase::CRTPServerBase(CNewMutex* lock, uint8_t mode)
    : m_pLock(lock ? lock : new CNullMutex()), m_nMode(mode == DATAGRAM ? DATAGRAM : SOCKET_OBJECT)
{
    m_pLock->AddRef();
}

CRTPServerBase::~CRTPServerBase()
{
    if (m_nEpoll >= 0)
        close(m_nEpoll);
    m_pLock->Release();
}

int32_t CRTPServerBase::AddSession(CRTPSession* session)
{
    Guard guard(*m_pLock);
    if (!session)
        return -1;
    for (int32_t i = 0; i < kSlots; ++i) {
        if (m_sessions[i])
            continue;
        m_sessions[i] = session;
        ++m_nCount;
        if (i > m_nHighest)
            m_nHighest = i;
        RebuildLocked();
        return i;
    }
    return -1;
}

int32_t CRTPServerBase::RemoveSession(int32_t index)
{
    Guard guard(*m_pLock);
    if (index < 0 || index >= kSlots || !m_sessions[index])
        return -1;
    m_sessions[index] = nullptr;
    --m_nCount;
    RebuildLocked();
    return 0;
}

int32_t CRTPServerBase::Rebuild()
{
    Guard guard(*m_pLock);
    RebuildLocked();
    return 0;
}

int32_t CRTPServerBase::SetTimeout(int32_t seconds, int32_t microseconds)
{
    Guard guard(*m_pLock);
    m_nTimeoutSec = seconds;
    m_nTimeoutUsec = microseconds;
    return 0;
}

int32_t CRTPServerBase::GetSessionCount()
{
    Guard guard(*m_pLock);
    return m_nCount;
}

int32_t CRTPServerBase::GetHighestSlot()
{
    Guard guard(*m_pLock);
    return m_nHighest;
}

int32_t CRTPServerBase::GetSocketCount()
{
    Guard guard(*m_pLock);
    return m_readSet.Count();
}

int64_t CRTPServerBase::GetRebuildCount()
{
    Guard guard(*m_pLock);
    return m_nRebuilds;
}

void CRTPServerBase::RebuildLocked()
{
    ++m_nRebuilds;
    m_readSet.Zero();
    m_writeSet.Zero();
    m_nMaxSocket = 0;
    for (int32_t i = 0; i <= m_nHighest; ++i) {
        CRTPSession* session = m_sessions[i];
        if (!session)
            continue;
        Guard sessionGuard(*session->GetLock());
        m_generations[i] = session->GetSocketGeneration();
        if (m_nMode == DATAGRAM)
            session->AddDatagramSockets(m_readSet, m_nMaxSocket);
        else
            session->AddObjectSockets(m_readSet, m_writeSet, m_nMaxSocket);
    }
    if (m_nMode == DATAGRAM)
        RebuildEpoll();
}

void CRTPServerBase::RebuildEpoll()
{
    // A fresh set: descriptors closed since the last one may have been
    // reused, and a closed one leaves an epoll set by itself.
    if (m_nEpoll >= 0)
        close(m_nEpoll);
    m_nEpoll = m_readSet.Count() > 0 ? epoll_create1(EPOLL_CLOEXEC) : -1;
    if (m_nEpoll < 0)
        return;
    for (int32_t i = 0; i <= m_nHighest; ++i) {
        CRTPSession* session = m_sessions[i];
        if (!session)
            continue;
        Guard sessionGuard(*session->GetLock());
        TPSocketSet own;
        int32_t ignored = 0;
        session->AddDatagramSockets(own, ignored);
        for (int32_t k = 0; k < own.Count(); ++k) {
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.u64 = (static_cast<uint64_t>(i) << 32) | static_cast<uint32_t>(own.At(k));
            epoll_ctl(m_nEpoll, EPOLL_CTL_ADD, own.At(k), &event);
        }
    }
}

void CRTPServerBase::RebuildIfChanged()
{
    for (int32_t i = 0; i <= m_nHighest; ++i) {
        if (m_sessions[i] && m_sessions[i]->GetSocketGeneration() != m_generations[i]) {
            RebuildLocked();
            return;
        }
    }
}

int32_t CRTPServerBase::Poll()
{
    Guard guard(*m_pLock);
    RebuildIfChanged();
    return m_nMode == DATAGRAM ? PollDatagram() : PollObjects();
}

int32_t CRTPServerBase::WaitReady()
{
    const int64_t ns =
        static_cast<int64_t>(m_nTimeoutSec) * 1000000000 + static_cast<int64_t>(m_nTimeoutUsec) * 1000;
    timespec timeout;
    timeout.tv_sec = static_cast<time_t>(ns / 1000000000);
    timeout.tv_nsec = static_cast<long>(ns % 1000000000);
    int ready = epoll_pwait2(m_nEpoll, m_events, kEvents, &timeout, nullptr);
    if (ready < 0 && errno == ENOSYS)  // older kernels: whole milliseconds, rounded up
        ready = epoll_wait(m_nEpoll, m_events, kEvents, static_cast<int>((ns + 999999) / 1000000));
    return ready;
}

bool CRTPServerBase::SendDue(int64_t now)
{
    bool sent = false;
    for (int32_t i = 0; i <= m_nHighest; ++i) {
        CRTPSession* session = m_sessions[i];
        if (!session)
            continue;
        Guard sessionGuard(*session->GetLock());
        if (session->PacedSendUdp(now) >= 0)
            sent = true;
        session->ReportIfDue(now);
    }
    return sent;
}

int32_t CRTPServerBase::PollDatagram()
{
    const int64_t now = AX_GetTickMs();
    if (m_readSet.Count() == 0)
        return 1;
    if (m_nEpoll < 0)
        RebuildEpoll();  // out of descriptors at the last rebuild: try again
    if (m_nEpoll < 0)
        return 1;
    int32_t result = 1;
    // Sends are paced in whole milliseconds, so one look a tick misses none;
    // a look that sent looks again at once (an interval of 0).
    if (now != m_nLastSendCheck || m_bSentAtLastCheck) {
        m_nLastSendCheck = now;
        m_bSentAtLastCheck = SendDue(now);
        if (m_bSentAtLastCheck)
            result = 0;
    }
    const int ready = WaitReady();
    bool stale = false;
    for (int k = 0; k < ready; ++k) {
        const int32_t slot = static_cast<int32_t>(m_events[k].data.u64 >> 32);
        const int32_t socket = static_cast<int32_t>(static_cast<uint32_t>(m_events[k].data.u64));
        CRTPSession* session = slot < kSlots ? m_sessions[slot] : nullptr;
        if (!session)
            continue;
        // The session lock is held through the receive too, so the owner
        // cannot drop a socket object while it is being read.
        Guard sessionGuard(*session->GetLock());
        if (session->GetSocketGeneration() != m_generations[slot]) {
            stale = true;  // its sockets changed: read them once the set is new
            continue;
        }
        if (session->ReceiveSocket(socket, &m_batch) > 0)
            result = 0;
    }
    if (stale)
        RebuildLocked();
    return result;
}

int32_t CRTPServerBase::PollObjects()
{
    int64_t now = AX_GetTickMs();
    if (m_readSet.Count() == 0 && m_writeSet.Count() == 0)
        return 1;
    m_readReady = m_readSet;
    m_writeReady = m_writeSet;
    int32_t ready = TPSelect(&m_readReady, &m_writeReady, nullptr, m_nTimeoutSec, m_nTimeoutUsec);
    if (ready <= 0) {
        if (ready < 0 && errno == EBADF)
            RebuildLocked();
        return 1;
    }
    bool active = false;
    int32_t changed = 0;
    int32_t remaining = ready;
    for (int32_t i = 0; i <= m_nHighest && remaining > 0; ++i) {
        CRTPSession* session = m_sessions[i];
        if (!session)
            continue;
        Guard sessionGuard(*session->GetLock());
        if (session->HandOverTcp(now, true) > 0)
            active = true;
        if (session->PollObjects(remaining, m_readReady, m_writeReady, changed) > 0)
            active = true;
    }
    if (changed)
        RebuildLocked();
    return active ? 0 : 1;
}
