#pragma once

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "client/data/DeviceInfo/CDeviceStatusCache.h"
#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "client/data/DeviceInfo/StatusNotice.h"
#include "client/data/ToolKit/XMLLinkResource.h"

namespace GXM {

// The status rules of the device information component: media and talk
// sessions, channel activity and device states kept from the servers'
// notices, and the listeners told of every change. OnStatusNotify runs on
// the worker thread; the caches are read from any thread. Locks nest only
// as session, then activity or device state, then listeners.
class CDeviceStatus {
public:
    explicit CDeviceStatus(CDeviceStatusCache& cache) : m_cache(cache) {}

    void SetGroupParser(DGP::DGroupParser* parser) { m_pParser = parser; }
    // DeviceInfoResult::kMissing for none (or, on removal, not registered).
    int AddListener(IDeviceInfoListener* listener);
    int RemoveListener(IDeviceInfoListener* listener);

    void OnStatusNotify(const StatusNotice& notice);
    // The activity update of a session notice; -1 for a channel without record.
    int UpdateActivity(const std::string& channelId, int type);
    void ClearStatus();

    size_t SessionCount() const;
    // The listeners to tell of a change, taken with no cache lock held. While
    // it lives a listener removed from another thread stays whole: removal
    // waits for the turn to end (the telling thread may remove one itself).
    class Turn {
    public:
        Turn(std::unique_lock<std::recursive_mutex> busy, std::vector<IDeviceInfoListener*> listeners)
            : m_busy(std::move(busy)), m_listeners(std::move(listeners))
        {
        }
        std::vector<IDeviceInfoListener*>::const_iterator begin() const { return m_listeners.begin(); }
        std::vector<IDeviceInfoListener*>::const_iterator end() const { return m_listeners.end(); }

    private:
        std::unique_lock<std::recursive_mutex> m_busy;
        std::vector<IDeviceInfoListener*> m_listeners;
    };
    Turn Listeners();
    // DeviceInfoResult::kMissing for no id or a source without linked resources.
    int GetLinkResource(const char* sourceId, std::list<std::string>& resources);
    // What a power-and-environment device coming online asks (the zone and
    // door queries of the organisation notices).
    void SetOnDeviceOnlined(std::function<void(const std::string&)> hook)
    {
        m_onDeviceOnlined = std::move(hook);
    }

private:
    void Notify(const std::string& id, int kind, int value);
    void OnDeviceStatus(const StatusNotice& n);
    void OnChannelStatus(const StatusNotice& n);
    void OnOpened(const StatusNotice& n, std::map<int, std::string>& sessions);
    void OnClosed(int sessionId, int type, std::map<int, std::string>& sessions, bool log);
    void OnVideoBroken(const StatusNotice& n);
    void OnTalkStarted(const StatusNotice& n);
    void OnTalkStopped(int sessionId);
    void OnTalkBroken(const StatusNotice& n);
    void ClearTalkBit(const std::string& id);
    void OnPecDeviceStatus(const StatusNotice& n);
    void OnDoorReport(const StatusNotice& n);
    void OnAlarmHostReport(const StatusNotice& n);
    void OnZoneAnswer(const StatusNotice& n);
    void OnDoorAnswer(const StatusNotice& n);
    void OnAlarmReport(const StatusNotice& n);
    void OnLinkResources(const StatusNotice& n);
    bool HasActiveAlarms(const std::string& channelId) const;

    CDeviceStatusCache& m_cache;
    DGP::DGroupParser* m_pParser = nullptr;
    mutable std::mutex m_sessionLock;
    std::map<int, std::string> m_videoSessions;
    std::map<int, std::string> m_playbackSessions;
    std::map<int, std::string> m_talkSessions;
    std::map<std::string, std::set<int>> m_activeAlarms;  // worker thread only
    std::mutex m_linkLock;
    std::map<std::string, std::list<std::string>> m_links;
    RWSdkToolKit::XMLLinkResource m_linkReader;
    std::function<void(const std::string&)> m_onDeviceOnlined;
    std::mutex m_listenerLock;
    std::vector<IDeviceInfoListener*> m_listeners;
    // Held while the listeners are told (Turn); taken before the list's lock.
    std::recursive_mutex m_tellingLock;
};

}  // namespace GXM
