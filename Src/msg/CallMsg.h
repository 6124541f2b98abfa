#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/doc/Json.h"

namespace RWSdk {

// Voice calls and intercom with the call server (SCS).

// The SCS address the SCS module registers with.
class ScsLoginMsg : public RWSDKCBMessage {
public:
    ScsLoginMsg() : RWSDKCBMessage(RWSDK_CMD_SCS_LOGIN, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szIpAddr[46] = {};
    int32_t m_nPort = 0;
};

enum rwsdk_call_type_e {
    RWSDK_CALL_GROUP = 1,  // any other value: an individual call
};

class StartCallMsg : public RWSDKCBMessage {
public:
    StartCallMsg() : RWSDKCBMessage(RWSDK_CMD_START_CALL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;  // media transit's call session
    char m_szGroupId[64] = {};
    // Answer of the SCS module
    std::string m_strSendChannel;
    std::string m_strReceiveChannel;
    std::string m_strRemoteAddr;
    int32_t m_nRemotePort = 0;
    int32_t m_nUnnamed[5] = {0, 1, 0, 0, 1};
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    int32_t m_nUnnamed2 = 0;
    void* m_pUnnamed = nullptr;
    int32_t m_nUnnamed3 = 0;
    int32_t m_nAnswerValue = 0;
    int32_t m_nTransId = 0;
    int32_t m_nDialogId = 0;
    int32_t m_nCallType = RWSDK_CALL_GROUP;
};

class StopCallMsg : public RWSDKCBMessage {
public:
    StopCallMsg() : RWSDKCBMessage(RWSDK_CMD_STOP_CALL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szGroupId[64] = {};
    int32_t m_nSessionId = 0;
    int32_t m_nTransId = 0;  // copied from the call session by media transit
    int32_t m_nDialogId = 0;
};

// Accepts an incoming call.
class InviteCallMsg : public RWSDKCBMessage {
public:
    InviteCallMsg() : RWSDKCBMessage(RWSDK_CMD_INVITE_CALL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szSendChannel[64] = {};
    char m_szReceiveChannel[64] = {};
    std::string m_strRemoteAddr;
    int32_t m_nRemotePort = 0;
    int32_t m_nCallType = 0;
    int32_t m_nSessionId = 0;  // media transit's call session
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    char m_szAnswerParty[64] = {};
    int32_t m_nTransId = 0;
    int32_t m_nDialogId = 0;
    int32_t m_nCallId = 0;
};

// Acknowledges a call the other side ended.
class ByeCallMsg : public RWSDKCBMessage {
public:
    ByeCallMsg() : RWSDKCBMessage(RWSDK_CMD_BYE_CALL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szGroupId[64] = {};
    int32_t m_nSessionId = 0;
    int32_t m_nTransId = 0;
    int32_t m_nDialogId = 0;
    int32_t m_nCallId = 0;
};

class ModifyCallStatusMsg : public RWSDKCBMessage {
public:
    ModifyCallStatusMsg() : RWSDKCBMessage(RWSDK_CMD_MODIFY_CALL_STATUS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
    int32_t m_nCallType = 0;
};

// An incoming call, from a SIP INVITE and its SDP body.
class CallInviteNotifyMsg : public RWSDKCBMessage {
public:
    CallInviteNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_CALL_INVITE_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nRtpmap[3] = {1, 0, 0};
    std::string m_strSessionName;
    int32_t m_nUnnamed = 0;
    int32_t m_nGroupCall = 0;
    std::string m_strCaller;
    std::string m_strTransmitParty;
    std::string m_strReceiveChannel;
    std::string m_strSendChannel;
    int32_t m_nTransId = 0;
    int32_t m_nDialogId = 0;
    int32_t m_nCallId = 0;
};

// A JSON message of the SCS: {"method", "params"}.
class SCSMessageNotifyMsg : public RWSDKCBMessage {
public:
    SCSMessageNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_SCS_MESSAGE_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    wbl::Json::Value m_value;
};

}  // namespace RWSdk
