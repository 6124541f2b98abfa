#pragma once

#include "net/TPUDPObject.h"

// UDP socket that sends to one remote address (nothing is connected) and
// receives whatever arrives on its port.
class TPUDPClient : public TPUDPObject {
public:
    TPUDPClient(ITPListener* listener, int32_t objectId);
    TPUDPClient(ITPListener* listener, CNewMutex* lock, int32_t objectId);
    ~TPUDPClient() override;

    // Prepares the socket for sending to the remote address; the socket or -1.
    int32_t Connect(const char* remoteIp, int32_t remotePort) override;
    int32_t ConnectFrom(const char* localIp, int32_t localPort, const char* remoteIp,
                        int32_t remotePort) override;
    int32_t Send(int32_t key, const char* data, int32_t length) override;
    int32_t SendRaw(int32_t key, const char* data, int32_t length) override;

protected:
    // Hands the datagram on as received on the client's socket.
    void OnDatagram(const sockaddr_storage& from, int32_t fromLength, int32_t length, Pass pass) override;
};
