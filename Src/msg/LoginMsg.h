#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// Payloads of the log-in and the account requests, and the user and server
// notices of the General range. Password fields are wiped when the payload goes.

// PreLogin (3), Login (4) and LoginWithEncryption (5); the builder writes the type id.
class LoginMsg : public RWSDKCBMessage {
public:
    LoginMsg() : RWSDKCBMessage(RWSDK_CMD_LOGIN, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    ~LoginMsg() override { wbl::DStr::wipe(m_szPassword, sizeof m_szPassword); }

    int32_t m_nUserId = 0;
    char m_szServerIp[46] = {};
    int32_t m_nPort = 0;
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    int32_t m_nLevel = 0;
    uint8_t m_bPlainCustomer = 1;
    char m_szClientVersion[64] = {};
    char m_szPlatformVersion[64] = {};
    int32_t m_nLoginType = 1;
    uint8_t m_bHideRecord = 0;
    uint8_t m_bWhiteList = 0;
    int32_t m_nWebPort = 80;
    int32_t m_nIsLeader = 0;
};

class LogoutMsg : public RWSDKCBMessage {
public:
    LogoutMsg() : RWSDKCBMessage(RWSDK_CMD_LOGOUT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// Sent by the CMS module when its connection is lost.
class CmsCloseMsg : public RWSDKCBMessage {
public:
    CmsCloseMsg() : RWSDKCBMessage(RWSDK_CMD_CMS_CLOSE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class SetSyncTimeMsg : public RWSDKCBMessage {
public:
    SetSyncTimeMsg() : RWSDKCBMessage(RWSDK_CMD_SET_SYNC_TIME, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    uint8_t m_bEnable = 0;
};

class AskForUserAuthorityMsg : public RWSDKCBMessage {
public:
    AskForUserAuthorityMsg() : RWSDKCBMessage(RWSDK_CMD_ASK_USER_AUTHORITY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nVideoLimit = 0;
    int32_t m_nVideoLenLimit = 0;
    int32_t m_nUserType = 0;
};

class AskForSystemTimeMsg : public RWSDKCBMessage {
public:
    AskForSystemTimeMsg() : RWSDKCBMessage(RWSDK_CMD_ASK_SYSTEM_TIME, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nDbType = 0;
};

class UserClientChangePswMsg : public RWSDKCBMessage {
public:
    UserClientChangePswMsg() : RWSDKCBMessage(RWSDK_CMD_USER_CLIENT_CHANGE_PSW, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    ~UserClientChangePswMsg() override
    {
        wbl::DStr::wipe(m_szOldPsw, sizeof m_szOldPsw);
        wbl::DStr::wipe(m_szNewPsw, sizeof m_szNewPsw);
    }
    char m_szOldPsw[16] = {};
    char m_szNewPsw[16] = {};
};

// ChangeUserPsw (32) and ChangeUserPwd (58) carry the same fields.
class ChangeUserPswMsg : public RWSDKCBMessage {
public:
    ChangeUserPswMsg() : ChangeUserPswMsg(RWSDK_CMD_CHANGE_USER_PSW) {}
    ~ChangeUserPswMsg() override
    {
        wbl::DStr::wipe(m_szOldPsw, sizeof m_szOldPsw);
        wbl::DStr::wipe(m_szNewPsw, sizeof m_szNewPsw);
    }
    int32_t m_nUnitId = 0;
    char m_szOldPsw[64] = {};
    char m_szNewPsw[64] = {};

protected:
    explicit ChangeUserPswMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class ChangeUserPwdMsg : public ChangeUserPswMsg {
public:
    ChangeUserPwdMsg() : ChangeUserPswMsg(RWSDK_CMD_CHANGE_USER_PWD) {}
};

class GetServerInfoMsg : public RWSDKCBMessage {
public:
    GetServerInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_SERVER_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nServerType = 0;
    char m_szServerIp[46] = {};
    int32_t m_nServerPort = 0;
};

class GetServerSPMConfigMsg : public RWSDKCBMessage {
public:
    GetServerSPMConfigMsg() : RWSDKCBMessage(RWSDK_CMD_GET_SERVER_SPM_CONFIG, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    std::string m_strConfig;
};

class SyncTimeToCmsMsg : public RWSDKCBMessage {
public:
    SyncTimeToCmsMsg() : RWSDKCBMessage(RWSDK_CMD_SYNC_TIME_TO_CMS, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// Notices of the CMS module.

class UserStateNotifyMsg : public RWSDKCBMessage {
public:
    UserStateNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_USER_STATE_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nUserId = 0;
    int32_t m_nState = 0;  // 1 logged in, 2 logged out
};

class UserDateChangeMsg : public RWSDKCBMessage {
public:
    UserDateChangeMsg() : RWSDKCBMessage(RWSDK_CMD_USER_DATA_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int64_t m_nParam1 = 0;
    int64_t m_nParam2 = 0;
    char m_szMsg1[3072] = {};
    char m_szMsg2[3072] = {};
};

class UserPswChangeMsg : public RWSDKCBMessage {
public:
    UserPswChangeMsg() : RWSDKCBMessage(RWSDK_CMD_USER_PSW_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szUserName[64] = {};
};

class SetMaxPlayWndNumMsg : public RWSDKCBMessage {
public:
    SetMaxPlayWndNumMsg() : RWSDKCBMessage(RWSDK_CMD_SET_MAX_PLAY_WND, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nWndNum = 36;
};

struct ServerAddrInfo {
    std::string m_strIp;
    int32_t m_nPort = 0;
};

class GetSPMServerListMsg : public RWSDKCBMessage {
public:
    GetSPMServerListMsg() : RWSDKCBMessage(RWSDK_CMD_SPM_SERVER_LIST, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nServerType = 0;
    int32_t m_nFlag = 0;
    std::vector<ServerAddrInfo> m_addrs;
    std::map<std::string, std::vector<ServerAddrInfo>> m_addrsByCode;
};

}  // namespace RWSdk
