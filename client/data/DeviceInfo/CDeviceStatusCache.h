#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace GXM {

// What a channel is doing: its state bits and how many live and playback
// requests hold it open.
struct ChannelActivity {
    int32_t m_nState = 0;
    int32_t m_nLiveCount = 0;
    int32_t m_nPlaybackCount = 0;
    int32_t m_nReserved = 0;
};

// The device information component's caches of channel activity and device
// state, each behind its own lock; filled from the servers' notices and read
// from any thread. Never hold one lock while taking the other.
class CDeviceStatusCache {
public:
    // -1 when the channel has no record.
    int GetChannelState(const std::string& channelId, int& state) const;
    void SetChannelActivity(const std::string& channelId, const ChannelActivity& activity);
    bool GetChannelActivity(const std::string& channelId, ChannelActivity& activity) const;
    void EraseChannel(const std::string& channelId);
    // Removes the records of every channel of a device: ids that start with
    // the device code and "$", never ids that merely contain it.
    int EraseDeviceChannels(const std::string& devCode);

    bool GetDeviceState(const std::string& id, int& state) const;
    void SetDeviceState(const std::string& id, int state);
    void EraseDeviceState(const std::string& id);

    void Clear();

private:
    mutable std::mutex m_activityLock;
    std::map<std::string, ChannelActivity> m_activity;
    mutable std::mutex m_deviceLock;
    std::map<std::string, int> m_deviceState;
};

}  // namespace GXM
