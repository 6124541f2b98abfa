/*
 * Simulates a sensor unit behind a ServerRoleSim. The timer thread, or a caller of ReportAll,
 * computes the readings, and ReportOne pushes each as an XML report; a switch control changes the
 * same stored values, which state queries read. m_mutex guards the device, sensors, values, tick
 * and stop flag. It has to be free whenever ReportOne or ReportAll is called, as both lock it
 * themselves and it is not recursive.
 */
#include "platformsim/SimPowerEnv.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "cfl/further/CFLMCDReportDevData.h"

namespace platformsim {

namespace {
const uint32_t kPesSession = 9101;
}

SimPowerEnv::SimPowerEnv() : m_role(CFLCUConnectToDMSRequest::kOperation, kPesSession)
{
    m_role.SetHandler(CFLMCDDevControlRequest::kOperation, [this](CFLMessage* request) {
        auto* control = dynamic_cast<CFLMCDDevControlRequest*>(request);
        CFLMessageResponse* answer = nullptr;
        Sensor target;
        bool known = false;
        {
            std::lock_guard<std::mutex> g(m_mutex);
            // The control is tested first, so a request of another type matches no sensor and gets
            // 404. The match is copied to target for use after the lock is gone.
            for (const Sensor& s : m_sensors)
                if (control && m_strDevice == control->m_szId && s.channelId == control->m_szCtrID &&
                    s.isSwitch && control->m_nLabel == 1 && (control->m_nOp == 0 || control->m_nOp == 1)) {
                    target = s;
                    known = true;
                }
            if (known)
                m_values[target.channelId] = control->m_nOp == 1 ? 1 : 0;
        }
        // A channel the unit has not, or one that does not switch, is refused as the server would.
        answer = CFLMessage::CreateResponseFor(request, known ? 200 : 404, known ? "OK" : "Not Found");
        // The new reading is pushed before the handler returns its answer. known also implies that
        // control is not null.
        if (known)
            ReportOne(target, control->m_nOp == 1 ? 1 : 0);
        return answer;
    });
    m_role.SetHandler(CFLCUGetSCSChnStateRequest::kOperation, [this](CFLMessage* request) {
        auto* query = dynamic_cast<CFLCUGetSCSChnStateRequest*>(request);
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* answer = dynamic_cast<CFLCUGetSCSChnStateResponse*>(made);
        if (answer && query) {
            std::lock_guard<std::mutex> g(m_mutex);
            auto it = m_values.find(query->m_szChnId);
            answer->m_nRes = it == m_values.end() ? -1 : 0;
            // The cast drops the fraction, so a reading of 26.7 is answered as 26; a switch's 0 or
            // 1 stays exact.
            answer->m_nVar = it == m_values.end() ? 0 : static_cast<int32_t>(it->second);
        }
        return made;
    });
}

SimPowerEnv::~SimPowerEnv()
{
    // Joins the thread first, because destroying a joinable std::thread ends the process.
    Stop();
}

std::vector<SimPowerEnv::Sensor> SimPowerEnv::DemoSensors()
{
    // Temperature runs hot now and then, so the site always shows an alarm soon.
    return {
        {"DEMO-ENV-01$10$0$0", 31, "°C", 26.0, 6.0, 30.0, false},
        {"DEMO-ENV-01$10$0$1", 32, "%", 55.0, 20.0, 70.0, false},
        {"DEMO-ENV-01$10$0$2", 34, "m/s", 3.0, 2.5, 5.0, false},
        {"DEMO-ENV-01$10$0$3", 68, "2", 0, 0, 0, true},
        {"DEMO-ENV-01$10$0$4", 61, "2", 1, 0, 0, true},
        {"DEMO-ENV-01$10$0$5", 71, "mm", 1.0, 0.6, 1.4, false},
    };
}

void SimPowerEnv::SetDevice(const std::string& deviceId, const std::vector<Sensor>& sensors)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_strDevice = deviceId;
    m_sensors = sensors;
    // Channels of the former device must not keep answering; the new ones read their base until a
    // report or control changes them.
    m_values.clear();
    for (const Sensor& s : sensors)
        m_values[s.channelId] = s.base;
}

int SimPowerEnv::Start(int periodMs)
{
    if (m_role.Start() != 0)
        return -1;
    // Cleared before the thread starts, or a start after a Stop would end its loop at once.
    m_bStop = false;
    if (periodMs > 0)
        m_thread = std::thread(&SimPowerEnv::Loop, this, periodMs);
    return 0;
}

void SimPowerEnv::Stop()
{
    {
        // Setting the flag under the mutex keeps the loop from missing the wake-up between its
        // check and its sleep. The join comes after the unlock, since the loop needs the mutex to
        // leave.
        std::lock_guard<std::mutex> g(m_mutex);
        m_bStop = true;
    }
    m_cond.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_role.Stop();
}

void SimPowerEnv::Loop(int periodMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        lock.unlock();
        ReportAll();
        lock.lock();
        // The first reports go out before any wait, and Stop cuts the wait short.
        m_cond.wait_for(lock, std::chrono::milliseconds(periodMs), [this] { return m_bStop; });
    }
}

int SimPowerEnv::ReportAll()
{
    std::vector<std::pair<Sensor, double>> due;
    {
        std::lock_guard<std::mutex> g(m_mutex);
        ++m_nTick;
        for (const Sensor& s : m_sensors) {
            double& value = m_values[s.channelId];
            // With base 26, spread 6 and upper limit 30 the reading swings between 20 and 32, and
            // is an alarm while the sine is above about 0.67. One wave takes about nine ticks.
            if (!s.isSwitch)  // a slow wave, a different phase per sensor
                value = s.base + s.spread * std::sin(0.7 * m_nTick + s.sensorCode);
            due.emplace_back(s, value);
        }
    }
    int sent = 0;
    for (const auto& one : due)
        sent += ReportOne(one.first, one.second) > 0 ? 1 : 0;
    return sent;
}

double SimPowerEnv::Value(const std::string& channelId)
{
    std::lock_guard<std::mutex> g(m_mutex);
    auto it = m_values.find(channelId);
    return it == m_values.end() ? 0 : it->second;
}

int SimPowerEnv::ReportOne(const Sensor& sensor, double value)
{
    auto* report = new CFLMCDReportDevDataRequest;
    // This reference is held across the push and given up by Release below.
    report->AddRef();
    {
        std::lock_guard<std::mutex> g(m_mutex);
        report->m_strDevId = m_strDevice;
    }
    report->m_nDevType = sensor.sensorCode;
    MCDDevDataRecord record;
    snprintf(record.szId, sizeof record.szId, "%s", sensor.channelId.c_str());
    const time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    strftime(record.szTime, sizeof record.szTime, "%Y-%m-%d %H:%M:%S", &local);
    record.dVal = value;
    // A reading equal to the limit is no alarm. Switches are left out because their limit of 0
    // would make every "on" an alarm.
    const bool alarm = !sensor.isSwitch && value > sensor.upper;
    record.nIsAlarm = alarm ? 1 : 0;
    record.nLevel = alarm ? 1 : 0;
    snprintf(record.szUnit, sizeof record.szUnit, "%s", sensor.unit.c_str());
    report->m_vecData.push_back(record);
    report->m_nNum = 1;
    // Fills m_strXml, from which the next line takes the body, so the record and its count have to
    // be set before.
    report->ToXml();
    report->Http().SetBody(report->m_strXml.data(), static_cast<int32_t>(report->m_strXml.size()));
    const int pushed = m_role.Push(report);
    report->Release();
    return pushed;
}

}  // namespace platformsim
