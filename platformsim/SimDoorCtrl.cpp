/*
 * Plays a door controller server on top of m_role: door programs and state queries arrive through
 * the two handlers, and changes go out as pushed reports. A program or a SetDoorOpen call changes
 * the door under m_mutex and pushes the report once the lock is released. A separate thread
 * watches the number of log-ins and announces the devices when it changes. m_mutex guards the maps
 * and the callback, while m_waitMutex guards the stop flag that Start and Stop share with that
 * thread.
 */
#include "platformsim/SimDoorCtrl.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUDeviceStatus.h"
#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"

namespace platformsim {

namespace {
constexpr uint32_t kPesSession = 9201;
// Answers a door on the refused list, and an open or close command against a hold.
constexpr int kRefused = 403;
constexpr int kUnknown = 404;
// The door-state query: device kind 101, report 5; the door report: device kind 1, report 23.
constexpr uint32_t kDoorQueryKind = 101;
constexpr uint32_t kDoorQuerySubType = 5;
constexpr uint32_t kDoorReportKind = 1;
constexpr uint32_t kDoorReportSubType = 23;
}  // namespace

SimDoorCtrl::SimDoorCtrl() : m_role(CFLCUConnectToDMSRequest::kOperation, kPesSession)
{
    // The handlers keep a pointer to this object, so it must stay in place for as long as m_role
    // can call them.
    m_role.SetHandler(CFLCUDoorProgramRequest::kOperation, [this](CFLMessage* r) { return OnProgram(r); });
    m_role.SetHandler(CFLCUEnvQueryRequest::kOperation, [this](CFLMessage* r) { return OnQuery(r); });
}

SimDoorCtrl::~SimDoorCtrl()
{
    // The watcher thread uses the members and must be joined before they are destroyed.
    Stop();
}

int SimDoorCtrl::Start()
{
    if (m_role.Start() != 0)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        // Cleared before the thread exists, so that a start after a Stop does not end the watcher
        // at once.
        m_bStop = false;
    }
    // Stop must come before another Start: assigning to a thread that is still joinable ends the
    // program.
    m_watch = std::thread([this] { WatchLogins(); });
    return 0;
}

void SimDoorCtrl::Stop()
{
    {
        // Set under the watcher's mutex, so the change cannot fall between its check of the flag
        // and its wait.
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_bStop = true;
    }
    m_wake.notify_all();
    // The watcher pushes through m_role, so it is joined before the role stops. The joinable test
    // lets Stop run again from the destructor.
    if (m_watch.joinable())
        m_watch.join();
    m_role.Stop();
}

void SimDoorCtrl::AddDevice(const std::string& deviceId, int doorCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices[deviceId] = doorCount;
    // Creates missing doors as closed and not held; a door already there keeps its state when its
    // device is added again.
    for (int i = 0; i < doorCount; ++i)
        m_doors[deviceId + "$" + std::to_string(i)];
}

void SimDoorCtrl::Refuse(const std::string& doorId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the key's presence counts, not the value. The door need not exist yet.
    m_refused[doorId] = true;
}

bool SimDoorCtrl::DoorOpen(const std::string& doorId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_doors.find(doorId);
    return it != m_doors.end() && it->second.open;
}

int SimDoorCtrl::DoorHeld(const std::string& doorId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_doors.find(doorId);
    return it == m_doors.end() ? 0 : it->second.held;
}

int SimDoorCtrl::Commands(const std::string& doorId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_commands.find(doorId);
    return it == m_commands.end() ? 0 : it->second;
}

void SimDoorCtrl::SetOnCommand(std::function<void(const std::string&, int)> onCommand)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_onCommand = std::move(onCommand);
}

void SimDoorCtrl::SetDoorOpen(const std::string& doorId, bool open)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_doors.find(doorId);
        // A held door does not move.
        if (it == m_doors.end() || it->second.held)
            return;
        it->second.open = open;
    }
    // Sent even when the door was already in this state.
    PushDoorReport(doorId, open);
}

CFLMessageResponse* SimDoorCtrl::OnProgram(CFLMessage* request)
{
    auto* program = dynamic_cast<CFLCUDoorProgramRequest*>(request);
    if (!program)
        return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
    // The length is bounded by the field's size, because a full field may have no terminating
    // zero.
    const std::string id(program->m_szDeviceId, strnlen(program->m_szDeviceId, sizeof program->m_szDeviceId));
    const int command = static_cast<int>(program->m_nType);
    bool open = false;
    std::function<void(const std::string&, int)> onCommand;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Counted before any check, so Commands also includes commands that are refused, of
        // unknown type or for an unknown door.
        ++m_commands[id];
        auto it = m_doors.find(id);
        if (it == m_doors.end())
            return CFLMessage::CreateResponseFor(request, kUnknown, "Not Found");
        if (m_refused.count(id))
            return CFLMessage::CreateResponseFor(request, kRefused, "Forbidden");
        Door& door = it->second;
        switch (command) {
            case kOpen:
            case kClose:
                // A door held by the other program keeps its state until it is released.
                if ((command == kOpen && door.held == kAlwaysClosed) ||
                    (command == kClose && door.held == kAlwaysOpen))
                    return CFLMessage::CreateResponseFor(request, kRefused, "Forbidden");
                // Opening a door held open, or closing one held closed, is how a hold is released:
                // after kAlwaysOpen, kOpen leaves the door open with held at 0, and kClose is then
                // accepted.
                door.held = 0;
                door.open = command == kOpen;
                break;
            case kAlwaysOpen:
            case kAlwaysClosed:
                // A hold replaces the opposite hold directly, with no release in between.
                door.held = command;
                door.open = command == kAlwaysOpen;
                break;
            default:
                return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        }
        open = door.open;
        // Copied so that it can run without the lock: m_mutex is not recursive, and a callback
        // that calls SetDoorOpen or DoorOpen would otherwise block on it.
        onCommand = m_onCommand;
    }
    // The report goes out and the callback returns before the 200 answer is made, so a slow
    // callback delays the answer.
    PushDoorReport(id, open);
    if (onCommand)
        onCommand(id, command);
    return CFLMessage::CreateResponseFor(request, 200, "OK");
}

CFLMessageResponse* SimDoorCtrl::OnQuery(CFLMessage* request)
{
    auto* query = dynamic_cast<CFLCUEnvQueryRequest*>(request);
    if (!query || query->m_nDevType != kDoorQueryKind || query->m_nSubType != kDoorQuerySubType)
        return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
    // This id names the controller, not a door; the answer holds one record for each of its doors.
    const std::string device(query->m_szId, strnlen(query->m_szId, sizeof query->m_szId));
    std::vector<CFLEnvRecord> records;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_devices.find(device);
        if (it == m_devices.end())
            return CFLMessage::CreateResponseFor(request, kUnknown, "Not Found");
        for (int i = 0; i < it->second; ++i) {
            const std::string door = device + "$" + std::to_string(i);
            CFLEnvRecord record;
            // An open door 0 of device D reads "D$0^1", a closed one "D$0^0".
            snprintf(record.m_szData, sizeof record.m_szData, "%s^%d", door.c_str(),
                     m_doors[door].open ? 1 : 0);
            // The length leaves out the terminating zero.
            record.m_nDataLen = static_cast<int32_t>(strlen(record.m_szData));
            records.push_back(record);
        }
    }
    auto* answer = dynamic_cast<CFLCUEnvQueryResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
    if (!answer)
        return nullptr;
    answer->m_records = records;
    answer->EncodeBody();
    return answer;
}

void SimDoorCtrl::PushDoorReport(const std::string& doorId, bool open)
{
    auto* report = new CFLCUEnvReportRequest;
    // This reference keeps the message alive across Push; after Release it must not be touched
    // here.
    report->AddRef();
    snprintf(report->m_szId, sizeof report->m_szId, "%s", doorId.c_str());
    report->m_nDevType = kDoorReportKind;
    report->m_nSubType = kDoorReportSubType;
    snprintf(report->m_szMessage, sizeof report->m_szMessage, "%d", open ? 1 : 0);
    report->m_nTime = static_cast<int64_t>(time(nullptr));
    m_role.Push(report);
    report->Release();
}

void SimDoorCtrl::PushDevicesOnline()
{
    std::map<std::string, int> devices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Works on a copy, so m_mutex is not held while the notices are pushed.
        devices = m_devices;
    }
    for (const auto& device : devices) {
        auto* status = new CFLCUDeviceStatusRequest;
        status->AddRef();
        snprintf(status->m_szDevId, sizeof status->m_szDevId, "%s", device.first.c_str());
        status->m_nStatus = 1;
        m_role.Push(status);
        status->Release();
    }
}

void SimDoorCtrl::WatchLogins()
{
    // A client that has just logged in is told its controllers are on line,
    // which is when it asks for the doors' states.
    int told = 0;
    std::unique_lock<std::mutex> lock(m_waitMutex);
    while (!m_bStop) {
        // The wait mainly paces the polling; an early wake only means one more look at the count.
        m_wake.wait_for(lock, std::chrono::milliseconds(100));
        const int logins = m_role.CountOf(CFLCUConnectToDMSRequest::kOperation);
        if (logins == told || m_bStop)
            continue;
        // Stored before pushing, so a log-in that arrives meanwhile differs from it and gets its
        // own round. Several log-ins within one wait share a round.
        told = logins;
        // Released during the push so that Stop can set its flag without waiting for it.
        lock.unlock();
        // A log-in is counted once its answer is out: the notice follows it.
        PushDevicesOnline();
        lock.lock();
    }
}

}  // namespace platformsim
