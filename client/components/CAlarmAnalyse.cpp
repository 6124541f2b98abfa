/*
 * Receives alarm messages from the SDK and works through them on one thread of its own.
 * AlarmCallback copies each known message and PushRWSdkMsg queues it; heartbeat takes one at a
 * time, lets Handle pass it to its handler or to the listeners, and then requests at most one more
 * scheme file. The stores, the queue and the listener list share m_mutex, which is held while a
 * message is handled. Init registers the callbacks and starts the thread; UnInit undoes this in
 * reverse and empties the stores.
 */
#include "client/components/CAlarmAnalyse.h"

#include <algorithm>
#include <mutex>

#include <cstring>

#include "Src/IRWSDKAlarm.h"
#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "client/components/IAlarmListener.h"
#include "client/components/XMLAlarmParser.h"
#include "client/data/DeviceInfo/IInitCallback.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kAlarmAnalyseMod[] = "";
// 2 MiB, the size WriteScheme tries first.
const size_t kAlarmAnalyseFirstBuffer = 2097152;

// Null when the message is not of class T, which makes AlarmCallback ignore it.
template <class T>
RWSDKCBMessage* CopyAs(RWSDKCBMessage* p)
{
    T* typed = dynamic_cast<T*>(p);
    return typed ? new T(*typed) : nullptr;
}

// The servers' alarm notices, which come in floods: the only messages a full queue drops.
// Answers to this client's own requests and state notices always go in, so a
// query asked during a flood is answered.
bool DroppedWhenFull(int typeId)
{
    return typeId == RWSDK_CMD_ADS_REPORT_ALARM || typeId == RWSDK_CMD_ADS_PECCANCY_ALARM ||
           typeId == RWSDK_CMD_PIC_RW_ALARM;
}

// Copies a message by its type id, or gives null for types that are not queued. The class is
// checked here once, which is what lets Handle use static_cast on queued messages.
RWSDKCBMessage* CopyMessage(RWSDKCBMessage* p)
{
    switch (p->m_nTypeId) {
        case RWSDK_CMD_GET_SCHEME_LIST:
            return CopyAs<GetSchemeListMsg>(p);
        case RWSDK_CMD_GET_SCHEME_FILE:
            return CopyAs<GetSchemeFileMsg>(p);
        case RWSDK_CMD_SAVE_SCHEME_FILE:
            return CopyAs<SaveSchemeFileMsg>(p);
        case RWSDK_CMD_DEL_SCHEME_FILE:
            return CopyAs<DelSchemeFileMsg>(p);
        case RWSDK_CMD_TIME_TEMPLATE:
            return CopyAs<TimeTemplateMsg>(p);
        case RWSDK_CMD_ADS_COMM_STATUS:
            return CopyAs<ADSCommStatusMsg>(p);
        case RWSDK_CMD_ADS_REPORT_ALARM:
            return CopyAs<ADSReportAlarmMsg>(p);
        case RWSDK_CMD_SET_ALARM_ENABLE:
            return CopyAs<SetAlarmEnableMsg>(p);
        case RWSDK_CMD_QUERY_ALARM:
            return CopyAs<QueryAlarmMsg>(p);
        case RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE:
            // Only the base fields are copied for this notice.
            return new RWSDKCBMessage(p->m_nTypeId, p->m_nKind, p->m_nSequence, p->m_nResult);
        case RWSDK_CMD_CONFIRM_ALARM:
            return CopyAs<ConfirmAlarmMsg>(p);
        case RWSDK_CMD_CMS_ALARM_NOTIFY:
            return CopyAs<CMSAlarmNotifyMsg>(p);
        case RWSDK_CMD_QUERY_IVSB_ALARM_PIC:
            return CopyAs<QueryIvsbAlarmPicMsg>(p);
        case RWSDK_CMD_ADS_PECCANCY_ALARM:
            return CopyAs<ADSPeccancyAlarmMsg>(p);
        case RWSDK_CMD_PIC_RW_ALARM:
            return CopyAs<PicRwAlarmMsg>(p);
        default:
            return nullptr;
    }
}
}  // namespace

#define ALARM_LOG(level, ...) WBL_LOG(kAlarmAnalyseMod, level, __VA_ARGS__)

// The default pause waits on m_stopped, so UnInit cuts it short instead of sitting it out.
CAlarmAnalyse::CAlarmAnalyse() : m_backOff([this](int ms) { m_stopped.Wait(ms); }) {}

CAlarmAnalyse::~CAlarmAnalyse()
{
    UnInit();
}

int CAlarmAnalyse::SetInitCallback(IInitCallback* callback)
{
    m_pInitCallback = callback;
    return 0;
}

int CAlarmAnalyse::Init(IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo)
{
    if (!entity)
        return -1;
    auto* alarm = dynamic_cast<IRWSDKAlarm*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_ALARM));
    if (!alarm)
        return -1;
    // Removing first keeps a repeated Init from registering the callback twice and receiving each
    // message twice.
    alarm->DelCallbackInfo(&CAlarmAnalyse::AlarmCallback, this);
    alarm->AddCallbackInfo(&CAlarmAnalyse::AlarmCallback, this);
    // Without a checkpoint facade there are no picture alarms to miss.
    IRWSDKFuncBase* bay = entity->GetFuncMdl(RWSDK_FUNC_MDL_BAY);
    if (bay) {
        bay->DelCallbackInfo(&CAlarmAnalyse::AlarmCallback, this);
        bay->AddCallbackInfo(&CAlarmAnalyse::AlarmCallback, this);
    }
    {
        wbl::DMutexGuard guard(m_mutex);
        m_pEntity = entity;
        m_pAlarm = alarm;
        m_pBay = bay;
        m_pDeviceInfo = deviceInfo;
        FillTypeKinds();
    }
    // A repeated Init leaves the running thread alone. The stop flag and event are reset before
    // the start, or the new thread would end at once after an earlier UnInit.
    if (!m_thread.IsStarted()) {
        m_bStop = false;
        m_stopped.Reset();
        m_thread.Start([this] { Run(); }, "AlarmAnalyse");
    }
    return 0;
}

// Shuts down in a fixed order: no new messages, then no worker, then no data. Listeners must be
// added again after a later Init.
int CAlarmAnalyse::UnInit()
{
    IRWSDKAlarm* alarm = nullptr;
    IRWSDKFuncBase* bay = nullptr;
    {
        // The pointers are copied out so that the callbacks are removed with the mutex free; a
        // callback in progress needs that mutex to queue its message.
        wbl::DMutexGuard guard(m_mutex);
        alarm = m_pAlarm;
        bay = m_pBay;
    }
    if (alarm)
        alarm->DelCallbackInfo(&CAlarmAnalyse::AlarmCallback, this);
    if (bay)
        bay->DelCallbackInfo(&CAlarmAnalyse::AlarmCallback, this);
    m_bStop = true;
    // m_stopped ends a back-off pause and m_queued ends the idle wait, so the thread sees m_bStop
    // without delay.
    m_stopped.Set();
    m_queued.Set();
    // A thread cannot join itself, as would happen if OnInitCallback led here. The join comes
    // before the lock because the worker needs the mutex to finish its current message.
    if (!m_thread.IsCurrent())
        m_thread.Join();
    wbl::DMutexGuard guard(m_mutex);
    m_pEntity = nullptr;
    m_pAlarm = nullptr;
    m_pBay = nullptr;
    m_pDeviceInfo = nullptr;
    m_listListener.clear();
    m_listAlarmMsg.clear();
    ClearStores();
    m_mapTypeKind.clear();
    return 0;
}

int CAlarmAnalyse::Stop()
{
    UnInit();
    return 0;
}

// The caller must hold m_mutex.
void CAlarmAnalyse::ClearStores()
{
    m_mapScheme.clear();
    m_mapSchemeInfo.clear();
    m_mapTimeTemplate.clear();
    m_mapAlarmConfig.clear();
}

int CAlarmAnalyse::AddListener(IAlarmListener* listener)
{
    if (!listener)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    // A listener is listed once however often it is added, so it gets each message once and one
    // RemoveListener is enough.
    if (std::find(m_listListener.begin(), m_listListener.end(), listener) == m_listListener.end())
        m_listListener.push_back(listener);
    return 0;
}

int CAlarmAnalyse::RemoveListener(IAlarmListener* listener)
{
    if (!listener)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    auto it = std::find(m_listListener.begin(), m_listListener.end(), listener);
    if (it != m_listListener.end())
        m_listListener.erase(it);
    return 0;
}

int CAlarmAnalyse::SetAnalyseEnable(int enable)
{
    m_bAnalyse = enable;
    return 0;
}

// Drops the known time templates and asks for them again. GetTimeTemplates returns -1 until new
// ones are stored.
int CAlarmAnalyse::InitAlarmScheme()
{
    IRWSDKAlarm* alarm;
    {
        wbl::DMutexGuard guard(m_mutex);
        alarm = m_pAlarm;
        if (!alarm)
            return -1;
        m_mapTimeTemplate.clear();
    }
    // Asked after the lock is released, through the pointer copied under it.
    alarm->QueryTimeTemplate(0);
    return 0;
}

int CAlarmAnalyse::GetTimeTemplates(std::map<int, AlarmSchemeItem>& out)
{
    wbl::DMutexGuard guard(m_mutex);
    if (m_mapTimeTemplate.empty())
        return -1;
    // Entries are merged into out: equal keys are overwritten and others the caller had stay.
    for (const auto& t : m_mapTimeTemplate)
        out[t.first] = t.second;
    return 0;
}

int CAlarmAnalyse::GetAlarmSchemeList(std::map<std::string, AlarmSchemeInfo>& out)
{
    wbl::DMutexGuard guard(m_mutex);
    if (m_mapSchemeInfo.empty())
        return -1;
    for (const auto& s : m_mapSchemeInfo)
        out[s.first] = s.second;
    return 0;
}

// Searches the loaded schemes by the name in their first metadata element, and returns a copy that
// stays valid after the lock is released.
int CAlarmAnalyse::GetAlarmConfigBySchemeName(const char* name, AlarmConfigData& out)
{
    if (!name)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    for (const auto& s : m_mapScheme) {
        const AlarmMetadata* meta = FirstMetadata(s.first);
        if (!meta || meta->schemeName != name)
            continue;
        // The first scheme of that name decides: without a configuration the result is -1 and the
        // search does not go on.
        auto config = m_mapAlarmConfig.find(s.first);
        if (config == m_mapAlarmConfig.end())
            return -1;
        out = *config->second;
        return 0;
    }
    return -1;
}

int CAlarmAnalyse::QueryIvsbAlarmPic(int operation, const char* text, const char* remotePath,
                                     const char* localPath)
{
    // Read once into a local, so the pointer tested is the pointer called.
    IRWSDKAlarm* alarm = m_pAlarm;
    return alarm ? alarm->QueryIvsbAlarmPic(operation, text, remotePath, localPath) : -1;
}

int CAlarmAnalyse::QueryAlarm(const AlarmQueryCondition* condition, int firstNo, int count,
                              const char* planName)
{
    IRWSDKAlarm* alarm = m_pAlarm;
    return alarm ? alarm->QueryAlarm(condition, firstNo, count, planName) : -1;
}

int CAlarmAnalyse::ConfirmAlarm(const AlarmConfirmInfo* info)
{
    IRWSDKAlarm* alarm = m_pAlarm;
    return alarm ? alarm->ConfirmAlarm(info) : -1;
}

// Runs on the SDK's thread, so it only copies and queues. A type that is not handled here returns
// 0, not an error.
int CAlarmAnalyse::AlarmCallback(int, RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user)
        return -1;
    RWSDKCBMessage* copy = CopyMessage(msg);
    if (!copy)
        return 0;
    return static_cast<CAlarmAnalyse*>(user)->PushRWSdkMsg(copy);
}

// Takes over the copy. The result is 0 even when the message is dropped, so the SDK cannot tell
// the difference.
int CAlarmAnalyse::PushRWSdkMsg(RWSDKCBMessage* copy)
{
    // Holds the copy from the first line on, so a dropped message is released on return yet can
    // still be named in the log line.
    MsgPtr owned(copy);
    wbl::DMutexGuard guard(m_mutex);
    // The newcomer is dropped and the older messages stay. Other types still go in at the limit,
    // so the queue can grow past QUEUE_LIMIT.
    if (m_listAlarmMsg.size() >= QUEUE_LIMIT && DroppedWhenFull(copy->m_nTypeId)) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "m_listAlarmMsg.size(%d) too much and deleted new msg: %d",
                  static_cast<int>(m_listAlarmMsg.size()), copy->m_nTypeId);
        return 0;
    }
    m_listAlarmMsg.push_back(owned);
    m_queued.Set();
    return 0;
}

// An empty function turns the pause off. heartbeat copies the function before calling it, so
// replacing it during a pause is allowed.
void CAlarmAnalyse::SetBackOff(std::function<void(int ms)> pause)
{
    wbl::DMutexGuard guard(m_mutex);
    m_backOff = std::move(pause);
}

size_t CAlarmAnalyse::QueuedCount()
{
    wbl::DMutexGuard guard(m_mutex);
    return m_listAlarmMsg.size();
}

void CAlarmAnalyse::Run()
{
    // A queued message wakes the thread; an idle one looks again each second.
    while (!m_bStop) {
        // After a handled message the loop goes straight on, so a backlog is worked off without
        // waiting.
        if (heartbeat() == 0)
            m_queued.Wait(1000);
    }
}

// Handles at most one message and returns 1, or 0 when there was none.
int CAlarmAnalyse::heartbeat()
{
    std::vector<int> results;
    IInitCallback* callback = nullptr;
    {
        std::unique_lock<wbl::DMutex> guard(m_mutex);
        if (m_listAlarmMsg.empty())
            return 0;
        if (m_listAlarmMsg.size() >= QUEUE_LIMIT) {
            // The flood's pause is taken with the lock free: the SDK's callback
            // thread, which every facade shares, must not wait on it to queue
            // (or drop) the next message.
            std::function<void(int)> pause = m_backOff;
            guard.unlock();
            if (pause)
                pause(BACK_OFF_MS);
            guard.lock();
            // Looked at again because UnInit may have emptied the list while the lock was free.
            if (m_listAlarmMsg.empty())
                return 0;
        }
        MsgPtr msg = m_listAlarmMsg.front();
        m_listAlarmMsg.pop_front();
        // Handlers and listeners run with m_mutex held. A listener must not wait for another
        // thread that calls into this class, as that thread would be waiting for the same mutex.
        Handle(msg.get());
        PaceFiles();
        // Takes the collected results and leaves the member empty, so each is reported once.
        results.swap(m_vecInitResults);
        callback = m_pInitCallback;
    }
    // Reported after the lock is released, so the init callback can call back into this class from
    // any thread.
    for (int result : results)
        if (callback)
            callback->OnInitCallback(MODULE_INIT_TYPE_ALARMCTRL, result);
    return 1;
}

// The casts rely on CopyMessage having checked the class for the same type id; a new case needs
// its counterpart there.
void CAlarmAnalyse::Handle(RWSDKCBMessage* msg)
{
    switch (msg->m_nTypeId) {
        case RWSDK_CMD_GET_SCHEME_LIST:
            OnSchemeList(static_cast<GetSchemeListMsg&>(*msg));
            break;
        case RWSDK_CMD_GET_SCHEME_FILE:
            OnSchemeFile(static_cast<GetSchemeFileMsg&>(*msg));
            break;
        case RWSDK_CMD_SAVE_SCHEME_FILE:
            OnSaveAnswer(static_cast<SaveSchemeFileMsg&>(*msg));
            break;
        case RWSDK_CMD_DEL_SCHEME_FILE:
            OnDeleteAnswer(static_cast<DelSchemeFileMsg&>(*msg));
            break;
        case RWSDK_CMD_TIME_TEMPLATE:
            OnTimeTemplates(static_cast<TimeTemplateMsg&>(*msg));
            break;
        case RWSDK_CMD_ADS_COMM_STATUS:
            OnAdsState(static_cast<ADSCommStatusMsg&>(*msg));
            break;
        case RWSDK_CMD_ADS_REPORT_ALARM:
            OnReport(static_cast<ADSReportAlarmMsg&>(*msg));
            break;
        case RWSDK_CMD_QUERY_ALARM:
            // Answers are passed on only between Init and UnInit, while the alarm module is set.
            // The message belongs to the queue's reference, so a listener that wants to keep it
            // needs its own.
            if (m_pAlarm)
                for (IAlarmListener* l : m_listListener)
                    l->OnQueryAlarm(static_cast<QueryAlarmMsg*>(msg));
            break;
        case RWSDK_CMD_CONFIRM_ALARM:
            if (m_pAlarm)
                for (IAlarmListener* l : m_listListener)
                    l->OnConfirmAlarm(static_cast<ConfirmAlarmMsg*>(msg));
            break;
        case RWSDK_CMD_CMS_ALARM_NOTIFY:
            OnCmsNotice(static_cast<CMSAlarmNotifyMsg&>(*msg));
            break;
        case RWSDK_CMD_QUERY_IVSB_ALARM_PIC:
            if (m_pAlarm)
                for (IAlarmListener* l : m_listListener)
                    l->OnQueryIvsbPicData(static_cast<QueryIvsbAlarmPicMsg*>(msg));
            break;
        case RWSDK_CMD_ADS_PECCANCY_ALARM:
            OnPeccancy(static_cast<ADSPeccancyAlarmMsg&>(*msg));
            break;
        case RWSDK_CMD_PIC_RW_ALARM:
            OnPictureAlarm(static_cast<PicRwAlarmMsg&>(*msg));
            break;
        default:
            break;
    }
}

// Spreads the scheme file requests out, one per handled message. With three listed schemes and
// index 0, the next three messages request one file each; after that the failed ids are retried in
// the same way. The caller must hold m_mutex.
void CAlarmAnalyse::PaceFiles()
{
    if (!m_mapSchemeInfo.empty() && m_nFileIndex < static_cast<int>(m_mapSchemeInfo.size())) {
        auto it = m_mapSchemeInfo.begin();
        // ListEntryRemoved can take the index below zero, and advancing by a negative count from
        // begin() is not allowed.
        std::advance(it, std::max(0, m_nFileIndex));
        if (m_pAlarm)
            m_pAlarm->GetSchemeFile(it->second.nDbId);
        ++m_nFileIndex;
        return;
    }
    if (!m_vecFailedSchemeId.empty()) {
        int dbId = m_vecFailedSchemeId.front();
        // Taken off the list before it is requested, so an id is retried once for each time it was
        // entered.
        m_vecFailedSchemeId.erase(m_vecFailedSchemeId.begin());
        if (m_pAlarm)
            m_pAlarm->GetSchemeFile(dbId);
    }
}

// Both ends of a range are included and no two ranges overlap, so their order does not matter.
// Type 20 gets kind 2, type 16 kind 1 and type 45 kind 4.
void CAlarmAnalyse::FillTypeKinds()
{
    m_mapTypeKind.clear();
    auto range = [this](int from, int to, int kind) {
        for (int t = from; t <= to; ++t)
            m_mapTypeKind[t] = kind;
    };
    range(1, 4, 2);
    range(13, 13, 2);
    range(17, 25, 2);
    range(300, 1000, 2);
    range(1800, 1835, 2);
    range(1850, 1868, 2);
    range(1880, 1905, 2);
    range(1908, 1910, 2);
    range(2000, 2400, 2);
    range(5, 12, 1);
    range(16, 16, 1);
    range(200, 216, 1);
    range(40, 70, 4);
    range(81, 89, 4);
}

int CAlarmAnalyse::KindOf(int alarmType) const
{
    auto it = m_mapTypeKind.find(alarmType);
    // 0 stands for a type outside the table, such as 14 or 30. Using find keeps the lookup from
    // adding entries.
    return it == m_mapTypeKind.end() ? 0 : it->second;
}

// Only notes the result, because handlers run under m_mutex; heartbeat makes the call once the
// lock is free. Without a callback nothing is stored.
void CAlarmAnalyse::InitCallback(int result)
{
    if (m_pInitCallback)
        m_vecInitResults.push_back(result);
}

// The pointer belongs to the stored scheme, so use it only while m_mutex is held and the scheme
// stays in the map.
const AlarmMetadata* CAlarmAnalyse::FirstMetadata(uint64_t schemeId) const
{
    auto it = m_mapScheme.find(schemeId);
    if (it == m_mapScheme.end() || it->second->metadata.empty())
        return nullptr;
    return it->second->metadata.front().get();
}

// Searches the requests backwards from database id to scheme id. 0 means no request has that id.
uint64_t CAlarmAnalyse::SchemeIdOfDbId(int dbId) const
{
    for (const auto& r : m_mapSchemeRequest) {
        if (r.second.second == dbId)
            return r.first;
    }
    return 0;
}

void CAlarmAnalyse::ListEntryRemoved(const std::string& name)
{
    // Later entries move down one place, so the index steps back with them. With index 3 and one
    // of the first three entries removed, index 2 is the entry that was next before. An unknown
    // name changes nothing.
    if (m_mapSchemeInfo.erase(name))
        --m_nFileIndex;
}

// Turns a scheme into text, with a second attempt when the first buffer does not suffice. text is
// changed only on success.
int CAlarmAnalyse::WriteScheme(AlarmSchemeData& scheme, std::string& text)
{
    XMLAlarmParser writer(&scheme);
    std::vector<char> buffer(kAlarmAnalyseFirstBuffer, '\0');
    size_t length = 0;
    int rc = writer.SaveToBuffer(buffer.data(), buffer.size(), length, AlarmSchemeData::MASK_ALL);
    if (rc != 0 || length == 0) {
        // A failure with a length is taken as a buffer that was too small, and a length of 0 as
        // nothing to write.
        if (length == 0)
            return -1;
        // One byte more than the reported length: after a failure with 3000000 the second buffer
        // has 3000001 bytes. There is no third attempt.
        buffer.assign(length + 1, '\0');
        size_t again = 0;
        if (writer.SaveToBuffer(buffer.data(), buffer.size(), again, AlarmSchemeData::MASK_ALL) != 0 ||
            again == 0)
            return -1;
        length = again;
    }
    text.assign(buffer.data(), length);
    return 0;
}

}  // namespace GXM
