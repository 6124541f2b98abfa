#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"

#include <QVector>

#include <chrono>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"

namespace GXM {

namespace {

std::string Field(const RWSdk::PowerEnergyDataRecord& row, const char* key)
{
    auto it = row.find(key);
    return it == row.end() ? std::string() : it->second;
}

}  // namespace

DynEnvDataReportAlbum::DynEnvDataReportAlbum(RWSdk::IRWSDKEntity* entity, IDeviceInfoComponent* deviceInfo)
    : m_pSort(new DynEnvDataReportSort(this)), m_pDeviceInfo(deviceInfo)
{
    m_thread = std::thread(&DynEnvDataReportAlbum::Run, this);
    if (entity)
        m_pPowerEnergy =
            dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
    if (m_pPowerEnergy)
        m_pPowerEnergy->AddCallbackInfo(&DynEnvDataReportAlbum::ReportCallback, this);
}

DynEnvDataReportAlbum::~DynEnvDataReportAlbum()
{
    // A worker left running would call into a freed store.
    UnInit();
}

int DynEnvDataReportAlbum::UnInit()
{
    if (m_bReleased)
        return 0;
    m_bReleased = true;
    m_bPause = true;
    if (m_pPowerEnergy)
        m_pPowerEnergy->DelCallbackInfo(&DynEnvDataReportAlbum::ReportCallback, this);
    m_pPowerEnergy = nullptr;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        m_lstMsg.clear();
        m_bStop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_pSort->Clear();
    return 0;
}

void DynEnvDataReportAlbum::SetPause(bool pause)
{
    if (m_bReleased)
        return;
    m_bPause = pause;
    if (!pause)
        m_wake.notify_all();
}

int DynEnvDataReportAlbum::PushMsg(std::unique_ptr<RWSdk::PowerEnergyDataReportMsg> msg)
{
    if (!msg)
        return -1;
    {
        std::lock_guard<std::mutex> g(m_mutexMsg);
        if (m_bStop)
            return -1;
        if (static_cast<int>(m_lstMsg.size()) >= kMaxQueued) {
            ++m_nDropped;
            return -1;
        }
        m_lstMsg.push_back(std::move(msg));
        ++m_nAccepted;
    }
    m_wake.notify_one();
    return 0;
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

void DynEnvDataReportAlbum::Run()
{
    std::unique_lock<std::mutex> lock(m_mutexMsg);
    while (!m_bStop) {
        m_wake.wait(lock, [this] { return m_bStop || (!m_lstMsg.empty() && !m_bPause); });
        if (m_bStop)
            break;
        // Everything waiting is handled in one pass, up to a batch's worth of
        // rows: one insertion into the store and one reset of the list for all.
        std::vector<std::unique_ptr<RWSdk::PowerEnergyDataReportMsg>> batch;
        size_t nRows = 0;
        while (!m_lstMsg.empty() && (batch.empty() || nRows < kBatchRows)) {
            nRows += m_lstMsg.front()->m_records.size();
            batch.push_back(std::move(m_lstMsg.front()));
            m_lstMsg.pop_front();
        }
        // Handled outside the lock, so the SDK's callback thread never waits on a pass.
        lock.unlock();
        QVector<DynEnvDataReport> reports;
        reports.reserve(static_cast<int>(nRows));
        for (const auto& msg : batch)
            OnDataReport(*msg, reports);
        m_pSort->AddReports(reports);
        m_nHandled += static_cast<long long>(batch.size());
        batch.clear();
        lock.lock();
    }
}

int DynEnvDataReportAlbum::OnDataReport(const RWSdk::PowerEnergyDataReportMsg& msg,
                                        QVector<DynEnvDataReport>& reports)
{
    if (!m_pDeviceInfo || msg.m_nResult != 0 || msg.m_nKind != RWSdk::RWSDK_MSG_KIND_NOTIFY)
        return -1;
    const std::string devId(msg.m_szDevice, strnlen(msg.m_szDevice, sizeof msg.m_szDevice));
    const QString strDevId = QString::fromUtf8(devId.c_str());
    const QString orgName = GetOrgName(devId);
    for (const RWSdk::PowerEnergyDataRecord& row : msg.m_records) {
        DynEnvDataReport r;
        r.m_strDevId = strDevId;
        const std::string channelId = Field(row, "id");
        r.m_strChannelId = QString::fromUtf8(channelId.c_str());
        r.m_nSensorCode = msg.m_nValue1;
        std::string channelName, deviceName;
        if (m_pDeviceInfo->GetChannelAndDeviceName(channelId.c_str(), channelName, deviceName) == 0 &&
            !channelName.empty())
            r.m_strChannelName = QString::fromUtf8(channelName.c_str());
        else
            r.m_strChannelName = tr("untitled channel");
        r.m_strOrgName = orgName;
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

QNoDstDateTime DynEnvDataReportAlbum::ReadTime(const std::string& strText)
{
    // Reports of one moment share their time text, and reading one asks the
    // system for its time zone: each text is read once while it recurs.
    auto it = m_times.find(strText);
    if (it != m_times.end())
        return it->second;
    if (m_times.size() >= kKeptTimes)
        m_times.clear();
    const QNoDstDateTime time =
        QNoDstDateTime::fromString(QString::fromUtf8(strText.c_str()), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_times.emplace(strText, time);
    return time;
}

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
        stack.insert(stack.end(), sub.rbegin(), sub.rend());
    }
    auto it = names.find(devId);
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
    ++m_nNamesGeneration;
}

}  // namespace GXM
