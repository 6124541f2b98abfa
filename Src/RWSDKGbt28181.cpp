#include "Src/RWSDKGbt28181.h"

#include "Src/msg/GbtMsg.h"

namespace RWSdk {

template <class T, class Fill>
int RWSDKGbt28181::Post(int typeId, int targetKind, const char* deviceId, Fill&& fill)
{
    if (!deviceId)
        return -1;
    return SendRequest<T>(typeId, Module(targetKind), GATE_LOGGED_IN, [&](T& p) {
        CopyText(p.m_szDeviceId, deviceId);
        fill(p);
    });
}

template <class T>
int RWSDKGbt28181::PostSn(int typeId, const char* deviceId, const char* sn)
{
    return Post<T>(typeId, RWSDK_MDL_SERVER_MGR, deviceId, [&](T& p) { CopyText(p.m_szSn, sn); });
}

template <class T>
int RWSDKGbt28181::PostTyped(int typeId, const char* deviceId, const char* sn, int type, int channel)
{
    return Post<T>(typeId, RWSDK_MDL_SERVER_MGR, deviceId, [&](T& p) {
        CopyText(p.m_szSn, sn);
        p.m_nType = type;
        p.m_nChannel = channel;
    });
}

int RWSDKGbt28181::AdjustTime(const char* deviceId, const char* time)
{
    if (!time)
        return -1;
    return Post<AdjustTimeMsg>(RWSDK_CMD_ADJUST_TIME, RWSDK_MDL_SERVER_MGR, deviceId,
                               [&](AdjustTimeMsg& p) { CopyText(p.m_szTime, time); });
}

int RWSDKGbt28181::GetDeviceStatusInfo(const char* deviceId, const char* sn)
{
    return PostSn<GetDeviceStatusInfoExMsg>(RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX, deviceId, sn);
}

int RWSDKGbt28181::GetDeviceInfo(const char* deviceId, const char* sn)
{
    return PostSn<GetDeviceInfoExMsg>(RWSDK_CMD_GET_DEVICE_INFO_EX, deviceId, sn);
}

int RWSDKGbt28181::StartManualRecording(const char* deviceId, const char* sn)
{
    return PostSn<StartManualRecordMsg>(RWSDK_CMD_START_MANUAL_RECORD, deviceId, sn);
}

int RWSDKGbt28181::StopManualRecording(const char* deviceId, const char* sn)
{
    return PostSn<StopManualRecordMsg>(RWSDK_CMD_STOP_MANUAL_RECORD, deviceId, sn);
}

int RWSDKGbt28181::DeviceRecovery(const char* deviceId, const char* sn, int recoveryType, int channel)
{
    return PostTyped<DeviceRecoveryMsg>(RWSDK_CMD_DEVICE_RECOVERY, deviceId, sn, recoveryType, channel);
}

int RWSDKGbt28181::StopRecovery(const char* deviceId, const char* sn, int recoveryType, int channel)
{
    return PostTyped<StopRecoveryMsg>(RWSDK_CMD_STOP_RECOVERY, deviceId, sn, recoveryType, channel);
}

int RWSDKGbt28181::DeviceAlarmReset(const char* deviceId, const char* sn, int resetType, int channel)
{
    return PostTyped<DeviceAlarmResetMsg>(RWSDK_CMD_DEVICE_ALARM_RESET, deviceId, sn, resetType, channel);
}

int RWSDKGbt28181::DeviceReboot(const char* deviceId, const char* sn)
{
    return PostSn<DeviceRebootMsg>(RWSDK_CMD_DEVICE_REBOOT, deviceId, sn);
}

int RWSDKGbt28181::GetDecorderDeviceStatusInfo(const char* deviceId)
{
    return Post<GetDecorderDeviceStatusInfoExMsg>(RWSDK_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX, RWSDK_MDL_CMS,
                                                  deviceId, [](GetDecorderDeviceStatusInfoExMsg&) {});
}

int RWSDKGbt28181::GetDecorderDeviceInfo(const char* deviceId)
{
    return Post<GetDecorderDeviceInfoExMsg>(RWSDK_CMD_GET_DECORDER_DEVICE_INFO_EX, RWSDK_MDL_CMS, deviceId,
                                            [](GetDecorderDeviceInfoExMsg&) {});
}

int RWSDKGbt28181::DecorderDeviceReboot(const char* deviceId)
{
    return Post<DecorderDeviceRebootMsg>(RWSDK_CMD_DECORDER_DEVICE_REBOOT, RWSDK_MDL_CMS, deviceId,
                                         [](DecorderDeviceRebootMsg&) {});
}

}  // namespace RWSdk
