#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKDefine.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

// One media stream of media transit, keyed by the sequence number of the
// request that opened it. Its lock guards the callback pair, the state and
// delivery, so that a state set by a caller takes effect before the next frame.
class MediaSession : public wbl::DRefObj {
public:
    enum {
        STATE_RUNNING = RWSDK_SESSION_RUNNING,
        STATE_PAUSED = RWSDK_SESSION_PAUSED,
        STATE_STOPPED = RWSDK_SESSION_STOPPED,
    };

    MediaSession(int sessionId, int mediaType);

    void SetDataCallback(fMediaDataCallBack callback, void* userData);
    void SetState(int state);
    int GetState();
    int GetSessionId() const { return m_sessionId; }
    int GetMediaType() const { return m_mediaType; }

    // One datagram of the stream; the kinds that take it deliver it.
    virtual int onMulticastData(int sessionId, const unsigned char* data, int length);

    wbl::DMutex m_mutex;
    fMediaDataCallBack m_dataCallback = nullptr;
    void* m_userData = nullptr;
    int m_state = STATE_RUNNING;
    int m_streamType = 0;
    const int m_mediaType;
    const int m_sessionId;
    std::string m_cameraId;
    bool m_firstData = false;
};

// A live-video session.
class RealSession : public MediaSession {
public:
    explicit RealSession(int sessionId);
    void SetRealMode(int mode);
    // Delivers unless the session is stopped; a paused session still delivers.
    int onMulticastData(int sessionId, const unsigned char* data, int length) override;

    int m_realMode = 1;
};

}  // namespace RWSdk
