#pragma once

#include <sys/epoll.h>

#include <cstdint>

#include "AX_API/AX_Mutex.h"
#include "RTP/CRTPReceiveBatch.h"
#include "net/TPSocketSet.h"

class CRTPSession;

// Polls many RTP sessions from one thread with one wait. Datagram mode
// reads and writes the sessions' UDP sockets itself, waiting on RTP and RTCP
// sockets alike in one epoll set and reading only the ready ones; its paced
// sends and reports are looked at once a millisecond. Socket-object mode
// waits on the TCP socket objects' sockets and lets each object handle its
// share. Sessions are not owned and must be removed before they are
// destroyed. The sets are rebuilt when the table changes, a connection
// closes, or a registered session makes or drops a socket object.
class CRTPServerBase {
public:
    static constexpr int32_t kSlots = 1024;

    enum Mode : uint8_t { DATAGRAM = 0, SOCKET_OBJECT = 1 };

    // Takes a reference on lock; without one a CNullMutex is made (a server
    // used by one thread only).
    CRTPServerBase(CNewMutex* lock, uint8_t mode);
    virtual ~CRTPServerBase();
    CRTPServerBase(const CRTPServerBase&) = delete;
    CRTPServerBase& operator=(const CRTPServerBase&) = delete;

    // The slot index, or -1 when the table is full.
    virtual int32_t AddSession(CRTPSession* session);
    // 0, or -1 for a free or out-of-range slot.
    virtual int32_t RemoveSession(int32_t index);
    virtual int32_t Rebuild();
    // One pass: 0 when something was sent or received, 1 when idle.
    virtual int32_t Poll();
    virtual int32_t SetTimeout(int32_t seconds, int32_t microseconds);
    virtual int32_t Reserved(int32_t, int32_t) { return 0; }

    int32_t GetSessionCount();
    int32_t GetHighestSlot();
    // Sockets in the read set at the last rebuild.
    int32_t GetSocketCount();
    int64_t GetRebuildCount();

private:
    void RebuildLocked();
    // Rebuilds when a registered session changed its sockets.
    void RebuildIfChanged();
    int32_t PollDatagram();
    int32_t PollObjects();
    // Registers the read set's sockets, keyed by slot, in a new epoll set.
    void RebuildEpoll();
    // Paced sends and due reports of every session; true when one was sent.
    bool SendDue(int64_t now);
    int32_t WaitReady();

    int32_t m_nTimeoutSec = 0;
    int32_t m_nTimeoutUsec = 0;
    CRTPSession* m_sessions[kSlots] = {};
    uint32_t m_generations[kSlots] = {};
    CNewMutex* m_pLock = nullptr;
    int32_t m_nCount = 0;
    int32_t m_nHighest = -1;
    TPSocketSet m_readSet;
    TPSocketSet m_writeSet;
    TPSocketSet m_readReady;
    TPSocketSet m_writeReady;
    int32_t m_nMaxSocket = 0;
    uint8_t m_nMode = DATAGRAM;
    int64_t m_nRebuilds = 0;
    // Packets the datagram receive reads into, used under the server lock.
    CRTPReceiveBatch m_batch;
    static constexpr int32_t kEvents = 256;
    int m_nEpoll = -1;
    epoll_event m_events[kEvents] = {};
    // The tick of the last look at paced sends, and whether it sent.
    int64_t m_nLastSendCheck = -1;
    bool m_bSentAtLastCheck = false;
};
