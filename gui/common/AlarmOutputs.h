#pragma once

#include <string>
#include <vector>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
struct ChannelInfo;

// The alarm outputs of a device the user may switch: its alarm-output channels
// with the right, then its dynamic-environment outputs; channel ids in that order.
std::vector<std::string> ListAlarmOutputs(IDeviceInfoComponent* pDeviceInfo, const std::string& strDeviceId);

// False for the outputs that can only be switched on.
bool AlarmOutputClosable(const ChannelInfo& channel);

namespace AlarmOutputResult {
// No platform entity, device data, channel id or facade to switch with.
constexpr int kMissing = -7001;
}  // namespace AlarmOutputResult

// Switches an alarm output on or off through the platform; 0, -1 on a refused
// request or an unknown channel, AlarmOutputResult::kMissing without the platform
// or the device data.
int SwitchAlarmOutput(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                      const std::string& strChannelId, bool bOpen);

}  // namespace GXM
