#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Controls and notices of a playback session.

class StopPlaybackMsg : public RWSDKCBMessage {
public:
    int32_t m_nSessionId = 0;

protected:
    explicit StopPlaybackMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class StopPlaybackExMsg : public StopPlaybackMsg {
public:
    StopPlaybackExMsg() : StopPlaybackMsg(RWSDK_CMD_STOP_PLAYBACK_EX) {}
    int32_t m_nCmsSession = 0;  // filled by media transit
};

class SeekPlaybackMsg : public RWSDKCBMessage {
public:
    SeekPlaybackMsg() : RWSDKCBMessage(RWSDK_CMD_SEEK_PLAYBACK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
    int32_t m_nUnset = 0;
    int64_t m_nSeekBegin = 0;
    int64_t m_nSeekEnd = 0;
};

class PausePlaybackMsg : public RWSDKCBMessage {
public:
    PausePlaybackMsg() : RWSDKCBMessage(RWSDK_CMD_PAUSE_PLAYBACK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
    int32_t m_nPlayType = 0;
};

class ResumePlaybackMsg : public RWSDKCBMessage {
public:
    ResumePlaybackMsg() : RWSDKCBMessage(RWSDK_CMD_RESUME_PLAYBACK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
    float m_fSpeed = 1.0f;
    int32_t m_nPlayType = 0;
};

class SetSpeedPlaybackMsg : public RWSDKCBMessage {
public:
    SetSpeedPlaybackMsg() : RWSDKCBMessage(RWSDK_CMD_SET_SPEED_PLAYBACK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
    float m_fSpeed = 1.0f;
    int32_t m_nPlayType = 0;
};

class OptionPlaybackMsg : public RWSDKCBMessage {
public:
    OptionPlaybackMsg() : RWSDKCBMessage(RWSDK_CMD_OPTION_PLAYBACK, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
    char m_szRange[64] = {};  // answer: the Range of the OPTIONS answer
};

// The stream of a playback session ended.
class DataOverMsg : public RWSDKCBMessage {
public:
    DataOverMsg() : RWSDKCBMessage(RWSDK_CMD_DATA_OVER, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nPlayType = 1;
    int32_t m_nSessionId = 0;
};

// A storage server failed; media transit returns it once per session it served.
class SSExpctionMsg : public RWSDKCBMessage {
public:
    SSExpctionMsg() : RWSDKCBMessage(RWSDK_CMD_SS_EXPCTION, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szCameraId[64] = {};
    int32_t m_nSessionKind = 0;
    char m_szText[1024] = {};
};

}  // namespace RWSdk
