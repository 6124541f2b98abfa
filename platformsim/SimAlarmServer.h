#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platformsim/ServerRoleSim.h"

namespace platformsim {

// Plays the alarm server (ADS): pushes alarm reports as the server sends
// them, takes handling updates, and answers the history query from the
// alarms it pushed.
class SimAlarmServer {
public:
    struct Alarm {
        std::string alarmId;
        std::string deviceId;
        uint32_t channel = 0;
        uint32_t type = 1;
        uint32_t status = 1;
        uint32_t level = 1;
        int64_t time = 0;
        std::string message;
        // The device's name, which the records of device alarms (types 201 to 299) carry.
        std::string deviceName;
        // The channel's name, which a report carries with the device's.
        std::string channelName;
        // Handling: the mask of the last update (16: unprocessed) and its text.
        int64_t dealMask = 16;
        std::string dealText;
        // The alarm level the last update gave (0: none).
        uint32_t newLevel = 0;
        // An intelligent alarm's event record and the pictures it points into.
        std::string data;
        std::string picture;
    };

    SimAlarmServer();
    ~SimAlarmServer();
    SimAlarmServer(const SimAlarmServer&) = delete;
    SimAlarmServer& operator=(const SimAlarmServer&) = delete;

    int Start();  // 0 or -1
    void Stop();
    std::string Address() const { return m_role.Address(); }
    ServerRoleSim& Role() { return m_role; }

    // Sends one report to every logged-in client and keeps it for the
    // history; how many clients took it. An empty id gets a fresh one.
    int Push(Alarm alarm);
    // Sends the end (status 2) of every alarm begun on the device and not
    // ended yet, as the server does when the device clears its alarms; how many.
    int EndAlarmsOf(const std::string& deviceId);
    // The next of the demo's rotating alarms (motion, video loss, alarm
    // input, intelligent video) on the demo site's channels.
    Alarm NextDemoAlarm();
    // Pushes demo alarms from a thread of its own: one every periodMs and,
    // when burst > 0, that many at once every burstPeriodMs.
    void StartDemo(int periodMs, int burst, int burstPeriodMs);
    // Set before the demo starts: a demo alarm it refuses is passed over for
    // the next one of the rotation (called on the demo's thread).
    void SetDemoFilter(std::function<bool(const Alarm&)> allow) { m_demoFilter = std::move(allow); }
    // One alarm of the demo: the next of the rotation the filter lets through,
    // pushed; false when the filter refused a whole rotation.
    bool PushNextDemoAlarm();
    std::vector<Alarm> Kept();
    // Alarms of this device reach clients from another server (a checkpoint's
    // from the picture server): their handlings are taken and kept apart.
    void AcceptHandlingsOf(const std::string& deviceId);
    std::vector<Alarm> ForeignHandlings();
    // The demo's past day, kept for the history and not reported: the
    // corridor camera's motion alarms, more than a page of a history search
    // holds, and a lost video signal after every third of them.
    static constexpr int kDemoHistoryCount = 620;
    void KeepDemoHistory(int64_t now);

    // The demo's tripwire and face alarms name one of these pictures, in turn,
    // as their message: the platform's picture server holds them.
    static constexpr int kTripwirePictures = 4;
    static std::string TripwirePicturePath(int n);
    static std::string TripwireJpeg(int n);
    static std::string FacePicturePath(int n);
    // Every picture the demo alarms name: its path and its JPEG bytes.
    static std::vector<std::pair<std::string, std::string>> DemoPictures();

    // "en" serves the demo alarms' names in English; otherwise as the demo site has them.
    void SetNameLanguage(const std::string& language) { m_strNameLanguage = language; }
    const std::string& NameLanguage() const { return m_strNameLanguage; }

private:
    std::string m_strNameLanguage;
    void InstallHandlers();
    void DemoLoop(int periodMs, int burst, int burstPeriodMs);
    // The next demo alarm the filter lets through; false when it refused a whole rotation.
    bool NextAllowedDemoAlarm(Alarm& alarm);

    ServerRoleSim m_role;
    std::mutex m_mutex;
    std::vector<Alarm> m_kept;
    std::vector<std::string> m_foreignDevices;
    std::vector<Alarm> m_foreign;
    uint64_t m_nNextId = 1;
    uint64_t m_nDemoStep = 0;
    std::atomic<bool> m_bStop{false};
    std::function<bool(const Alarm&)> m_demoFilter;
    std::thread m_demo;
};

// Spaces out alarms of one kind (those that bring a client's windows up):
// at most one in each gap, by the clock it is given. Thread-safe.
class AlarmPace {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    explicit AlarmPace(std::chrono::milliseconds gap, Now now = Clock::now)
        : m_gap(gap), m_now(std::move(now))
    {
    }
    // True, and counted as gone, when the gap since the last one has passed.
    bool Take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const Clock::time_point now = m_now();
        if (m_bAny && now - m_last < m_gap)
            return false;
        m_bAny = true;
        m_last = now;
        return true;
    }

private:
    const std::chrono::milliseconds m_gap;
    const Now m_now;
    std::mutex m_mutex;
    bool m_bAny = false;
    Clock::time_point m_last;
};

// The history records of a query answer, as the client reads them: fixed
// 4776-byte records, little-endian.
std::string AlarmRecords(const std::vector<SimAlarmServer::Alarm>& alarms, const std::string& channelId);
// The same for a query of an alarm type from 201 to 299: 4544-byte records
// that carry the device's name.
std::string DeviceAlarmRecords(const std::vector<SimAlarmServer::Alarm>& alarms);

}  // namespace platformsim
