#pragma once

#include <functional>
#include <map>
#include <string>

namespace platformsim {

class ServerRoleSim;

// A device's attributes and its channel counts by unit type, as the
// organisation holds them; false for a device it does not hold.
using DeviceLookup = std::function<bool(
    const std::string& deviceId, std::map<std::string, std::string>& attrs, std::map<int, int>& channels)>;

// The device server's answers to the device information and device status
// options, as the device would give them, from the organisation's record;
// an unknown device is refused. Other options are taken as before.
void InstallDeviceInfo(ServerRoleSim& dms, DeviceLookup lookup);

}  // namespace platformsim
