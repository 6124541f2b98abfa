#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Stream notices of media transit, delivered to the facade of their session kind.
class SessionNotfiyMsg : public RWSDKCBMessage {
public:
    enum {
        SESSION_REAL = 1,
        SESSION_PLAYBACK = 2,
        SESSION_TALK = 3,
        SESSION_PICTURE = 4,
    };
    int32_t m_nSessionId = 0;
    int32_t m_nSessionKind = 0;

protected:
    explicit SessionNotfiyMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

// The first media data of a stream arrived.
class VideoReceiveFirstDataMsg : public SessionNotfiyMsg {
public:
    VideoReceiveFirstDataMsg() : SessionNotfiyMsg(RWSDK_CMD_VIDEO_FIRST_DATA) {}
};

// The RTSP connection of a stream was lost.
class VideoRtspDisconnectMsg : public SessionNotfiyMsg {
public:
    VideoRtspDisconnectMsg() : SessionNotfiyMsg(RWSDK_CMD_VIDEO_RTSP_DISCONNECT) {}
};

}  // namespace RWSdk
