#include "platformsim/SimAlarmHost.h"

#include <cstdio>
#include <cstdlib>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUSetAlarmHost.h"

namespace platformsim {

namespace {
constexpr uint32_t kPesSession = 9101;
// The PES answers a command the device refused with this status.
constexpr int kRefused = 403;
constexpr int kUnknown = 404;
}  // namespace

SimAlarmHost::SimAlarmHost() : m_role(CFLCUConnectToDMSRequest::kOperation, kPesSession)
{
    m_role.SetHandler(CFLCUSetAlarmHostRequest::kOperation, [this](CFLMessage* r) { return OnCommand(r); });
}

SimAlarmHost::~SimAlarmHost()
{
    Stop();
}

int SimAlarmHost::Start()
{
    return m_role.Start();
}

void SimAlarmHost::Stop()
{
    m_role.Stop();
}

void SimAlarmHost::AddHost(const std::string& deviceId, int zoneCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_zoneCount[deviceId] = zoneCount;
}

void SimAlarmHost::Refuse(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused.insert(id);
}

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

int SimAlarmHost::Commands(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_commands.find(id);
    return it == m_commands.end() ? 0 : it->second;
}

CFLMessageResponse* SimAlarmHost::OnCommand(CFLMessage* request)
{
    auto* command = dynamic_cast<CFLCUSetAlarmHostRequest*>(request);
    if (!command)
        return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
    const std::string id = command->m_szDeviceId;
    const std::string device = id.substr(0, id.find('$'));
    int zone = -1;
    if (id.size() > device.size())
        zone = atoi(id.c_str() + device.size() + 1);
    bool bypassed = false;
    int arm = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_commands[id];
        auto host = m_zoneCount.find(device);
        if (host == m_zoneCount.end() || zone >= host->second)
            return CFLMessage::CreateResponseFor(request, kUnknown, "Not Found");
        if (m_refused.count(id))
            return CFLMessage::CreateResponseFor(request, kRefused, "Forbidden");
        // Host commands: 1 arm, 2 disarm, 6 clear alarm; zones: 3 bypass or restore.
        if (zone < 0 && (command->m_nType == 1 || command->m_nType == 2)) {
            arm = command->m_nType;
            m_arm[device] = arm == 1 ? 3 : 4;
        } else if (zone >= 0 && command->m_nType == 3) {
            bypassed = m_bypassed.insert(id).second;
            if (!bypassed)
                m_bypassed.erase(id);
        } else if (command->m_nType != 6) {
            return CFLMessage::CreateResponseFor(request, 400, "Bad Request");
        }
    }
    if (zone >= 0)
        PushZoneReport(id, bypassed);
    else if (arm)
        PushHostReport(device, arm);
    return CFLMessage::CreateResponseFor(request, 200, "OK");
}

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
