#include "client/data/DeviceInfo/CDeviceStatusCache.h"

namespace GXM {

int CDeviceStatusCache::GetChannelState(const std::string& channelId, int& state) const
{
    std::lock_guard<std::mutex> guard(m_activityLock);
    auto it = m_activity.find(channelId);
    if (it == m_activity.end())
        return -1;
    state = it->second.m_nState;
    return 0;
}

void CDeviceStatusCache::SetChannelActivity(const std::string& channelId, const ChannelActivity& activity)
{
    std::lock_guard<std::mutex> guard(m_activityLock);
    m_activity[channelId] = activity;
}

bool CDeviceStatusCache::GetChannelActivity(const std::string& channelId, ChannelActivity& activity) const
{
    std::lock_guard<std::mutex> guard(m_activityLock);
    auto it = m_activity.find(channelId);
    if (it == m_activity.end())
        return false;
    activity = it->second;
    return true;
}

void CDeviceStatusCache::EraseChannel(const std::string& channelId)
{
    std::lock_guard<std::mutex> guard(m_activityLock);
    m_activity.erase(channelId);
}

int CDeviceStatusCache::EraseDeviceChannels(const std::string& devCode)
{
    std::string prefix = devCode + "$";
    std::lock_guard<std::mutex> guard(m_activityLock);
    int erased = 0;
    // The ids of one device are adjacent in text order, from the prefix on.
    for (auto it = m_activity.lower_bound(prefix);
         it != m_activity.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
        it = m_activity.erase(it);
        ++erased;
    }
    return erased;
}

int CDeviceStatusCache::UpdateActivity(const std::string& channelId, int type)
{
    std::lock_guard<std::mutex> guard(m_activityLock);
    auto it = m_activity.find(channelId);
    bool exists = it != m_activity.end();
    switch (type) {
        case 102:
        case 704: {
            int bit = type == 102 ? 0x02 : 0x20;
            if (!exists) {
                m_activity[channelId] = {bit, 1, 0, 0};
                return 1;
            }
            it->second.m_nState |= bit;
            return ++it->second.m_nLiveCount;
        }
        case 103:
        case 705: {
            if (!exists)
                return -1;
            if (--it->second.m_nLiveCount <= 0) {
                it->second.m_nState &= ~(type == 103 ? 0x02 : 0x20);
                it->second.m_nLiveCount = 0;
            }
            return it->second.m_nLiveCount;
        }
        case 106:
            if (!exists)
                return -1;
            if (it->second.m_nLiveCount > 0) {
                it->second.m_nState &= ~0x02;
                it->second.m_nLiveCount = 0;
            }
            return it->second.m_nLiveCount;
        case 304:
        case 305:
            if (!exists) {
                m_activity[channelId] = {0x04, 0, 1, 0};
                return 1;
            }
            it->second.m_nState |= 0x04;
            return ++it->second.m_nPlaybackCount;
        case 306:
            if (!exists)
                return -1;
            if (--it->second.m_nPlaybackCount <= 0) {
                it->second.m_nState &= ~0x04;
                it->second.m_nPlaybackCount = 0;
            }
            return it->second.m_nPlaybackCount;
        case 316:
            if (!exists)
                return -1;
            if (it->second.m_nPlaybackCount > 0) {
                it->second.m_nState &= ~0x04;
                it->second.m_nPlaybackCount = 0;
            }
            return it->second.m_nPlaybackCount;
        default:
            return -1;
    }
}

bool CDeviceStatusCache::SetChannelOnline(const std::string& channelId, bool online, int& bits)
{
    std::lock_guard<std::mutex> guard(m_activityLock);
    ChannelActivity& record = m_activity[channelId];
    int before = record.m_nState;
    if (online)
        record.m_nState &= ~0x08;
    else
        record.m_nState |= 0x08;
    bits = record.m_nState;
    return bits != before;
}

void CDeviceStatusCache::AddDeviceBits(const std::string& id, int bits)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_deviceState[id] |= bits;
}

void CDeviceStatusCache::ClearTalkBit(const std::string& id)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    auto it = m_deviceState.find(id);
    if (it == m_deviceState.end())
        return;
    if (it->second == 0x04)
        m_deviceState.erase(it);
    else
        it->second &= ~0x04;
}

void CDeviceStatusCache::EraseFirstDeviceStateWithPrefix(const std::string& prefix)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    auto it = m_deviceState.lower_bound(prefix);
    if (it != m_deviceState.end() && it->first.compare(0, prefix.size(), prefix) == 0)
        m_deviceState.erase(it);
}

bool CDeviceStatusCache::GetDeviceState(const std::string& id, int& state) const
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    auto it = m_deviceState.find(id);
    if (it == m_deviceState.end())
        return false;
    state = it->second;
    return true;
}

void CDeviceStatusCache::SetDeviceState(const std::string& id, int state)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_deviceState[id] = state;
}

void CDeviceStatusCache::EraseDeviceState(const std::string& id)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_deviceState.erase(id);
}

void CDeviceStatusCache::AddPendingOnline(const std::string& devId)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_pendingOnline.insert(devId);
}

bool CDeviceStatusCache::IsPendingOnline(const std::string& devId) const
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    return m_pendingOnline.count(devId) > 0;
}

void CDeviceStatusCache::RemovePendingOnline(const std::string& devId)
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_pendingOnline.erase(devId);
}

std::set<std::string> CDeviceStatusCache::TakePendingOnline()
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    std::set<std::string> ids;
    ids.swap(m_pendingOnline);
    return ids;
}

size_t CDeviceStatusCache::PendingOnlineCount() const
{
    std::lock_guard<std::mutex> guard(m_deviceLock);
    return m_pendingOnline.size();
}

void CDeviceStatusCache::Clear()
{
    {
        std::lock_guard<std::mutex> guard(m_activityLock);
        m_activity.clear();
    }
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_deviceState.clear();
    m_pendingOnline.clear();
}

}  // namespace GXM
