#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Per-user files kept on the CMS. Saved data is a copy of the caller's bytes
// cut at the given length, with a NUL after it.

class GetOwnerFileMsg : public RWSDKCBMessage {
public:
    GetOwnerFileMsg() : RWSDKCBMessage(RWSDK_CMD_GET_OWNER_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szFileName[256] = {};
    std::string m_strData;    // answer
    int32_t m_nLength = 0;    // answer: text length + 1
    int32_t m_nOwnerId = -1;  // below 0: the logged-in user
};

class SaveOwnerFileMsg : public RWSDKCBMessage {
public:
    SaveOwnerFileMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_OWNER_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nType = 0;
    char m_szFileName[256] = {};
    std::string m_strData;
    int32_t m_nLength = 0;
    int32_t m_nTvWallId = 0;
    int32_t m_nTaskId = 0;
    char m_szDesc[256] = {};
    int32_t m_nOwnerId = -1;
};

class SaveRoutingFileMsg : public RWSDKCBMessage {
public:
    SaveRoutingFileMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_ROUTING_FILE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nUserId = 0;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = 0;
    int32_t m_nTotal = 0;
    int32_t m_nFinished = 0;
    int32_t m_nOffline = 0;
    int32_t m_nLength = 0;
    std::string m_strData;
};

class LoadMCaliInfoMsg : public RWSDKCBMessage {
public:
    LoadMCaliInfoMsg() : RWSDKCBMessage(RWSDK_CMD_LOAD_MCALI_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szFileName[256] = {};
    std::string m_strData;  // answer
    int32_t m_nLength = 0;
};

class SaveMCaliInfoMsg : public RWSDKCBMessage {
public:
    SaveMCaliInfoMsg() : RWSDKCBMessage(RWSDK_CMD_SAVE_MCALI_INFO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szFileName[256] = {};
    std::string m_strData;
    int32_t m_nLength = 0;
};

// A CMS notice that such a file changed.
class MCaliInfoChangeMsg : public RWSDKCBMessage {
public:
    MCaliInfoChangeMsg() : RWSDKCBMessage(RWSDK_CMD_MCALI_INFO_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szFileName[256] = {};
};

}  // namespace RWSdk
