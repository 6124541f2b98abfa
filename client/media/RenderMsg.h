#pragma once

#include <cstdint>

namespace GXM {

// What the render component reports to its message listeners.
struct RenderMsg {
    enum Kind { kRequest = 0, kAnswer = 1, kNotice = 2 };
    enum Type { kGetPicBuf = 2, kRtspCtrl = 3, kDataNotify = 4, kMediaSession = 5, kPlayerFirstOpen = 6 };

    explicit RenderMsg(int type, int kind) : nKind(kind), nType(type) {}
    virtual ~RenderMsg() = default;

    int nResult = 100;
    int nSequence = 0;
    int nKind;
    int nType;
    int nPort = -1;
};

// A picture of a port copied into the caller's buffer.
struct GetPicBufMsg : RenderMsg {
    GetPicBufMsg() : RenderMsg(kGetPicBuf, kRequest) {}
    uint8_t* pBuffer = nullptr;
    int nBufferSize = 0;
    unsigned nCapturedSize = 0;
    int nFormat = 1;
};

// Pause (1) or resume (0) the playback stream of a port.
struct RTSPCtrlMsg : RenderMsg {
    RTSPCtrlMsg() : RenderMsg(kRtspCtrl, kNotice) {}
    uint8_t bPause = 0;
};

// A port's data: all of it has been played (1), it is in a format the player cannot show (2), or it
// has carried no picture for RenderImp::kNoVideoMs since its first data (3: sound only, say).
struct DataNotifyMsg : RenderMsg {
    enum Notice { kDataEnd = 1, kUnsupportedFormat = 2, kNoVideo = 3 };
    DataNotifyMsg() : RenderMsg(kDataNotify, kNotice) {}
    int nNotice = kDataEnd;
};

// A forwarding connection's state: nPort carries 0 connected, -1 closed.
struct MediaSessionMsg : RenderMsg {
    MediaSessionMsg() : RenderMsg(kMediaSession, kNotice) { nResult = 0; }
    int nPlayPort = -1;
};

// The first block of a session opened the port's player.
struct PlayerFirstOpen : RenderMsg {
    PlayerFirstOpen() : RenderMsg(kPlayerFirstOpen, kNotice) {}
    int nSession = -1;
};

using RenderMsgCallBack = int (*)(int zero, const RenderMsg* msg, void* user);

// Told the result of every OpenSound.
class IRenderSoundListener {
public:
    virtual ~IRenderSoundListener() = default;
    virtual void OnSoundOpened(int result, int port) = 0;
};

}  // namespace GXM
