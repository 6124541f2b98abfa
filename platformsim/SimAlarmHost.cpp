/*
 * Plays the server side of alarm hosts from memory: it takes arm, disarm, bypass and clear
 * commands, answers zone queries and pushes reports and host states. Requests reach OnCommand and
 * OnQuery through m_role, and what they change is kept in maps under m_mutex, which the query
 * methods read back. Hosts must be added with AddHost before commands or queries for them succeed.
 * A watcher thread, run between Start and Stop, polls the log-in count and pushes the hosts'
 * states when it changes. It sleeps on a mutex of its own, m_waitMutex, and pushes are made with
 * neither mutex held.
 */
#include "platformsim/SimAlarmHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUSetAlarmHost.h"

namespace platformsim {

namespace {
constexpr uint32_t kPesSession = 9101;
// The PES answers a command the device refused with this status.
constexpr int kRefused = 403;
// The answer for a host that was not added, or a zone number past its count.
constexpr int kUnknown = 404;
// The zone-state query: device kind 103, report 1.
constexpr uint32_t kZoneQueryKind = 103;
constexpr uint32_t kZoneQuerySubType = 1;
constexpr int kClearAlarm = 6;
}  // namespace

// The handlers are in place before Start, so no request can arrive ahead of them.
SimAlarmHost::SimAlarmHost() : m_role(CFLCUConnectToDMSRequest::kOperation, kPesSession)
{
    m_role.SetHandler(CFLCUSetAlarmHostRequest::kOperation, [this](CFLMessage* r) { return OnCommand(r); });
    m_role.SetHandler(CFLCUEnvQueryRequest::kOperation, [this](CFLMessage* r) { return OnQuery(r); });
}

SimAlarmHost::~SimAlarmHost()
{
    // The watcher must be joined first: destroying a std::thread that is still joinable ends the
    // program.
    Stop();
}

int SimAlarmHost::Start()
{
    // The role comes first, so a failed start leaves no watcher behind.
    if (m_role.Start() != 0)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // Clears the flag an earlier Stop left, or a new watcher would end at once.
        m_bStop = false;
    }
    // A second Start keeps the running watcher; assigning over a joinable thread would end the
    // program.
    if (!m_watch.joinable())
        m_watch = std::thread([this] { WatchLogins(); });
    return 0;
}

void SimAlarmHost::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // Set under the mutex the watcher tests it with, so it sees the flag either in its loop
        // condition or on waking.
        m_bStop = true;
    }
    m_wake.notify_all();
    // Joined before the role stops, since the watcher still counts log-ins and pushes through it.
    // m_waitMutex must be free here, as the watcher takes it again on its way out.
    if (m_watch.joinable())
        m_watch.join();
    m_role.Stop();
}

// OnCommand copies the callback under the same mutex, so replacing it while commands arrive is
// sound; a call already under way finishes with the old one.
void SimAlarmHost::SetOnClearAlarm(std::function<void(const std::string&)> onClear)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onClear = std::move(onClear);
}

// Counts accepted clear commands only; refused ones show up in Commands alone.
int SimAlarmHost::Clears(const std::string& deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_clears.find(deviceId);
    return it == m_clears.end() ? 0 : it->second;
}

// Zones are numbered from 0, so a count of 4 allows 0 to 3. Adding a host again changes the count
// and keeps its arm and bypass states.
void SimAlarmHost::AddHost(const std::string& deviceId, int zoneCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_zoneCount[deviceId] = zoneCount;
}

// Matches the whole id of a command: refusing "host7" does not refuse "host7$2", nor the other way
// round.
void SimAlarmHost::Refuse(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused.insert(id);
}

// 3 after an arm command, 4 after a disarm, 0 when neither was accepted yet.
int SimAlarmHost::HostArm(const std::string& deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_arm.find(deviceId);
    return it == m_arm.end() ? 0 : it->second;
}

bool SimAlarmHost::ZoneBypassed(const std::string& deviceId, int zone)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bypassed.count(deviceId + "$" + std::to_string(zone)) != 0;
}

// Counts commands by their full id, including those then answered 403, 404 or 400. Those for
// "host7$2" do not count for "host7".
int SimAlarmHost::Commands(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_commands.find(id);
    return it == m_commands.end() ? 0 : it->second;
}

// Changes the state under m_mutex, then calls back and pushes once it is released, and only then
// returns the 200.
CFLMessageResponse* SimAlarmHost::OnCommand(CFLMessage* request)
{
    auto* command = dynamic_cast<CFLCUSetAlarmHostRequest*>(request);
    if (!command)
        return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
    const std::string id = command->m_szDeviceId;
    // "host7$3" splits into device "host7" and zone 3. An id without "$" is the host itself, and
    // zone stays -1.
    const std::string device = id.substr(0, id.find('$'));
    int zone = -1;
    if (id.size() > device.size())
        zone = atoi(id.c_str() + device.size() + 1);
    bool bypassed = false;
    int arm = 0;
    std::function<void(const std::string&)> onClear;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_commands[id];
        auto host = m_zoneCount.find(device);
        // The host's own -1 passes this test. It comes before the refusal, so an unknown id gets
        // 404 even when it is on the refused list.
        if (host == m_zoneCount.end() || zone >= host->second)
            return CFLMessage::CreateResponseFor(request, kUnknown, "Not Found");
        if (m_refused.count(id))
            return CFLMessage::CreateResponseFor(request, kRefused, "Forbidden");
        // Host commands: 1 arm, 2 disarm, 6 clear alarm; zones: 3 bypass or restore.
        if (zone < 0 && (command->m_nType == 1 || command->m_nType == 2)) {
            arm = command->m_nType;
            // The stored state differs from the command: 1 is kept as 3 and 2 as 4, while the
            // report below carries the command's number.
            m_arm[device] = arm == 1 ? 3 : 4;
        } else if (zone >= 0 && command->m_nType == 3) {
            // One command type does both, as a toggle: insert tells whether the zone was new to
            // the set. The first command bypasses it, the second takes it out again.
            bypassed = m_bypassed.insert(id).second;
            if (!bypassed)
                m_bypassed.erase(id);
        } else if (zone < 0 && command->m_nType == kClearAlarm) {
            ++m_clears[device];
            // Copied so that it can run without the mutex; it may then call Clears or HostArm
            // without a deadlock.
            onClear = m_onClear;
        } else {
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        }
    }
    if (onClear)
        onClear(device);
    // A clear command leaves zone at -1 and arm at 0, so it pushes no report.
    if (zone >= 0)
        PushZoneReport(id, bypassed);
    else if (arm)
        PushHostReport(device, arm);
    return CFLMessage::CreateResponseFor(request, 200, "OK");
}

CFLMessageResponse* SimAlarmHost::OnQuery(CFLMessage* request)
{
    auto* query = dynamic_cast<CFLCUEnvQueryRequest*>(request);
    if (!query || query->m_nDevType != kZoneQueryKind || query->m_nSubType != kZoneQuerySubType)
        return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
    // strnlen stops at the field's end, in case the id fills it without a terminator.
    const std::string device(query->m_szId, strnlen(query->m_szId, sizeof query->m_szId));
    std::vector<CFLEnvRecord> records;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto host = m_zoneCount.find(device);
        if (host == m_zoneCount.end())
            return CFLMessage::CreateResponseFor(request, kUnknown, "Not Found");
        auto arm = m_arm.find(device);
        // A host that was never armed or disarmed has no entry and counts as not armed.
        const bool armed = arm != m_arm.end() && arm->second == 3;
        // One record a zone: "<device>$<index>^<alarm type, 0 none>^<bypassed>^<armed>".
        for (int i = 0; i < host->second; ++i) {
            const std::string zone = device + "$" + std::to_string(i);
            CFLEnvRecord record;
            // Zone 2 of an armed host, bypassed, reads "host7$2^0^1^1". The zone text must match
            // the ids OnCommand stores in m_bypassed.
            snprintf(record.m_szData, sizeof record.m_szData, "%s^0^%d^%d", zone.c_str(),
                     m_bypassed.count(zone) ? 1 : 0, armed ? 1 : 0);
            record.m_nDataLen = static_cast<int32_t>(strlen(record.m_szData));
            records.push_back(record);
        }
    }
    auto* answer = dynamic_cast<CFLCUEnvQueryResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
    if (!answer)
        return nullptr;
    answer->m_records = records;
    // Runs after the records are set, so that the body is encoded with them.
    answer->EncodeBody();
    return answer;
}

// The state is stored first, so later log-ins are told the same one. For an id not added as a host
// it is pushed now but not repeated at log-ins.
void SimAlarmHost::PushHostStatus(const std::string& deviceId, int status)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status[deviceId] = status;
    }
    SendHostStatus(deviceId, status);
}

void SimAlarmHost::SendHostStatus(const std::string& deviceId, int status)
{
    auto* notice = new CFLCUDeviceStatusRequest;
    // Our own reference keeps the notice alive through Push; the Release below gives it up.
    notice->AddRef();
    snprintf(notice->m_szDevId, sizeof notice->m_szDevId, "%s", deviceId.c_str());
    notice->m_nStatus = static_cast<uint8_t>(status);
    m_role.Push(notice);
    notice->Release();
}

void SimAlarmHost::PushHostStatuses()
{
    // The states are copied under the mutex and sent afterwards, so a slow push does not hold up
    // commands and queries.
    std::vector<std::pair<std::string, int>> hosts;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& host : m_zoneCount) {
            auto status = m_status.find(host.first);
            hosts.emplace_back(host.first, status == m_status.end() ? 1 : status->second);
        }
    }
    for (const auto& host : hosts)
        SendHostStatus(host.first, host.second);
}

// A change in the count triggers one round for all hosts: two log-ins within one 100 ms wait give
// a single round, and told goes from 0 to 2.
void SimAlarmHost::WatchLogins()
{
    // A client that has just logged in is told its hosts' states (on line until
    // told otherwise), which is when it asks for their zones' states.
    int told = 0;
    std::unique_lock<std::mutex> lock(m_waitMutex);
    while (!m_bStop) {
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
        const int logins = m_role.CountOf(CFLCUConnectToDMSRequest::kOperation);
        if (logins == told || m_bStop)
            continue;
        told = logins;
        // Released during the push so that Stop can set its flag meanwhile; the loop condition
        // sees it once the lock is back.
        lock.unlock();
        // A log-in is counted once its answer is out: the notice follows it.
        PushHostStatuses();
        // Stored after the push, so whoever reads this count knows the notices for those log-ins
        // were already handed over.
        m_nLogInsTold.store(logins);
        lock.lock();
    }
}

// command is the request's own type, 1 or 2, not the 3 or 4 kept in m_arm.
void SimAlarmHost::PushHostReport(const std::string& deviceId, int command)
{
    // The host's own report: kind 2, report 101, "1" armed, "2" disarmed, under the device id.
    auto* report = new CFLCUEnvReportRequest;
    report->AddRef();
    snprintf(report->m_szId, sizeof report->m_szId, "%s", deviceId.c_str());
    report->m_nDevType = 2;
    report->m_nSubType = 101;
    snprintf(report->m_szMessage, sizeof report->m_szMessage, "%d", command);
    report->m_nTime = 0;
    m_role.Push(report);
    report->Release();
}

// zoneId is the full "device$zone" text of the command, and bypassed is the state after the
// toggle.
void SimAlarmHost::PushZoneReport(const std::string& zoneId, bool bypassed)
{
    // The PES's zone report: alarm-host device kind 2, report 103, "1" bypassed, "2" back in service.
    auto* report = new CFLCUEnvReportRequest;
    report->AddRef();
    snprintf(report->m_szId, sizeof report->m_szId, "%s", zoneId.c_str());
    report->m_nDevType = 2;
    report->m_nSubType = 103;
    snprintf(report->m_szMessage, sizeof report->m_szMessage, "%s", bypassed ? "1" : "2");
    report->m_nTime = 0;
    m_role.Push(report);
    report->Release();
}

}  // namespace platformsim
