#pragma once

// Where power-and-environment data enters the module: SDK messages are
// copied on the callback thread into a queue, and handled on the worker's own
// thread one message per pass; a push wakes it, and passes repeat at once
// while messages wait.
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/modules/dynenv/DynEnvDataReport.h"
#include "wbl/thread/DThread.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKPowerEnergy;
class IRWSDKPec;
class RWSDKCBMessage;
class PowerEnergyDataReportMsg;
}  // namespace RWSdk

namespace RWSdkToolKit {
class XMLLinkResource;
}

namespace GXM {

class IDeviceInfoComponent;
class DynEnvDataReportSort;

class DynEnvDataReportAlbum : public QObject {
    Q_OBJECT
public:
    // At this many waiting messages the oldest waiting report makes room, counted and logged;
    // link messages are never dropped.
    static constexpr int kMaxQueued = 20000;
    // From this many waiting messages a pass sleeps kBacklogSleepMs before it takes its message.
    static constexpr int kBacklog = 100;
    static constexpr int kBacklogSleepMs = 50;

    DynEnvDataReportAlbum(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo);
    ~DynEnvDataReportAlbum() override;

    // Unsubscribes, empties the queue and the store, and stops the thread; 0.
    int UnInit();
    DynEnvDataReportSort* Store() const { return m_pSort.get(); }
    void SetPause(bool pause);
    // A re-sort or re-filter: no pass starts, and one under way is waited for, until Resume.
    void PauseForRebuild();
    void ResumeAfterRebuild();
    // One pass: takes and handles at most one message; always 0.
    int heartbeat();
    // How a pass sleeps for the backlog (milliseconds); a test hands its own.
    void SetSleep(std::function<void(int)> sleep);
    // Queues a copy of an SDK message; -1 for a null message or a full queue.
    int PushMsg(std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg);
    int Queued();
    long long DroppedMessages() const { return m_nDropped.load(); }
    long long HandledMessages() const { return m_nHandled.load(); }
    long long AcceptedMessages() const { return m_nAccepted.load(); }

    static int ReportCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    // The answers and notices of the sensors' linked resources (567, 568, 569).
    static int LinkResourceCallback(int reserved, RWSdk::RWSDKCBMessage* msg, void* user);
    // A channel keeps at most this many linked resources.
    static constexpr int kMaxLinks = 36;
    // The resources linked to the channel, in the order received; empty when it has none.
    QVector<std::string> GetLinkedResource(const QString& strChannelId);
    // A copy of a link message, queued in turn with the reports: 567 and 569 carry
    // their text, 568 its change kind and its comma-separated ids.
    struct LinkMsg {
        int nType = 0;
        int nKind = 0;
        std::string strText;
    };
    int PushLinkMsg(const LinkMsg& msg);
    // The organisation changed: the departments that name the devices are read again (any thread).
    void ForgetOrgNames();

private:
    void Run();
    // Makes room for one more message, queue lock held.
    void DropOldestReport();
    // Appends the message's records; -1 for a message that is not a good notice.
    int OnDataReport(const RWSdk::PowerEnergyDataReportMsg& msg, QVector<DynEnvDataReport>& reports);
    QString GetOrgName(const std::string& devId);
    void OnLinkMsg(const LinkMsg& msg);
    void ParseLinkResource(const std::string& strText);
    void OnLinkResNotify(int nKind, const std::string& strIds);
    // The time of a report's row text; a text that does not parse gives a null time.
    QNoDstDateTime ReadTime(const std::string& strText);

    std::unique_ptr<DynEnvDataReportSort> m_pSort;
    RWSdk::IRWSDKPowerEnergy* m_pPowerEnergy = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::mutex m_mutexMsg;
    std::condition_variable m_wake;
    // A queued message: a report, or else a link message.
    struct QueuedMsg {
        std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> report;
        LinkMsg link;
    };
    std::deque<QueuedMsg> m_lstMsg;
    RWSdk::IRWSDKPec* m_pPec = nullptr;
    std::unique_ptr<RWSdkToolKit::XMLLinkResource> m_pLinkXml;
    std::mutex m_mutexLink;
    std::map<std::string, std::vector<std::string>> m_mapLink;
    std::atomic<bool> m_bPause{false};
    std::atomic<long long> m_nDropped{0};
    std::atomic<long long> m_nHandled{0};
    std::atomic<long long> m_nAccepted{0};
    bool m_bStop = false;
    bool m_bReleased = false;
    // Each device's department, read in one walk of the organisation and kept until it changes.
    std::mutex m_mutexNames;
    std::map<std::string, QString> m_orgNames;
    bool m_bNamesKnown = false;
    long long m_nNamesGeneration = 0;
    // Time texts read lately (worker thread only), forgotten when this many are kept.
    static constexpr size_t kKeptTimes = 4096;
    std::unordered_map<std::string, QNoDstDateTime> m_times;
    std::function<void(int)> m_sleep;
    // Held for each pass and by a re-sort or re-filter, so neither falls inside the other.
    std::mutex m_mutexPass;
    // The thread runs heartbeat over and over (composed rather than derived:
    // this thread class runs a body function).
    wbl::DThread m_thread;
};

}  // namespace GXM
