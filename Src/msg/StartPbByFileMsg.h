#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Playback types.
enum rwsdk_play_type_e {
    RWSDK_PLAY_PLAYBACK = 1,
    RWSDK_PLAY_DOWNLOAD = 2,
};

// One record file to play or download, as a record query answered it.
struct PlaybackSourceInfo {
    int32_t nSource = 1;
    int32_t nPlayType = RWSDK_PLAY_PLAYBACK;
    char szFileName[64] = {};
    int32_t nSsId = 0;
    char szDiskId[64] = {};
    int32_t nHandle = 0;
    int32_t nReserved = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    char szUrlSuffix[20] = {};
};

// The same, played towards another destination.
struct PlaybackSourceInfoEx {
    int32_t nSource = 1;
    int32_t nPlayType = RWSDK_PLAY_PLAYBACK;
    char szFileName[64] = {};
    int32_t nSsId = 0;
    char szDiskId[64] = {};
    int32_t nHandle = 0;
    int32_t nReserved = 0;
    int64_t nBeginTime = 0;
    int64_t nEndTime = 0;
    char szDestAddr[46] = {};
    char szUrlSuffix[20] = {};
    int32_t nDestPort = 0;
    int32_t nTransport = 1;
};

// Playback of a record file. Media transit keys the session by the
// sequence number and writes its id into the session id.
class StartPbByFileMsg : public RWSDKCBMessage {
public:
    int32_t m_nSource = 1;
    int32_t m_nUnset = 0;
    int32_t m_nPlayType = RWSDK_PLAY_PLAYBACK;
    int32_t m_nSessionId = 0;
    char m_szCameraId[64] = {};
    int32_t m_nDirectId = 0;
    char m_szFileName[64] = {};
    int32_t m_nSsId = 0;
    char m_szDiskId[64] = {};
    int32_t m_nHandle = 0;
    int32_t m_nReserved = 0;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    PlaybackSourceInfo m_fileRecord;
    int32_t m_nImmediate = 1;  // 0: payloads are handed over 200 at a time
    uint8_t m_bReverse = 0;
    char m_szReserved1[32] = {};
    char m_szReserved2[46] = {};
    int32_t m_nReserved2 = 0;

protected:
    explicit StartPbByFileMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StartPbByFileExMsg : public StartPbByFileMsg {
public:
    StartPbByFileExMsg() : StartPbByFileMsg(RWSDK_CMD_START_PB_BY_FILE_EX) {}
    std::string m_strUrl;  // answer
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = 0;
    std::string m_strUrlSuffix;
};

class StartPbByFileExMsgEx : public StartPbByFileMsg {
public:
    StartPbByFileExMsgEx() : StartPbByFileMsg(RWSDK_CMD_START_PB_BY_FILE_EX_EX) {}
    std::string m_strUrl;
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = 0;
    uint8_t m_bRedirect = 1;
    std::string m_strDestAddr;
    int32_t m_nDestPort = 0;
    std::string m_strUrlSuffix;
    int32_t m_nTransport = 1;
    // Answer: what the SETUP answer said of the stream the server sends.
    char m_szSsrc[32] = {};
    int32_t m_nServerRtpPort = 0;
    char m_szSourceAddr[46] = {};
};

}  // namespace RWSdk
