#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platformsim {

class ServerRoleSim;

// The alarm outputs of the devices a device server serves: each keeps the
// state it was last switched to, and every switch is logged in order.
class SimAlarmOutputs {
public:
    // Answers the output commands on this server.
    void Install(ServerRoleSim& dms);
    // "on" or "off" of "<device>$<output number>", empty before any switch.
    std::string State(const std::string& strOutput) const;
    // "<device>$<number> on|off", oldest first.
    std::vector<std::string> Switched() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_state;
    std::vector<std::string> m_switched;
};

}  // namespace platformsim
