#pragma once

#include "net/TPTCPObject.h"

// Non-blocking TCP connection to one server.
class TPTCPClient : public TPTCPObject {
public:
    // Object id 100 and a lock used by one thread only.
    explicit TPTCPClient(ITPListener* listener);
    // Object id 0 and the given lock (a CThreadMutex for use across threads).
    TPTCPClient(ITPListener* listener, CNewMutex* lock);
    ~TPTCPClient() override;

    // Connects within the object's timeout; the socket, or -1, -10, -103.
    // The lookup and the wait run with the lock released; a Close or another
    // Connect meanwhile makes this one fail with -1 and leaves their socket.
    int32_t Connect(const char* remoteIp, int32_t remotePort) override;
    int32_t ConnectFrom(const char* localIp, int32_t localPort, const char* remoteIp,
                        int32_t remotePort) override;
    int32_t Send(int32_t key, const char* data, int32_t length) override;
    int32_t SendRaw(int32_t key, const char* data, int32_t length) override;
    int32_t PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed) override;

protected:
    int32_t PollSocket(AX_Guard<CNewMutex>& guard) override;

private:
    // One receive, handed to the listener; the received bytes, 0 when the
    // peer closed (reported as ReportPeerClosed does), -1 when nothing was
    // there.
    int32_t ReceiveOnce(AX_Guard<CNewMutex>& guard);
    // The peer closed: tells the listener with the lock released, then closes
    // the socket unless it was replaced meanwhile.
    void ReportPeerClosed(AX_Guard<CNewMutex>& guard);

    // Counts Connect calls, so that a wait can tell another one began meanwhile.
    uint32_t m_nConnectAttempt = 0;
    // A connect is waiting with the lock released: polls leave its socket be.
    bool m_bConnecting = false;
};
