/*
 * Turns incoming status notices into cache updates, session records and calls to listeners.
 * OnStatusNotify picks a handler by the notice's type; the handler changes the cache or one of
 * three maps from session id to channel or device id, and mostly ends in Notify. One lock guards
 * the session maps and another the listener list. A third, recursive lock is held while listeners
 * are being told, so that RemoveListener can wait for a running turn.
 */
#include "client/data/DeviceInfo/CDeviceStatus.h"

#include <algorithm>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kDeviceStatusModule = "DeviceInfo";

// Ids of session requests end at the first "#" and hold at most 63 characters.
std::string SessionId(const std::string& id)
{
    // Without a "#" find returns npos, the largest size_t, so the minimum falls to 63. An id such
    // as "a$1#7" becomes "a$1".
    return id.substr(0, std::min<size_t>(id.find('#'), 63));
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

int CDeviceStatus::AddListener(IDeviceInfoListener* listener)
{
    if (!listener)
        return DeviceInfoResult::kMissing;
    std::lock_guard<std::mutex> guard(m_listenerLock);
    // Duplicates are not filtered: a listener added twice is told twice and must be removed twice.
    m_listeners.push_back(listener);
    return 0;
}

int CDeviceStatus::RemoveListener(IDeviceInfoListener* listener)
{
    {
        // This lock must be released before the telling lock is taken. Listeners() takes them in
        // the opposite order, and holding both here could deadlock.
        std::lock_guard<std::mutex> guard(m_listenerLock);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (!listener || it == m_listeners.end())
            return DeviceInfoResult::kMissing;
        m_listeners.erase(it);
    }
    // A turn that took the listener before it left may be telling it now: the
    // caller frees it once this returns.
    std::lock_guard<std::recursive_mutex> telling(m_tellingLock);
    return 0;
}

// Returns the held telling lock together with a copy of the list. In a range-for the returned Turn
// lives until the loop ends, so other threads' turns wait that long. Listeners are called from the
// copy without the list's lock, so they may add or remove listeners meanwhile.
CDeviceStatus::Turn CDeviceStatus::Listeners()
{
    std::unique_lock<std::recursive_mutex> telling(m_tellingLock);
    std::vector<IDeviceInfoListener*> listeners;
    {
        std::lock_guard<std::mutex> guard(m_listenerLock);
        listeners = m_listeners;
    }
    return Turn(std::move(telling), std::move(listeners));
}

size_t CDeviceStatus::SessionCount() const
{
    std::lock_guard<std::mutex> guard(m_sessionLock);
    return m_videoSessions.size() + m_playbackSessions.size() + m_talkSessions.size();
}

int CDeviceStatus::UpdateActivity(const std::string& channelId, int type)
{
    return m_cache.UpdateActivity(channelId, type);
}

void CDeviceStatus::Notify(const std::string& id, int kind, int value)
{
    int status = 0;
    // A status of 2 from the parser overrides the value the handler passed: Notify(id, 1, 1)
    // reaches listeners as 2 for such an id.
    if (!id.empty() && m_pParser && m_pParser->GetDeviceStatus(id.c_str(), &status) == 0 && status == 2)
        value = 2;
    for (IDeviceInfoListener* l : Listeners())
        l->OnStatusChange(id, kind, value);
}

void CDeviceStatus::OnStatusNotify(const StatusNotice& n)
{
    // Types 556 and 557 are handled before the result test, so their handlers see failed answers
    // too. Every other notice with a non-zero result is dropped.
    if (n.m_nType == 556) {
        OnZoneAnswer(n);
        return;
    }
    if (n.m_nType == 557) {
        OnDoorAnswer(n);
        return;
    }
    if (n.m_nResult != 0)
        return;
    switch (n.m_nType) {
        case 238:
            OnDeviceStatus(n);
            break;
        case 240:
            OnChannelStatus(n);
            break;
        case 102:
        case 704:
            // The no-track flag counts for type 102 only; a 704 notice is recorded either way.
            if (n.m_nType == 102 && n.m_bNoTrack)
                break;
            OnOpened(n, m_videoSessions);
            break;
        case 304:
        case 305:
            OnOpened(n, m_playbackSessions);
            break;
        case 103:
        case 705:
            OnClosed(n.m_nSessionId, n.m_nType, m_videoSessions, true);
            break;
        case 106:
            OnVideoBroken(n);
            break;
        case 306:
            OnClosed(n.m_nSessionId, 306, m_playbackSessions, false);
            break;
        case 316:
            // This type identifies its session by the sequence number, not by m_nSessionId.
            OnClosed(n.m_nSequence, 316, m_playbackSessions, false);
            break;
        case 402:
            OnTalkStarted(n);
            break;
        case 403:
            if (n.m_nTalkKind != 2)
                OnTalkStopped(n.m_nSessionId);
            break;
        case 406:
            OnTalkBroken(n);
            break;
        case 83:
            // One notice type closes sessions of three kinds, each as its own close notice would:
            // kind 1 as type 103 but without the log lines, kind 2 as 306, and kind 3 as the end
            // of a talk.
            if (n.m_nSessionKind == 1)
                OnClosed(n.m_nSessionId, 103, m_videoSessions, false);
            else if (n.m_nSessionKind == 2)
                OnClosed(n.m_nSessionId, 306, m_playbackSessions, false);
            else if (n.m_nSessionKind == 3)
                OnTalkStopped(n.m_nSessionId);
            break;
        case 563:
            OnPecDeviceStatus(n);
            break;
        case 564:
            OnAlarmHostReport(n);
            break;
        case 565:
            OnDoorReport(n);
            break;
        case 459:
            OnAlarmReport(n);
            break;
        case 567:
        case 568:
        case 569:
            OnLinkResources(n);
            break;
        case 27:
            if (n.m_nChangeKind == 4) {
                for (IDeviceInfoListener* l : Listeners())
                    l->OnUserDelete(27);
            }
            break;
        default:
            break;
    }
}

// A device that goes offline takes its channels' records and sessions with
// it: ids that start with the device code and "$", not ids that contain it.
void CDeviceStatus::OnDeviceStatus(const StatusNotice& n)
{
    if (n.m_strId.empty())
        return;
    // Every status other than 1 counts as offline.
    if (n.m_nStatus != 1) {
        // The "$" keeps codes with a common start apart: for device "12" the prefix "12$" matches
        // "12$1" but not "123$1".
        std::string prefix = n.m_strId + "$";
        m_cache.EraseDeviceChannels(n.m_strId);
        {
            // The block frees the session lock before any listener is called.
            std::lock_guard<std::mutex> guard(m_sessionLock);
            for (auto* sessions : {&m_videoSessions, &m_playbackSessions, &m_talkSessions}) {
                for (auto it = sessions->begin(); it != sessions->end();)
                    it = StartsWith(it->second, prefix) ? sessions->erase(it) : std::next(it);
            }
        }
        m_cache.EraseFirstDeviceStateWithPrefix(prefix);
    }
    // Listeners hear of a notice from source 2 twice, first through this call and then through
    // Notify.
    if (n.m_nSource == 2) {
        for (IDeviceInfoListener* l : Listeners())
            l->OnStatusChangeFromPCS(n.m_strId, 1, n.m_nStatus);
    }
    Notify(n.m_strId, 1, n.m_nStatus);
}

void CDeviceStatus::OnChannelStatus(const StatusNotice& n)
{
    int bits = 0;
    // When the cache answers false nobody is told. Otherwise listeners get the bits it handed
    // back, not the status in the notice.
    if (!m_cache.SetChannelOnline(n.m_strId, n.m_nStatus == 1, bits))
        return;
    Notify(n.m_strId, 2, bits);
}

void CDeviceStatus::OnOpened(const StatusNotice& n, std::map<int, std::string>& sessions)
{
    std::string id = SessionId(n.m_strId);
    {
        std::lock_guard<std::mutex> guard(m_sessionLock);
        // A session id that is used again replaces the earlier entry.
        sessions[n.m_nSessionId] = id;
    }
    if (n.m_nType == 102 || n.m_nType == 704)
        WBL_LOG(kDeviceStatusModule, wbl::DPrintLog::LEVEL_INFO,
                "---------------------RwsSdk_OpenVideo, return : sessionid = %d ", n.m_nSessionId);
    m_cache.UpdateActivity(id, n.m_nType);
    Notify(id, 2, 0);
}

void CDeviceStatus::OnClosed(int sessionId, int type, std::map<int, std::string>& sessions, bool log)
{
    if (log)
        WBL_LOG(kDeviceStatusModule, wbl::DPrintLog::LEVEL_INFO,
                "---------------------RwsSdk_CloseVideo, return : sessionid = %d ", sessionId);
    std::string id;
    {
        std::lock_guard<std::mutex> guard(m_sessionLock);
        auto it = sessions.find(sessionId);
        if (it == sessions.end()) {
            if (log)
                WBL_LOG(kDeviceStatusModule, wbl::DPrintLog::LEVEL_INFO,
                        "---------------------RwsSdk_CloseVideo, NOT FIND session : sessionid = %d ",
                        sessionId);
            return;
        }
        // The id is copied because erasing the entry destroys it, and Notify needs it after the
        // lock is released.
        id = it->second;
        // The entry goes only if the cache accepts the update; a negative answer keeps it, though
        // listeners are still told.
        if (m_cache.UpdateActivity(id, type) >= 0)
            sessions.erase(it);
    }
    Notify(id, 2, 0);
}

// The notice names a channel, not a session, so every video session on that id is ended, with one
// cache update for each but a single notification at the end.
void CDeviceStatus::OnVideoBroken(const StatusNotice& n)
{
    bool removed = false;
    {
        std::lock_guard<std::mutex> guard(m_sessionLock);
        for (auto it = m_videoSessions.begin(); it != m_videoSessions.end();) {
            if (it->second == n.m_strId && m_cache.UpdateActivity(it->second, 106) >= 0) {
                it = m_videoSessions.erase(it);
                removed = true;
            } else {
                ++it;
            }
        }
    }
    if (removed)
        Notify(n.m_strId, 2, 0);
}

void CDeviceStatus::OnTalkStarted(const StatusNotice& n)
{
    if (n.m_nTalkKind == 2)
        return;
    std::string id = SessionId(n.m_strId);
    {
        std::lock_guard<std::mutex> guard(m_sessionLock);
        // Talk sessions are kept under the id whose device state gets the bit, so the stop and
        // break handlers can find it again.
        m_talkSessions[n.m_nSessionId] = id;
    }
    m_cache.AddDeviceBits(id, 0x04);
    Notify(id, 1, 1);
}

void CDeviceStatus::OnTalkStopped(int sessionId)
{
    std::string id;
    {
        std::lock_guard<std::mutex> guard(m_sessionLock);
        auto it = m_talkSessions.find(sessionId);
        if (it == m_talkSessions.end())
            return;
        id = it->second;
        m_talkSessions.erase(it);
        int state = 0;
        // With no cached state for the device the session is still forgotten, but no bit is
        // cleared and no listener is told.
        if (!m_cache.GetDeviceState(id, state))
            return;
        m_cache.ClearTalkBit(id);
    }
    Notify(id, 1, 1);
}

void CDeviceStatus::OnTalkBroken(const StatusNotice& n)
{
    if (n.m_nTalkKind == 2)
        return;
    std::lock_guard<std::mutex> guard(m_sessionLock);
    for (auto it = m_talkSessions.begin(); it != m_talkSessions.end();) {
        if (it->second != n.m_strId) {
            ++it;
            continue;
        }
        m_cache.ClearTalkBit(it->second);
        // The copy must be made before the erase, which destroys the string that the listeners are
        // about to receive.
        std::string target = it->second;
        it = m_talkSessions.erase(it);
        // Each ended session is reported separately and directly, so the parser's status 2 does
        // not replace the value 1 as it would in Notify.
        for (IDeviceInfoListener* l : Listeners())
            l->OnStatusChange(target, 1, 1);
    }
}

// Empties the cache and the session maps without telling listeners. Close notices that arrive
// later for these sessions find no entry and are ignored.
void CDeviceStatus::ClearStatus()
{
    m_cache.Clear();
    std::lock_guard<std::mutex> guard(m_sessionLock);
    m_videoSessions.clear();
    m_playbackSessions.clear();
    m_talkSessions.clear();
}

}  // namespace GXM
