#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// Rights, configuration and the operation log.

class GetMenuRightMsg : public RWSDKCBMessage {
public:
    GetMenuRightMsg() : RWSDKCBMessage(RWSDK_CMD_GET_MENU_RIGHT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    std::vector<std::string> m_rights;  // answer
    int32_t m_nCount = 0;
};

class GetFunRightMsg : public RWSDKCBMessage {
public:
    GetFunRightMsg() : RWSDKCBMessage(RWSDK_CMD_GET_FUN_RIGHT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    ~GetFunRightMsg() override { wbl::DStr::wipe(m_szPassword, sizeof m_szPassword); }
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    int32_t m_nRight = 0;
    int32_t m_nAnswer1 = 0;
    int32_t m_nAnswer2 = 0;
};

class GetConfigInfoMsg : public RWSDKCBMessage {
public:
    GetConfigInfoMsg() : RWSDKCBMessage(RWSDK_CMD_GET_CONFIG_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nConfigType = 0;  // only 0 is served
    char m_szAddr[4096] = {};   // answer
    int32_t m_nPort = 0;        // answer
};

class SaveOptLogMsg : public RWSDKCBMessage {
public:
    SaveOptLogMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_OPT_LOG, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nType = 0;
    char m_szChannelId[64] = {};
    int64_t m_nTime = 0;  // seconds
    char m_szMessage[1024] = {};
};

}  // namespace RWSdk
