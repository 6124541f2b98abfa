#pragma once

#include <cstdint>

#include "client/data/GXMRecords.h"

namespace GXM {

// What the tree readers ask the device information component: the states it
// keeps from the servers' notices and the user's rights.
class IDeviceStateSource {
public:
    virtual ~IDeviceStateSource() = default;
    // 0 with the device's state bits, or -1 when it keeps none.
    virtual int GetDeviceState(const char* devId, int& state) = 0;
    // The channel's state bits, 0 when it keeps none.
    virtual int GetChannelState(const char* channelId) = 0;
    virtual bool IsRight(const char* channelId, int32_t right, int unitType) = 0;
    // 0 with the client record of the channel's device, or -1.
    virtual int GetChnlDeviceInfo(const char* channelId, DeviceInfo& info) = 0;
    // 0 with the client record of a camera, or -1.
    virtual int GetChannelInfo(const char* channelId, EncChannelInfo& info) = 0;
};

}  // namespace GXM
