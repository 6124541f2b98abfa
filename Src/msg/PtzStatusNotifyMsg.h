#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/ServerBaseMsg.h"

namespace RWSdk {

// Status reports of the PTZ range that the DMS, CMS and PCS modules raise;
// the device status notice (238) is DevStatusNotifyMsg.

class AlarmInReportMsg : public RWSDKCBMessage {
public:
    AlarmInReportMsg() : RWSDKCBMessage(RWSDK_CMD_ALARM_IN_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannelId[64] = {};  // the alarm-input channel
    uint8_t m_bEnabled = 0;
};

class AlarmOutReportMsg : public RWSDKCBMessage {
public:
    AlarmOutReportMsg() : RWSDKCBMessage(RWSDK_CMD_ALARM_OUT_REPORT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannelId[64] = {};  // the alarm-output channel
    uint8_t m_bEnabled = 0;
};

// The device report "ChnPTZStatusInfo".
class PtzSitAlarmInfoMsg : public RWSDKCBMessage {
public:
    PtzSitAlarmInfoMsg() : RWSDKCBMessage(RWSDK_CMD_PTZ_SIT_ALARM_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szDeviceId[64] = {};
    int32_t m_nChannel = 0;
    int32_t m_nPan = 0;
    int32_t m_nTilt = 0;
    int32_t m_nZoom = 0;
    uint8_t m_bState = 0;
    uint8_t m_bAction = 0;
    uint8_t m_bFocusState = 0;
    uint8_t m_bEffectiveInTimeSection = 0;
    int32_t m_nPtzActionId = 0;
    int32_t m_nPresetId = 0;
    float m_fFocusPosition = 0.0f;
    uint8_t m_bZoomState = 0;
};

// The outcome of an alarm-output command, in the result field.
class PtzCtrlOutResultMsg : public RWSDKCBMessage {
public:
    PtzCtrlOutResultMsg() : RWSDKCBMessage(RWSDK_CMD_PTZ_CTRL_OUT_RESULT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szChannelId[64] = {};
};

// "cuPtzNotify": another user took the PTZ over.
class PtzNotifyMsg : public RWSDKCBMessage {
public:
    PtzNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_PTZ_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nMsgType = 0;
    char m_szDeviceId[64] = {};
    int32_t m_nChannel = -1;
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 255;
};

class ChnlStatusNotifyMsg : public RWSDKCBMessage {
public:
    ChnlStatusNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_CHNL_STATUS_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szChannelId[64] = {};  // "%s$1$0$%s" of "DevId" and "Channel"
    int32_t m_nStatus = 2;
};

class ChannelViewInfoReport : public ServerBaseMsg {
public:
    ChannelViewInfoReport() : ServerBaseMsg(RWSDK_CMD_CHANNEL_VIEW_INFO_REPORT) {}
    int32_t m_nDistance = 0;
    int32_t m_nViewAngle = 0;
    int32_t m_nViewAzimuth = 0;
};

}  // namespace RWSdk
