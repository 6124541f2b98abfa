#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 12: GB/T 28181 device commands and queries
// (through the server manager to the device's DMS module) and the decoder
// requests of the central server. sn is the caller's command serial number.
class IRWSDKGbt28181 : public IRWSDKFuncBase {
public:
    virtual int AdjustTime(const char* deviceId, const char* time) = 0;
    virtual int GetDeviceStatusInfo(const char* deviceId, const char* sn) = 0;
    virtual int GetDeviceInfo(const char* deviceId, const char* sn) = 0;
    virtual int StartManualRecording(const char* deviceId, const char* sn) = 0;
    virtual int StopManualRecording(const char* deviceId, const char* sn) = 0;
    virtual int DeviceRecovery(const char* deviceId, const char* sn, int recoveryType, int channel) = 0;
    virtual int StopRecovery(const char* deviceId, const char* sn, int recoveryType, int channel) = 0;
    virtual int DeviceAlarmReset(const char* deviceId, const char* sn, int resetType, int channel) = 0;
    virtual int DeviceReboot(const char* deviceId, const char* sn) = 0;
    virtual int GetDecorderDeviceStatusInfo(const char* deviceId) = 0;
    virtual int GetDecorderDeviceInfo(const char* deviceId) = 0;
    virtual int DecorderDeviceReboot(const char* deviceId) = 0;
};

}  // namespace RWSdk
