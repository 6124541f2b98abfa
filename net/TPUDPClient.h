#pragma once

#include "net/ITPObject.h"

// UDP socket that sends to one remote address (nothing is connected) and
// receives whatever arrives on its port.
class TPUDPClient : public ITPObject {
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
    int32_t PollSets(int32_t& count, TPSocketSet& readSet, TPSocketSet& writeSet, int32_t& changed) override;

protected:
    int32_t PollSocket(AX_Guard<CNewMutex>& guard) override;
};
