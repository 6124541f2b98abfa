#pragma once

#include "wbl/sync/DMutex.h"

namespace RWSdk {

class IMulticastSessionListener {
public:
    virtual int OnMulticastData(int sessionId, const unsigned char* data, int length) = 0;

protected:
    ~IMulticastSessionListener() = default;
};

// The receiver of one multicast stream: a UDP socket joined to the group.
class MulticastSession {
public:
    explicit MulticastSession(int sessionId);
    ~MulticastSession();
    MulticastSession(const MulticastSession&) = delete;
    MulticastSession& operator=(const MulticastSession&) = delete;

    // A fresh socket bound to the port and joined to the group (IPv4 or
    // IPv6): 0, or -1 (empty group, port not above 0, or a socket failure).
    int Open(const char* group, int port);
    int GetSocket();
    void SetListener(IMulticastSessionListener* listener) { m_listener = listener; }
    void SetBufferSizes(int sendSize, int receiveSize);
    // One datagram for the listener.
    int OnData(const unsigned char* data, int length);

private:
    void CloseSocket();

    wbl::DMutex m_mutex;
    int m_socket = -1;
    const int m_sessionId;
    IMulticastSessionListener* m_listener = nullptr;
    int m_sendSize = 32768;
    int m_receiveSize = 32768;
};

}  // namespace RWSdk
