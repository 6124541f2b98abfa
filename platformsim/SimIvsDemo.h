#pragma once

#include <cstdint>
#include <string>

namespace platformsim {

// The event records the demo's analysis devices send with their behaviour
// alarms: the rule's name and the box of the object that broke it, on the
// 8192 grid, as a client draws them over the picture.
struct IvsBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A tripwire (302) event record: rule name, the object's id and box, begun.
std::string TripwireEventRecord(const std::string& rule, int32_t objectId, const IvsBox& box);

// True for the demo site's analysis devices, whose behaviour alarms carry a record.
bool IsDemoAnalysisDevice(const std::string& deviceId);

// The record a demo behaviour alarm of the device carries (n picks the object's
// place, which moves along the fence); empty when its alarms carry none. The
// rules are named in "en" or "zh", or as the demo has them.
std::string DemoBehaviourRecord(const std::string& deviceId, uint32_t type, int n,
                                const std::string& language = std::string());

// The rule configuration a demo analysis device answers for a channel (its
// count byte, then one rule a line: "line:x,y;x,y:name" or "region:...:name",
// on the 8192 grid); empty for a device without rules.
std::string DemoIvsRules(const std::string& deviceId, int channel,
                         const std::string& language = std::string());

class ServerRoleSim;
// The device server's answers to a client's rule request: the demo analysis
// devices' rules, which their cells draw.
void InstallDemoIvsRules(ServerRoleSim& dms, const std::string& language = std::string());

}  // namespace platformsim
