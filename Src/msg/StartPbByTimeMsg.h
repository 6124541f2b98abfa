#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/StartPbByFileMsg.h"

namespace RWSdk {

// Playback of a time span of a channel's recordings.
class StartPbByTimeMsg : public RWSDKCBMessage {
public:
    int32_t m_nSource = 1;  // 3 the platform's recordings, 2 the device's
    int32_t m_nPlayType = RWSDK_PLAY_PLAYBACK;
    int32_t m_nSessionId = 0;
    char m_szCameraId[64] = {};
    int32_t m_nDirectId = 0;
    int32_t m_nStreamType = 1;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    int32_t m_nImmediate = 1;
    uint8_t m_bReverse = 0;
    uint8_t m_bPlaybackRight = 0;  // 1: the playback right is checked whatever the play type
    char m_szReserved1[32] = {};
    char m_szReserved2[46] = {};
    int32_t m_nReserved = 0;

protected:
    explicit StartPbByTimeMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StartPbByTimeExMsg : public StartPbByTimeMsg {
public:
    StartPbByTimeExMsg() : StartPbByTimeMsg(RWSDK_CMD_START_PB_BY_TIME_EX) {}
    std::string m_strUrl;  // answer
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = 0;
    std::string m_strUrlSuffix;
};

class StartPbByTimeExMsgEx : public StartPbByTimeMsg {
public:
    StartPbByTimeExMsgEx() : StartPbByTimeMsg(RWSDK_CMD_START_PB_BY_TIME_EX_EX) {}
    std::string m_strUrl;
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = 0;
    uint8_t m_bRedirect = 0;
    std::string m_strDestAddr;
    int32_t m_nDestPort = 0;
    std::string m_strUrlSuffix;
    int32_t m_nTransport = 1;
    float m_fValue = 0.0f;  // the PLAY speed
    // Answer: what the SETUP answer said of the stream the server sends.
    char m_szSsrc[32] = {};
    int32_t m_nServerRtpPort = 0;
    char m_szSourceAddr[46] = {};
};

}  // namespace RWSdk
