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

void CDeviceStatusCache::Clear()
{
    {
        std::lock_guard<std::mutex> guard(m_activityLock);
        m_activity.clear();
    }
    std::lock_guard<std::mutex> guard(m_deviceLock);
    m_deviceState.clear();
}

}  // namespace GXM
