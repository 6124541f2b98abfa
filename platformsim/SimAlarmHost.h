#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "platformsim/ServerRoleSim.h"

namespace platformsim {

// The demo site's alarm host behind a PES server: hosts arm, disarm and clear
// their alarms, zones ("<device>$<index>") are bypassed and restored, each
// with the zone report a real server sends back. Ids it does not hold and ids
// told to refuse get an error answer.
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

private:
    CFLMessageResponse* OnCommand(CFLMessage* request);
    void PushZoneReport(const std::string& zoneId, bool bypassed);
    void PushHostReport(const std::string& deviceId, int command);

    ServerRoleSim m_role;
    std::mutex m_mutex;
    std::map<std::string, int> m_zoneCount;
    std::map<std::string, int> m_arm;
    std::set<std::string> m_bypassed;
    std::set<std::string> m_refused;
    std::map<std::string, int> m_commands;
};

}  // namespace platformsim
