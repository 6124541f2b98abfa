#include "RTP/CRTPServerBase.h"

#include <cerrno>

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

int32_t CRTPServerBase::PollDatagram()
{
    int64_t now = AX_GetTickMs();
    if (m_readSet.Count() == 0)
        return 1;
    m_readReady = m_readSet;
    int32_t ready = TPSelect(&m_readReady, nullptr, nullptr, m_nTimeoutSec, m_nTimeoutUsec);
    if (ready < 0 && errno == EBADF)
        RebuildLocked();
    int32_t result = 1;
    int32_t remaining = ready;
    for (int32_t i = 0; i <= m_nHighest; ++i) {
        CRTPSession* session = m_sessions[i];
        if (!session)
            continue;
        // The session lock is held through the receive too, so the owner
        // cannot drop a socket object while it is being read.
        Guard sessionGuard(*session->GetLock());
        if (session->PacedSendUdp(now) >= 0)
            result = 0;
        if (ready > 0 && remaining > 0 && session->ReceiveReady(m_readReady, remaining, &m_batch) > 0)
            result = 0;
        session->ReportIfDue(now);
    }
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
