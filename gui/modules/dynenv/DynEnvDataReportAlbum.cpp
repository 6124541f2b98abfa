/*
 * Copies sensor reports and link messages out of SDK callbacks into one queue, which a worker
 * thread empties one message per pass. Reports become rows with channel and department names and
 * go to the sort store; link messages update the map from channel to linked resources, or send a
 * further query whose answer returns through the same queue. m_mutexMsg guards the queue,
 * m_mutexLink the link map and m_mutexNames the department names, while m_mutexPass is held for
 * the working part of a pass so that a rebuild can shut the worker out.
 */
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"

#include <QVector>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <list>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPec.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/ToolKit/XMLLinkResource.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

// A missing key reads as an empty text, which atoi and atof turn into 0: a row without "isAlarm"
// counts as normal.
std::string Field(const RWSdk::PowerEnergyDataRecord& row, const char* key)
{
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

DynEnvDataReportAlbum::DynEnvDataReportAlbum(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo)
    : m_pSort(new DynEnvDataReportSort(this)),
      m_pDeviceInfo(deviceInfo),
      m_pLinkXml(new RWSdkToolKit::XMLLinkResource),
      m_sleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); })
{
    // The worker runs before the callbacks are registered; until the first push it finds an empty
    // queue and waits.
    m_thread.Start([this] { Run(); }, "DynEnvAlbum");
    if (entity) {
        // A module of another type casts to null, and the code that uses these pointers then skips
        // it.
        m_pPowerEnergy =
            dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
        m_pPec = dynamic_cast<RWSdk::IRWSDKPec*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_PEC));
    }
    if (m_pPowerEnergy)
        m_pPowerEnergy->AddCallbackInfo(&DynEnvDataReportAlbum::ReportCallback, this);
    if (m_pPec) {
        // Registered before the query goes out, so that its answer finds the callback in place.
        m_pPec->AddCallbackInfo(&DynEnvDataReportAlbum::LinkResourceCallback, this);
        // Every sensor's links; the map fills when the answer arrives.
        m_pPec->GetLinkResource();
    }
}

DynEnvDataReportAlbum::~DynEnvDataReportAlbum()
{
    // A worker left running would call into a freed store.
    UnInit();
}

// Shuts down in a fixed order: callbacks off, queue emptied and stopped, worker joined, and only
// then the store cleared. Don't call it between PauseForRebuild and ResumeAfterRebuild: the worker
// may be blocked on m_mutexPass, and the join would not return.
int DynEnvDataReportAlbum::UnInit()
{
    // The destructor calls this again after an explicit call; the second call does nothing.
    if (m_bReleased)
        return 0;
    m_bReleased = true;
    {
        std::lock_guard<std::mutex> g(m_mutexLink);
        m_mapLink.clear();
    }
    m_bPause = true;
    if (m_pPowerEnergy)
        m_pPowerEnergy->DelCallbackInfo(&DynEnvDataReportAlbum::ReportCallback, this);
    if (m_pPec)
        m_pPec->DelCallbackInfo(&DynEnvDataReportAlbum::LinkResourceCallback, this);
    m_pPowerEnergy = nullptr;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        m_lstMsg.clear();
        // Set under the queue's mutex, so the worker can't miss it between testing its wait
        // condition and going to sleep. From here on both push methods return -1.
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.Join();
    // Cleared only after the join, because a pass still running may send link queries through it.
    m_pPec = nullptr;
    m_pSort->Clear();
    return 0;
}

// A pause stops passes, not pushes: messages go on queueing, and at kMaxQueued the oldest reports
// give way. After UnInit the call is ignored, so the worker's pause stays set.
void DynEnvDataReportAlbum::SetPause(bool pause)
{
    if (m_bReleased)
        return;
    m_bPause = pause;
    if (!pause)
        m_wake.notify_all();
}

// The flag is set before the lock is taken. Locking waits for a running pass to end, and a worker
// queued behind the lock reads the flag again once it gets in and leaves without taking a message.
// The mutex stays locked on return, so the same thread must call ResumeAfterRebuild.
void DynEnvDataReportAlbum::PauseForRebuild()
{
    m_bPause = true;
    m_mutexPass.lock();
}

void DynEnvDataReportAlbum::ResumeAfterRebuild()
{
    m_mutexPass.unlock();
    SetPause(false);
}

void DynEnvDataReportAlbum::SetSleep(std::function<void(int)> sleep)
{
    // heartbeat copies m_sleep under this same mutex.
    std::lock_guard<std::mutex> g(m_mutexMsg);
    m_sleep = std::move(sleep);
}

// The caller holds m_mutexMsg. If only link messages are waiting, nothing is dropped and the queue
// grows past kMaxQueued.
void DynEnvDataReportAlbum::DropOldestReport()
{
    // The oldest report is the stalest; a link change is never lost.
    auto it = std::find_if(m_lstMsg.begin(), m_lstMsg.end(),
                           [](const QueuedMsg& m) { return m.report != nullptr; });
    if (it == m_lstMsg.end())
        return;
    m_lstMsg.erase(it);
    const long long nDropped = ++m_nDropped;
    // Logs the 1st, 1000th, 2000th drop and so on, so a lasting overload does not flood the log.
    if (nDropped == 1 || nDropped % 1000 == 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR,
                "dynamic environment: %d messages waiting, the oldest report dropped (%lld so far)",
                kMaxQueued, nDropped);
}

// Takes ownership of the message. A full queue still accepts it by dropping an older report; -1
// means a null message or a stopped store.
int DynEnvDataReportAlbum::PushMsg(std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg)
{
    if (!msg)
        return -1;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        if (m_bStop)
            return -1;
        if (static_cast<int>(m_lstMsg.size()) >= kMaxQueued)
            DropOldestReport();
        m_lstMsg.push_back(QueuedMsg{std::move(msg), LinkMsg()});
        // Counts reports alone, including those dropped later; link messages are left out.
        ++m_nAccepted;
    }
    m_wake.notify_one();
    return 0;
}

int DynEnvDataReportAlbum::PushLinkMsg(const LinkMsg& msg)
{
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        if (m_bStop)
            return -1;
        if (static_cast<int>(m_lstMsg.size()) >= kMaxQueued)
            DropOldestReport();
        // The null report is what marks an entry as a link message for heartbeat and
        // DropOldestReport.
        m_lstMsg.push_back(QueuedMsg{nullptr, msg});
    }
    m_wake.notify_one();
    return 0;
}

// Copies the text out of the SDK's message and queues it; parsing is left to the worker, so the
// callback returns quickly. Message types not handled here return 0.
int DynEnvDataReportAlbum::LinkResourceCallback(int, RWSdk::RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user)
        return -1;
    LinkMsg copy;
    copy.nType = msg->m_nTypeId;
    if (msg->m_nTypeId == RWSdk::RWSDK_CMD_GET_LINK_RESOURCE) {
        auto* answer = dynamic_cast<RWSdk::GetLinkResourceMsg*>(msg);
        // An empty answer is not queued, so it cannot clear the links already known.
        if (!answer || answer->m_nLength <= 0 || answer->m_strText.empty())
            return 0;
        copy.strText = answer->m_strText;
    } else if (msg->m_nTypeId == RWSdk::RWSDK_CMD_GET_LINK_CHANGE_RESOURCE) {
        auto* answer = dynamic_cast<RWSdk::GetLinkChangeResourceMsg*>(msg);
        if (!answer || answer->m_nLength <= 0 || answer->m_strText.empty())
            return 0;
        copy.strText = answer->m_strText;
    } else if (msg->m_nTypeId == RWSdk::RWSDK_CMD_LINK_RES_NOTIFY) {
        auto* notice = dynamic_cast<RWSdk::LinkResNotifyMsg*>(msg);
        if (!notice)
            return 0;
        copy.nKind = notice->m_nChange;
        // The length is bounded by the array, which may be filled with no terminator.
        copy.strText.assign(notice->m_szText, strnlen(notice->m_szText, sizeof notice->m_szText));
    } else {
        return 0;
    }
    static_cast<DynEnvDataReportAlbum*>(user)->PushLinkMsg(copy);
    return 0;
}

// Returns a copy made under the lock, so the caller can keep it while the worker changes the map.
// An unknown channel gives an empty list.
QVector<std::string> DynEnvDataReportAlbum::GetLinkedResource(const QString& strChannelId)
{
    QVector<std::string> ids;
    std::lock_guard<std::mutex> g(m_mutexLink);
    auto it = m_mapLink.find(strChannelId.toStdString());
    if (it != m_mapLink.end())
        for (const std::string& id : it->second)
            ids.push_back(id);
    return ids;
}

void DynEnvDataReportAlbum::OnLinkMsg(const LinkMsg& msg)
{
    if (msg.nType == RWSdk::RWSDK_CMD_GET_LINK_RESOURCE) {
        // The whole map anew.
        {
            std::lock_guard<std::mutex> g(m_mutexLink);
            m_mapLink.clear();
        }
        ParseLinkResource(msg.strText);
    } else if (msg.nType == RWSdk::RWSDK_CMD_GET_LINK_CHANGE_RESOURCE) {
        // Only the channels the answer names.
        ParseLinkResource(msg.strText);
    } else if (msg.nType == RWSdk::RWSDK_CMD_LINK_RES_NOTIFY) {
        OnLinkResNotify(msg.nKind, msg.strText);
    }
}

void DynEnvDataReportAlbum::ParseLinkResource(const std::string& strText)
{
    if (strText.empty() || !m_pLinkXml)
        return;
    std::list<RWSdkToolKit::ResourceBandDevice> devices;
    // Parsed before the lock is taken, so that readers of the map wait only for the copying.
    m_pLinkXml->ParseResourceBandInfo(strText.c_str(), devices);
    std::lock_guard<std::mutex> g(m_mutexLink);
    for (const RWSdkToolKit::ResourceBandDevice& device : devices) {
        // Type 10: a power-and-environment sensor.
        if (device.type != 10)
            continue;
        std::vector<std::string>& links = m_mapLink[device.id.str()];
        // An answer replaces a channel's links rather than adding to them; links beyond kMaxLinks
        // are left out.
        links.clear();
        for (const RWSdkToolKit::ResourceBandLink& link : device.links) {
            if (static_cast<int>(links.size()) >= kMaxLinks)
                break;
            links.push_back(link.id.str());
        }
    }
}

// Kinds 1 and 2 ask anew for the named channels, kind 3 empties their links at once, and kind 4
// asks for the whole map. Other kinds do nothing.
void DynEnvDataReportAlbum::OnLinkResNotify(int nKind, const std::string& strIds)
{
    if (!m_pDeviceInfo || !m_pLinkXml || !m_pPec)
        return;
    std::vector<std::string> ids;
    size_t start = 0;
    for (;;) {
        const size_t end = strIds.find(',', start);
        // Empty parts are kept here: "12,,12,7" splits into "12", "", "12" and "7", and the loop
        // for kinds 1 and 2 then asks for 12 and 7 once each.
        ids.push_back(strIds.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (nKind == 1 || nKind == 2) {
        // One query per channel; an empty or repeated id would only ask again.
        std::vector<std::string> asked;
        for (const std::string& id : ids) {
            if (id.empty() || std::find(asked.begin(), asked.end(), id) != asked.end())
                continue;
            asked.push_back(id);
            wbl::DStr query;
            m_pLinkXml->BuildDeviceResourceBandInfo(id.c_str(), m_pDeviceInfo->GetUnitTypeByChnlId(id),
                                                    query);
            // The answer comes back through LinkResourceCallback as a link change and is parsed in
            // a later pass.
            m_pPec->GetLinkChangeResource(query.c_str(), static_cast<int>(strlen(query.c_str())));
        }
    } else if (nKind == 3) {
        std::lock_guard<std::mutex> g(m_mutexLink);
        for (const std::string& id : ids)
            m_mapLink[id].clear();
    } else if (nKind == 4) {
        m_pPec->GetLinkResource();
    }
}

int DynEnvDataReportAlbum::Queued()
{
    std::lock_guard<std::mutex> g(m_mutexMsg);
    return static_cast<int>(m_lstMsg.size());
}

int DynEnvDataReportAlbum::ReportCallback(int, RWSdk::RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user)
        return -1;
    auto* report = dynamic_cast<RWSdk::PowerEnergyDataReportMsg*>(msg);
    if (!report || report->m_nTypeId != RWSdk::RWSDK_CMD_POWER_ENERGY_DATA_REPORT)
        return 0;
    // The SDK frees its message when the callbacks return.
    std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> copy(new RWSdk::PowerEnergyDataReportMsg(*report));
    static_cast<DynEnvDataReportAlbum*>(user)->PushMsg(std::move(copy));
    return 0;
}

// Each round handles at most one message. The lock is released at the end of the round, which
// heartbeat needs, as it takes the same mutex itself. While paused, the condition stays false even
// with messages waiting, so the thread sleeps instead of spinning.
void DynEnvDataReportAlbum::Run()
{
    for (;;) {
        heartbeat();
        // Passes repeat at once while messages wait; a push or a resume wakes an idle thread.
        std::unique_lock<std::mutex> lock(m_mutexMsg);
        m_wake.wait(lock, [this] { return m_bStop || (!m_lstMsg.empty() && !m_bPause); });
        if (m_bStop)
            return;
    }
}

// One pass: takes the front message and handles it, or returns at once when paused or empty.
// m_mutexPass is taken before m_mutexMsg.
int DynEnvDataReportAlbum::heartbeat()
{
    if (m_bPause)
        return 0;
    std::function<void(int)> sleep;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        if (m_lstMsg.empty())
            return 0;
        // The function is copied under the lock and called after it, so SetSleep may replace it
        // meanwhile.
        if (static_cast<int>(m_lstMsg.size()) >= kBacklog)
            sleep = m_sleep;
    }
    // The backlog is throttled with the queue free, so the SDK's callbacks never wait on it.
    if (sleep)
        sleep(kBacklogSleepMs);
    std::lock_guard<std::mutex> pass(m_mutexPass);
    // A pause may have come during the sleep or the wait for the lock. The message is still in the
    // queue at this point, so returning loses nothing.
    if (m_bPause)
        return 0;
    QueuedMsg msg;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        // Looked at again, since UnInit may have emptied the queue since the first look.
        if (m_lstMsg.empty())
            return 0;
        msg = std::move(m_lstMsg.front());
        m_lstMsg.pop_front();
    }
    if (!msg.report) {
        OnLinkMsg(msg.link);
        return 0;
    }
    QVector<DynEnvDataReport> reports;
    // A message that is not a good notice is dropped; a good one, even of no rows, reaches the store.
    if (OnDataReport(*msg.report, reports) == 0)
        m_pSort->AddReports(reports);
    // Counts reports taken from the queue, including those OnDataReport refused.
    ++m_nHandled;
    return 0;
}

// Appends one report per row. Returns -1, with nothing appended, when there is no device
// information, the result is not 0 or the message is not a notice.
int DynEnvDataReportAlbum::OnDataReport(const RWSdk::PowerEnergyDataReportMsg& msg,
                                        QVector<DynEnvDataReport>& reports)
{
    if (!m_pDeviceInfo || msg.m_nResult != 0 || msg.m_nKind != RWSdk::RWSDK_MSG_KIND_NOTIFY)
        return -1;
    // The report's texts come from the server's JSON, which the SDK hands on as UTF-8:
    // read as they are, with no local-code-page step.
    const std::string devId(msg.m_szDevice, strnlen(msg.m_szDevice, sizeof msg.m_szDevice));
    const QString strDevId = QString::fromUtf8(devId.c_str());
    // The rows of a message share one device, so the department is looked up once for all of them.
    const QString orgName = GetOrgName(devId);
    for (const RWSdk::PowerEnergyDataRecord& row : msg.m_records) {
        DynEnvDataReport r;
        r.m_strDevId = strDevId;
        const std::string channelId = Field(row, "id");
        r.m_strChannelId = QString::fromUtf8(channelId.c_str());
        r.m_nSensorCode = msg.m_nValue1;
        // The channel's record alone: the report shows no device name, so none is looked up.
        ChannelInfo channel;
        if (m_pDeviceInfo->GetChannelBaseInfo(channelId.c_str(), channel) == 0)
            r.m_strChannelName = QString::fromUtf8(channel.m_strName.c_str());
        else
            r.m_strChannelName = tr("untitled channel");
        r.m_strOrgName = orgName;
        // Text that is not a number reads as 0, so a bad field does not cost the row: "val" of
        // "23.5" gives 23.5, an empty one 0.
        r.m_nAlarmState = atoi(Field(row, "isAlarm").c_str());
        r.m_fValue = static_cast<float>(atof(Field(row, "val").c_str()));
        r.m_nLimitType = atoi(Field(row, "level").c_str());
        r.m_time = ReadTime(Field(row, "time"));
        r.m_strStatusText = QString::fromUtf8(Field(row, "desc").c_str());
        r.m_strUnit = QString::fromUtf8(Field(row, "unit").c_str());
        reports.push_back(std::move(r));
    }
    return 0;
}

// The cache has no lock of its own; heartbeat reaches it with m_mutexPass held.
QNoDstDateTime DynEnvDataReportAlbum::ReadTime(const std::string& strText)
{
    // Reports of one moment share their time text, and reading one asks the
    // system for its time zone: each text is read once while it recurs.
    auto it = m_times.find(strText);
    if (it != m_times.end())
        return it->second;
    // A full cache is emptied whole, which bounds it at kKeptTimes texts; those still in use are
    // simply read again.
    if (m_times.size() >= kKeptTimes)
        m_times.clear();
    const QNoDstDateTime time =
        QNoDstDateTime::fromString(QString::fromUtf8(strText.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_times.emplace(strText, time);
    return time;
}

// Answers from the cached names where it can, otherwise walks the whole organisation with no lock
// held, so that ForgetOrgNames need not wait for the walk. An unreadable root gives an empty name
// and leaves the cache as it was.
QString DynEnvDataReportAlbum::GetOrgName(const std::string& devId)
{
    long long generation = 0;
    {
        std::lock_guard<std::mutex> g(m_mutexNames);
        // A device the last walk did not find may be new: it is looked for again.
        auto it = m_orgNames.find(devId);
        if (m_bNamesKnown && it != m_orgNames.end())
            return it->second;
        generation = m_nNamesGeneration;
    }
    DepInfo root;
    if (m_pDeviceInfo->GetRootDepInfo(root) != 0)
        return QString();
    // One walk names every device: depth first, in index order, the first
    // department that holds a device names it; one that cannot be read is skipped.
    std::map<std::string, QString> names;
    std::vector<DepInfo> stack{root};
    while (!stack.empty()) {
        DepInfo dep = stack.back();
        stack.pop_back();
        const QString strName = QString::fromUtf8(dep.m_strName.c_str());
        const int devices = m_pDeviceInfo->GetDepMemberCount(dep.m_strCoding.c_str(), 1);
        for (int i = 0; i < devices; ++i) {
            std::string member;
            // emplace keeps the name already there, so a device listed in two departments gets the
            // one visited first.
            if (m_pDeviceInfo->GetDepMemberCode(dep.m_strCoding.c_str(), i, 0, member) == 0)
                names.emplace(member, strName);
        }
        const int children = m_pDeviceInfo->GetDepMemberCount(dep.m_strCoding.c_str(), 0);
        std::vector<DepInfo> sub;
        for (int i = 0; i < children; ++i) {
            DepInfo child;
            if (m_pDeviceInfo->GetChildDepInfo(dep.m_strCoding.c_str(), i, child) == 0)
                sub.push_back(child);
        }
        // Pushed in reverse because the stack is taken from its end: children A, B, C go on as C,
        // B, A, and A is visited first with everything below it.
        stack.insert(stack.end(), sub.rbegin(), sub.rend());
    }
    auto it = names.find(devId);
    // Copied before the swap below, which moves the new names out of this map.
    const QString strFound = it == names.end() ? QString() : it->second;
    std::lock_guard<std::mutex> g(m_mutexNames);
    // A change of the organisation during the walk leaves the names to the next report.
    if (generation == m_nNamesGeneration) {
        m_orgNames.swap(names);
        m_bNamesKnown = true;
    }
    return strFound;
}

void DynEnvDataReportAlbum::ForgetOrgNames()
{
    std::lock_guard<std::mutex> g(m_mutexNames);
    m_orgNames.clear();
    m_bNamesKnown = false;
    // Makes a walk under way discard its names: begun at generation 5, it finds 6 at the end and
    // stores nothing, though its own caller still gets the name it found.
    ++m_nNamesGeneration;
}

}  // namespace GXM
