#pragma once

#include "Src/IRWSDKGbt28181.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKGbt28181 : public RWSDKFuncBaseImp<IRWSDKGbt28181> {
public:
    explicit RWSDKGbt28181(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_GBT28181; }

    int AdjustTime(const char* deviceId, const char* time) override;
    int GetDeviceStatusInfo(const char* deviceId, const char* sn) override;
    int GetDeviceInfo(const char* deviceId, const char* sn) override;
    int StartManualRecording(const char* deviceId, const char* sn) override;
    int StopManualRecording(const char* deviceId, const char* sn) override;
    int DeviceRecovery(const char* deviceId, const char* sn, int recoveryType, int channel) override;
    int StopRecovery(const char* deviceId, const char* sn, int recoveryType, int channel) override;
    int DeviceAlarmReset(const char* deviceId, const char* sn, int resetType, int channel) override;
    int DeviceReboot(const char* deviceId, const char* sn) override;
    int GetDecorderDeviceStatusInfo(const char* deviceId) override;
    int GetDecorderDeviceInfo(const char* deviceId) override;
    int DecorderDeviceReboot(const char* deviceId) override;

private:
    // A request of the device id to the module of kind targetKind.
    template <class T, class Fill>
    int Post(int typeId, int targetKind, const char* deviceId, Fill&& fill);
    // A device command carrying the serial number.
    template <class T>
    int PostSn(int typeId, const char* deviceId, const char* sn);
    // A command with a serial number, a type and a channel.
    template <class T>
    int PostTyped(int typeId, const char* deviceId, const char* sn, int type, int channel);
};

}  // namespace RWSdk
