#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/ServerBaseMsg.h"

namespace RWSdk {

// Requests of the PTZ facade. Text fields the DMS module reads are named
// after their wire keys where one exists.

class PtzDirectionMsg : public PtzLockUserInfoMsg {
public:
    PtzDirectionMsg() : PtzLockUserInfoMsg(RWSDK_CMD_PTZ_DIRECTION) {}
    int32_t m_nCommand = 0;  // "direct"
    int32_t m_nStep = -1;    // its low byte is sent as "stepX" and "stepY"
    uint8_t m_bStop = 0;
    char m_szSn[64] = {};
    int32_t m_nReserved[4] = {};
    char m_szReserved[512] = {};
};

// One preset of a "cuQueryPoint" answer (36 bytes).
struct PtzPresetPoint {
    uint8_t nNumber;
    uint8_t reserved[3];
    char szName[32];
};
static_assert(sizeof(PtzPresetPoint) == 36, "preset record layout");

// One timed preset of a "queryPointTime" answer (100 bytes).
struct PtzTimePresetPoint {
    uint8_t nNumber;
    uint8_t reserved[3];
    char szName[32];
    char szBeginTime[32];
    char szEndTime[32];
};
static_assert(sizeof(PtzTimePresetPoint) == 100, "timed preset record layout");

class PtzPointQueryMsg : public RWSDKCBMessage {
public:
    enum { MAX_POINTS = 128 };
    PtzPointQueryMsg() : RWSDKCBMessage(RWSDK_CMD_PTZ_POINT_QUERY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    uint8_t m_nCount = 0;  // answer
    PtzPresetPoint m_points[MAX_POINTS] = {};
};

class TimePtzPointQueryMsg : public RWSDKCBMessage {
public:
    enum { MAX_POINTS = 128 };
    TimePtzPointQueryMsg() : RWSDKCBMessage(RWSDK_CMD_TIME_PTZ_POINT_QUERY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    uint8_t m_nCount = 0;
    PtzTimePresetPoint m_points[MAX_POINTS] = {};
};

// The PTZ timing task text is held as a growable text of at most
// MAX_TASK_LENGTH characters (the width of the device's field less its NUL).
class PtzTimeTaskSetMsg : public ServerBaseMsg {
public:
    enum { MAX_TASK_LENGTH = 1048575 };
    PtzTimeTaskSetMsg() : ServerBaseMsg(RWSDK_CMD_PTZ_TIME_TASK_SET) {}
    char m_szReserved[64] = {};
    std::string m_strTask;  // the body of "cuSetPtzCfg"
};

class PtzTimeTaskQueryMsg : public ServerBaseMsg {
public:
    enum { MAX_TASK_LENGTH = 1048575 };
    PtzTimeTaskQueryMsg() : ServerBaseMsg(RWSDK_CMD_PTZ_TIME_TASK_QUERY) {}
    char m_szReserved[64] = {};
    std::string m_strTask;  // answer of "cuGetPtzCfg"
};

class PtzCruiseQueryMsg : public RWSDKCBMessage {
public:
    PtzCruiseQueryMsg() : RWSDKCBMessage(RWSDK_CMD_PTZ_CRUISE_QUERY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    char m_szCruiseXml[7168] = {};  // answer of "cuLoadCruise"
    int32_t m_nClientId = -1;       // -1: the session's client id is sent
};

// Save (209, to the CMS module) and save through the device (210).
class PtzSaveCruiseMsg : public ServerBaseMsg {
public:
    PtzSaveCruiseMsg() : ServerBaseMsg(RWSDK_CMD_PTZ_SAVE_CRUISE) {}
    std::string m_strXml;  // "xml" of "cuSaveCruise"
    int32_t m_nLength = 0;
    int32_t m_nReserved = -1;
};

class PtzCameraOperationMsg : public PtzLockUserInfoMsg {
public:
    PtzCameraOperationMsg() : PtzLockUserInfoMsg(RWSDK_CMD_PTZ_CAMERA_OPERATION) {}
    uint8_t m_nOperation = 0;  // 1 zoom, 2 focus, 3 iris
    uint8_t m_nType = 0;       // 1 or 2, the two directions
    int32_t m_nStep = 0;
    uint8_t m_bStop = 0;
    char m_szSn[64] = {};
};

class PtzSitMsg : public PtzLockUserInfoMsg {
public:
    PtzSitMsg() : PtzLockUserInfoMsg(RWSDK_CMD_PTZ_SIT) {}
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nZ = 0;
    int32_t m_nExtend = 0;
    char m_szSn[64] = {};
};

class PtzLockCameraMsg : public PtzLockUserInfoMsg {
public:
    enum { RECEIVER_CMS = 2 };
    PtzLockCameraMsg() : PtzLockUserInfoMsg(RWSDK_CMD_PTZ_LOCK_CAMERA) {}
    int32_t m_nLockCommand = 1;
    int32_t m_nLockLevel = 0;  // the entity's PTZ lock value; not sent
    int32_t m_nReceiver = 0;   // RECEIVER_CMS, or anything else for the server manager
};

class PtzOpenOperMsg : public PtzLockUserInfoMsg {
public:
    enum { LIGHT = 19, RAIN_BRUSH = 20, INFRARED = 21 };
    PtzOpenOperMsg() : PtzLockUserInfoMsg(RWSDK_CMD_PTZ_OPEN_OPER) {}
    int32_t m_nCommand = 0;
    uint8_t m_bOn = 0;
};

class PtzPrePointOperMsg : public PtzLockUserInfoMsg {
public:
    PtzPrePointOperMsg() : PtzLockUserInfoMsg(RWSDK_CMD_PTZ_PRE_POINT_OPER) {}
    int32_t m_nPoint = 0;
    char m_szName[256] = {};   // its first 32 characters are sent
    int32_t m_nOperation = 1;  // 1 go to, 2 set, 3 delete
};

class PtzTimePrePointOperMsg : public ServerBaseMsg {
public:
    PtzTimePrePointOperMsg() : ServerBaseMsg(RWSDK_CMD_PTZ_TIME_PRE_POINT_OPER) {}
    int32_t m_nPoint = 0;
    char m_szName[256] = {};
    char m_szBeginTime[32] = {};
    char m_szEndTime[32] = {};
    int32_t m_nOperation = 1;
};

class SetPrePointTimeMsg : public ServerBaseMsg {
public:
    SetPrePointTimeMsg() : ServerBaseMsg(RWSDK_CMD_SET_PRE_POINT_TIME) {}
    int32_t m_nPoint = 0;
    char m_szName[256] = {};
    char m_szBeginTime[32] = {};
    char m_szEndTime[32] = {};
};

class PtzCtrlOutMsg : public ServerBaseMsg {
public:
    PtzCtrlOutMsg() : ServerBaseMsg(RWSDK_CMD_PTZ_CTRL_OUT) {}
    int32_t m_nCommand = 1;  // 1 on, 2 off
    int32_t m_nOutput = 0;   // used when the device id addresses the output
    int32_t m_nCommand2 = 0;
    int32_t m_nCommandType = 0;  // 2: the second command and this type are sent
};

// Raised as a notice by its constructor's kind; the facade posts it as a request.
class QueryAlarmOutMsg : public ServerBaseMsg {
public:
    QueryAlarmOutMsg() : ServerBaseMsg(RWSDK_CMD_QUERY_ALARM_OUT) { m_nKind = RWSDK_MSG_KIND_NOTIFY; }
    int32_t m_nBroadCast = 0;
};

class QueryAlarmInMsg : public ServerBaseMsg {
public:
    QueryAlarmInMsg() : ServerBaseMsg(RWSDK_CMD_QUERY_ALARM_IN) {}
    int32_t m_nWholeDevice = 0;  // 1: the channel id field holds a device id
};

class AlarmInEnableMsg : public ServerBaseMsg {
public:
    AlarmInEnableMsg() : ServerBaseMsg(RWSDK_CMD_ALARM_IN_ENABLE) {}
    uint8_t m_bEnable = 0;
};

class QueryPtzSitInfoMsg : public ServerBaseMsg {
public:
    QueryPtzSitInfoMsg() : ServerBaseMsg(RWSDK_CMD_QUERY_PTZ_SIT_INFO) {}
    int32_t m_nX = 0;  // answer "X"
    int32_t m_nY = 0;
    int32_t m_nZoom = 0;
};

class FocuseControlMsg : public ServerBaseMsg {
public:
    FocuseControlMsg() : ServerBaseMsg(RWSDK_CMD_FOCUSE_CONTROL) {}
    int32_t m_nMode = -1;
    float m_fZoom = 0.0f;
    float m_fFocus = 0.0f;
};

class QueryFocusControlStatue : public ServerBaseMsg {
public:
    QueryFocusControlStatue() : ServerBaseMsg(RWSDK_CMD_QUERY_FOCUS_CONTROL_STATUE) {}
    float m_fZoom = 0.0f;  // answer
    float m_fFocus = 0.0f;
    int32_t m_nStatus = 0;
};

class PtzStatusQueryMsg : public ServerBaseMsg {
public:
    PtzStatusQueryMsg() : ServerBaseMsg(RWSDK_CMD_PTZ_STATUS_QUERY) {}
    char m_szDevIdText[64] = {};
};

class SubPtzSitInfoMsg : public ServerBaseMsg {
public:
    SubPtzSitInfoMsg() : ServerBaseMsg(RWSDK_CMD_SUB_PTZ_SIT_INFO) { m_nKind = RWSDK_MSG_KIND_NOTIFY; }
    int32_t m_nSubscribe = 0;
    int32_t m_nAnswer = 0;  // answer "result"
};

class QueryDeviceClusterStatusMsg : public ServerBaseMsg {
public:
    QueryDeviceClusterStatusMsg() : ServerBaseMsg(RWSDK_CMD_QUERY_DEVICE_CLUSTER_STATUS) {}
    int32_t m_nValue = 0;
};

class FishEyeSetInfoMsg : public ServerBaseMsg {
public:
    FishEyeSetInfoMsg() : ServerBaseMsg(RWSDK_CMD_FISH_EYE_SET_INFO) {}
    int32_t m_nChannel = -1;
    int32_t m_nMountMode = -1;
    int32_t m_nCalibrateMode = -1;
};

class FishEyeControlMsg : public ServerBaseMsg {
public:
    FishEyeControlMsg() : ServerBaseMsg(RWSDK_CMD_FISH_EYE_CONTROL) {}
    int32_t m_nChannel = -1;
    int32_t m_nCommand = -1;
    int32_t m_nWindowId = -1;
    int32_t m_nParam = -1;
};

// The query (239) and the copy per DMS server that the server manager makes (241).
class QueryNVRChnlStatusInfoMsg : public ServerBaseMsg {
public:
    QueryNVRChnlStatusInfoMsg() : ServerBaseMsg(RWSDK_CMD_QUERY_NVR_CHNL_STATUS_INFO) {}
    char m_szDevIdText[64] = {};
};

class QueryDeviceViewInfoMsg : public RWSDKCBMessage {
public:
    QueryDeviceViewInfoMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DEVICE_VIEW_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szDeviceId[64] = {};
};

class QueryChannelViewInfoMsg : public ServerBaseMsg {
public:
    QueryChannelViewInfoMsg() : ServerBaseMsg(RWSDK_CMD_QUERY_CHANNEL_VIEW_INFO) {}
    int32_t m_nDistance = 0;  // answer
    int32_t m_nViewAngle = 0;
    int32_t m_nViewAzimuth = 0;
};

class SetChannelViewInfoMsg : public ServerBaseMsg {
public:
    SetChannelViewInfoMsg() : ServerBaseMsg(RWSDK_CMD_SET_CHANNEL_VIEW_INFO) {}
    int32_t m_nViewAzimuth = 0;
};

class LotPointsQueryMsg : public RWSDKCBMessage {
public:
    LotPointsQueryMsg() : RWSDKCBMessage(RWSDK_CMD_LOT_POINTS_QUERY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::string m_strRequest;
    int32_t m_nRequestLength = 0;
    std::string m_strAnswer;  // answer
    int32_t m_nAnswerLength = 0;
};

}  // namespace RWSdk
