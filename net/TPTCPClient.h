#pragma once

#include "net/ITPObject.h"

// Non-blocking TCP connection to one server.
class TPTCPClient : public ITPObject {
public:
    // Object id 100 and a lock used by one thread only.
    explicit TPTCPClient(ITPListener* listener);
    // Object id 0 and the given lock (a CThreadMutex for use across threads).
    TPTCPClient(ITPListener* listener, CNewMutex* lock);
    ~TPTCPClient() override;

    // Connects within the object's timeout; the socket, or -1, -10, -103.
    int32_t Connect(const char* remoteIp, int32_t remotePort) override;
    int32_t ConnectFrom(const char* localIp, int32_t localPort, const char* remoteIp,
                        int32_t remotePort) override;
    int32_t Send(int32_t key, const char* data, int32_t length) override;
    int32_t SendRaw(int32_t key, const char* data, int32_t length) override;
    int32_t PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed) override;

    // Refuse sends while this many items are queued; 0: no limit.
    int32_t SetQueueLimit(int32_t limit);

protected:
    int32_t PollSocket(AX_Guard<CNewMutex>& guard) override;

private:
    // The peer closed: tells the listener with the lock released, then closes
    // the socket unless it was replaced meanwhile.
    void ReportPeerClosed(AX_Guard<CNewMutex>& guard);

    int32_t m_nQueueLimit = 0;
};
