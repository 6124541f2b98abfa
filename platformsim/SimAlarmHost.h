#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platformsim/ServerRoleSim.h"

namespace platformsim {

// The demo site's alarm host behind a PES server: hosts arm, disarm and clear
// their alarms, zones ("<device>$<index>") are bypassed and restored, each
// with the zone report a real server sends back. A client that logs in is told
// the hosts' states (on line unless told otherwise) and may ask for their
// zones' states. Ids it does not hold and ids told to refuse get an error answer.
class SimAlarmHost {
public:
    SimAlarmHost();
    ~SimAlarmHost();

    int Start();
    void Stop();
    std::string Address() const { return m_role.Address(); }
    ServerRoleSim& Role() { return m_role; }

    // A host with zones 0 to zoneCount - 1.
    void AddHost(const std::string& deviceId, int zoneCount);
    // Commands to this id are refused by the device.
    void Refuse(const std::string& id);
    // 3 armed, 4 disarmed (0 before any command), as the last command left it.
    int HostArm(const std::string& deviceId);
    bool ZoneBypassed(const std::string& deviceId, int zone);
    int Commands(const std::string& id);
    // Called with the host's id when a client clears its alarms; the alarm
    // server ends the alarms it holds for the host's zones.
    void SetOnClearAlarm(std::function<void(const std::string&)> onClear);
    int Clears(const std::string& deviceId);
    // The host's state, 1 on line or 2 off line, told at once and to each later log-in. The
    // notice follows on the same connection whatever the PES told before it.
    void PushHostStatus(const std::string& deviceId, int status);
    // How many log-ins have been told their hosts' states.
    int LogInsTold() const { return m_nLogInsTold.load(); }

private:
    CFLMessageResponse* OnCommand(CFLMessage* request);
    void PushZoneReport(const std::string& zoneId, bool bypassed);
    void PushHostReport(const std::string& deviceId, int command);
    CFLMessageResponse* OnQuery(CFLMessage* request);
    void PushHostStatuses();
    void SendHostStatus(const std::string& deviceId, int status);
    void WatchLogins();

    ServerRoleSim m_role;
    std::mutex m_mutex;
    std::map<std::string, int> m_zoneCount;
    std::map<std::string, int> m_arm;
    std::set<std::string> m_bypassed;
    std::set<std::string> m_refused;
    std::map<std::string, int> m_commands;
    std::map<std::string, int> m_clears;
    std::map<std::string, int> m_status;
    std::function<void(const std::string&)> m_onClear;
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    bool m_bStop = false;
    std::thread m_watch;
    std::atomic<int> m_nLogInsTold{0};
};

}  // namespace platformsim
