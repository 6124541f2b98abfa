#pragma once

#include <sys/select.h>

#include <condition_variable>
#include <cstdint>
#include <thread>
#include <vector>

#include "net/ITPObject.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

class MulticastSession;

// The one poller of every multicast receiver: one poll() over all their
// sockets, each ready socket read dry in batches of datagrams and handed on.
// The wait and the reads run with the table's lock released; RemoveSession
// returns once the poll no longer reads the removed session.
class MulticastServerbase {
public:
    static constexpr int kMaxSessions = 1024;
    static constexpr int kBufferSize = 5120;
    static constexpr int kBatch = 16;

    MulticastServerbase();
    virtual ~MulticastServerbase();

    // The slot (0-1023), or -1 when every slot is taken. Not owned.
    virtual int AddSession(MulticastSession* session);
    // 0, or -1 for a slot out of range or free.
    virtual int RemoveSession(int slot);
    // 0 when a datagram was handled, else 1 (also with no socket, or while
    // another thread polls).
    virtual int Poll();
    virtual int SetTimeout(int seconds, int microseconds);
    int GetSessionCount();

private:
    void RebuildSet();

    wbl::DMutex m_mutex;
    std::condition_variable_any m_readDone;
    // The thread inside Poll, and the session it reads with the lock released.
    std::thread::id m_pollThread;
    MulticastSession* m_pReading = nullptr;
    int m_timeoutSec = 0;
    int m_timeoutUsec = 0;
    MulticastSession* m_sessions[kMaxSessions] = {};
    int m_count = 0;
    int m_maxIndex = 0;
    std::vector<int> m_sockets;  // distinct handles of the receivers
    int m_maxSocket = 0;
    std::vector<char> m_buffer;  // kBatch datagrams of kBufferSize
    ITPObject::Datagram m_items[kBatch];
};

}  // namespace RWSdk
