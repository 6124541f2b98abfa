#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Device commands and queries in the GB/T 28181 manner, and the decoder
// requests of the central server.
class GBTBaseMsg : public RWSDKCBMessage {
public:
    char m_szError[64] = {};  // an error text; no answer writes one now
    char m_szServerId[32] = {};
    char m_szDeviceId[64] = {};  // "DevId"

protected:
    explicit GBTBaseMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class AdjustTimeMsg : public GBTBaseMsg {
public:
    AdjustTimeMsg() : GBTBaseMsg(RWSDK_CMD_ADJUST_TIME) {}
    char m_szTime[64] = {};
};

// The "DeviceStatusInfo" answer.
class GetDeviceStatusInfoMsg : public GBTBaseMsg {
public:
    char m_szResult[32] = {};
    char m_szEncode[32] = {};
    char m_szRecord[32] = {};
    char m_szDeviceTime[64] = {};
    char m_szDevId[32] = {};
    char m_szStatus[32] = {};
    char m_szAlarmNum[32] = {};
    char m_szOnline[32] = {};
    char m_szAlarmId1[32] = {};
    char m_szAlarmStatus1[32] = {};
    char m_szAlarmId2[32] = {};
    char m_szAlarmStatus2[32] = {};

protected:
    explicit GetDeviceStatusInfoMsg(int typeId) : GBTBaseMsg(typeId) {}
};

class GetDeviceStatusInfoExMsg : public GetDeviceStatusInfoMsg {
public:
    GetDeviceStatusInfoExMsg() : GetDeviceStatusInfoMsg(RWSDK_CMD_GET_DEVICE_STATUS_INFO_EX) {}
    char m_szSn[64] = {};
};

class GetDecorderDeviceStatusInfoExMsg : public GetDeviceStatusInfoMsg {
public:
    GetDecorderDeviceStatusInfoExMsg() : GetDeviceStatusInfoMsg(RWSDK_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX)
    {
    }
    char m_szText[64] = {};
};

// The "DeviceInfo" answer.
class GetDeviceInfoMsg : public GBTBaseMsg {
public:
    char m_szDevId[32] = {};
    char m_szSnAnswer[32] = {};
    char m_szDevType[32] = {};
    char m_szManu[32] = {};
    char m_szModel[32] = {};
    char m_szFirmware[32] = {};
    char m_szMaxCamera[32] = {};
    char m_szMaxAlarm[32] = {};
    char m_szDiskNum[32] = {};
    char m_szDiskTotal[32] = {};
    char m_szDiskUsed[32] = {};
    char m_szDiskRemained[32] = {};
    char m_szEncode[32] = {};
    char m_szRecord[32] = {};

protected:
    explicit GetDeviceInfoMsg(int typeId) : GBTBaseMsg(typeId) {}
};

class GetDeviceInfoExMsg : public GetDeviceInfoMsg {
public:
    GetDeviceInfoExMsg() : GetDeviceInfoMsg(RWSDK_CMD_GET_DEVICE_INFO_EX) {}
    char m_szSn[64] = {};
};

class GetDecorderDeviceInfoExMsg : public GetDeviceInfoMsg {
public:
    GetDecorderDeviceInfoExMsg() : GetDeviceInfoMsg(RWSDK_CMD_GET_DECORDER_DEVICE_INFO_EX) {}
    char m_szText[64] = {};
};

// A command that carries only the caller's serial number.
class GbtSnCommandMsg : public GBTBaseMsg {
public:
    char m_szSn[64] = {};

protected:
    explicit GbtSnCommandMsg(int typeId) : GBTBaseMsg(typeId) {}
};

class StartManualRecordMsg : public GbtSnCommandMsg {
public:
    StartManualRecordMsg() : GbtSnCommandMsg(RWSDK_CMD_START_MANUAL_RECORD) {}
};

class StopManualRecordMsg : public GbtSnCommandMsg {
public:
    StopManualRecordMsg() : GbtSnCommandMsg(RWSDK_CMD_STOP_MANUAL_RECORD) {}
};

class DeviceRebootMsg : public GbtSnCommandMsg {
public:
    DeviceRebootMsg() : GbtSnCommandMsg(RWSDK_CMD_DEVICE_REBOOT) {}
};

// A serial number, a type and a channel.
class GbtTypedCommandMsg : public GbtSnCommandMsg {
public:
    int32_t m_nType = 0;  // "RecoveryType" or "ResetType"
    int32_t m_nChannel = 0;

protected:
    explicit GbtTypedCommandMsg(int typeId) : GbtSnCommandMsg(typeId) {}
};

class DeviceRecoveryMsg : public GbtTypedCommandMsg {
public:
    DeviceRecoveryMsg() : GbtTypedCommandMsg(RWSDK_CMD_DEVICE_RECOVERY) {}
};

class StopRecoveryMsg : public GbtTypedCommandMsg {
public:
    StopRecoveryMsg() : GbtTypedCommandMsg(RWSDK_CMD_STOP_RECOVERY) {}
};

class DeviceAlarmResetMsg : public GbtTypedCommandMsg {
public:
    DeviceAlarmResetMsg() : GbtTypedCommandMsg(RWSDK_CMD_DEVICE_ALARM_RESET) {}
};

class DecorderDeviceRebootMsg : public GBTBaseMsg {
public:
    DecorderDeviceRebootMsg() : GBTBaseMsg(RWSDK_CMD_DECORDER_DEVICE_REBOOT) {}
    char m_szText[64] = {};
};

// The device's option message "DeviceAlarm".
class GbtDeviceAlarmNotifyMsg : public RWSDKCBMessage {
public:
    GbtDeviceAlarmNotifyMsg()
        : RWSDKCBMessage(RWSDK_CMD_GBT_DEVICE_ALARM_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szDevId[32] = {};
    char m_szAlarmPriority[32] = {};
    char m_szAlarmTime[64] = {};
    char m_szAlarmMethod[32] = {};
    char m_szAlarmDescription[128] = {};
    char m_szLongitude[32] = {};
    char m_szLatitude[32] = {};
};

}  // namespace RWSdk
