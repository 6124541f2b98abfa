#pragma once

#include <sys/select.h>

#include <cstdint>
#include <vector>

#include "net/ITPObject.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

class MulticastSession;

// The one poller of every multicast receiver: one poll() over all their
// sockets, each ready socket read dry in batches of datagrams and handed on.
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
    // 0 when a datagram was handled, else 1 (also with no socket).
    virtual int Poll();
    virtual int SetTimeout(int seconds, int microseconds);
    int GetSessionCount();

private:
    void RebuildSet();

    wbl::DMutex m_mutex;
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
