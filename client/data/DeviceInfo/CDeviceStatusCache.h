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

    // The activity update of a session notice type (102, 103, 106, 304, 305,
    // 306, 316, 704, 705): the live or playback count after it, or -1 for a
    // channel without record.
    int UpdateActivity(const std::string& channelId, int type);
    // Sets or clears the offline bit 0x08 (the record created when absent);
    // true with the new bits when they changed.
    bool SetChannelOnline(const std::string& channelId, bool online, int& bits);

    // Runs f(record, existed) under the activity lock on the channel's
    // record; an absent one is offered as a new record, kept when f returns true.
    template <class F>
    void WithChannel(const std::string& channelId, F f)
    {
        std::lock_guard<std::mutex> guard(m_activityLock);
        auto it = m_activity.find(channelId);
        if (it != m_activity.end()) {
            f(it->second, true);
            return;
        }
        ChannelActivity fresh;
        if (f(fresh, false))
            m_activity[channelId] = fresh;
    }

    bool GetDeviceState(const std::string& id, int& state) const;
    // Sets bits in the entry (created with them).
    void AddDeviceBits(const std::string& id, int bits);
    // The talk bit 0x04 cleared; an entry that held only it goes.
    void ClearTalkBit(const std::string& id);
    // The first entry whose id starts with prefix goes.
    void EraseFirstDeviceStateWithPrefix(const std::string& prefix);
    void SetDeviceState(const std::string& id, int state);
    void EraseDeviceState(const std::string& id);

    void AddPendingOnline(const std::string& devId);
    bool IsPendingOnline(const std::string& devId) const;
    void RemovePendingOnline(const std::string& devId);
    // Every pending id, in text order; the set is left empty.
    std::set<std::string> TakePendingOnline();
    size_t PendingOnlineCount() const;

    void Clear();

private:
    mutable std::mutex m_activityLock;
    std::map<std::string, ChannelActivity> m_activity;
    mutable std::mutex m_deviceLock;
    std::map<std::string, int> m_deviceState;
    std::set<std::string> m_pendingOnline;  // under the device-state lock
};

}  // namespace GXM
