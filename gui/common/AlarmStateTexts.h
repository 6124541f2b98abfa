#pragma once

#include <QString>

#include <string>

namespace GXM {

class IDeviceInfoComponent;
struct DeviceInfo;

// Handling states of an alarm; on the wire state s travels as the code 1 << s.
enum Alarm_DealWith_e : int {
    Alarm_DealWith_Pending = 0,
    Alarm_DealWith_Resolved = 1,
    Alarm_DealWith_Suggested = 2,
    Alarm_DealWith_Ignored = 3,
    Alarm_DealWith_UnProcessed = 4,
};

// The window that reports a handling decision.
enum Alarm_DealWith_Sender_e : int {
    Alarm_DealWith_Sender_RealTimeBatch = 0,
    Alarm_DealWith_Sender_QueryBatch = 1,
    Alarm_DealWith_Sender_Detail = 2,
    Alarm_DealWith_Sender_RealTimeOne = 3,
    Alarm_DealWith_Sender_QueryOne = 4,
};

// The short text of a handling state; any other value reads as unknown.
QString GetDealWithStateText(int nState);
// 1 << state, the state clamped to 0..4 so a large value cannot overflow.
int DealWithStateToCode(int nState);
// The state of a code's highest set bit; 0 for a code below 1, never a loop.
int CodeToDealWithState(int nCode);

// "Channel <name> happen <type>" without separators: the translations carry their blanks.
QString MakeAlarmText(int nAlarmType, const std::string& strChannelName);

// The full name of an alarm source. With bAvoidDoubling a channel name that
// already holds "<device>_" or "<device>-" is kept as it is.
std::string MakeAlarmSourceName(const std::string& strDeviceName, const std::string& strChannelName,
                                bool bAvoidDoubling);

// Finds the channel of the device with that channel index and writes its full
// source name; 0, else non-zero with the output untouched.
int CreateAlarmSourceByChannel(DeviceInfo device, IDeviceInfoComponent* pDeviceInfo, int nChannelIndex,
                               bool bAvoidDoubling, std::string* pFullName);

}  // namespace GXM
