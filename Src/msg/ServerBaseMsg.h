#pragma once

#include <cstdint>

#include "Src/msg/GeneralJsonTransportMsg.h"

namespace RWSdk {

// Base of the requests that the server manager routes to the DMS module of a
// device: by the channel id (looked up in the organisation data) or, when it
// is empty, by the device id. The server manager writes the id of the DMS
// server that serves the device into the server id before it forwards.
class ServerBaseMsg : public GeneralJsonTransportMsg {
public:
    char m_szServerId[32] = {};
    char m_szChannelId[64] = {};
    char m_szDeviceId[64] = {};

protected:
    explicit ServerBaseMsg(int typeId) : GeneralJsonTransportMsg(typeId) {}
};

// A PTZ command that another user's PTZ lock can refuse: the DMS module then
// names the lock holder.
class PtzLockUserInfoMsg : public ServerBaseMsg {
public:
    char m_szLockUser[64] = {};
    int32_t m_nLockLevel = 0;

protected:
    explicit PtzLockUserInfoMsg(int typeId) : ServerBaseMsg(typeId) {}
};

}  // namespace RWSdk
