#pragma once

#include <string>

namespace GXM {

// Receives the results and notices of live streams. Stream events (slots 1 to
// 6) reach a listener whose filter is -1 or equals the stream's callback
// state; lock and device notices reach every listener. Calls come on the
// real-stream worker thread.
class IRealStreamListener {
public:
    virtual ~IRealStreamListener() = default;
    virtual int OnGetStreamResult(int nResult, long nSession, long nCallbackState) = 0;
    virtual int OnCloseStreamResult(int nResult, long nSession, long nCallbackState) = 0;
    // The stream was cut; it is re-requested on the next ticks.
    virtual int OnStreamRunState(int nResult, long nSession, long nCallbackState) = 0;
    // -1 at once when a re-open was sent, then the final result.
    virtual int OnReGetStreamResult(int nResult, long nOldSession, long nNewSession, long nCallbackState) = 0;
    virtual int OnFirstStreamOccur(int nResult, long nSession, long nCallbackState) = 0;
    virtual int OnStreamTimeOut(long nSession, long nCallbackState) = 0;
    virtual int OnVideoLockResult(int, const char*, bool) { return 0; }
    virtual int OnVideoLockedNotify(const char*, bool) { return 0; }
    // The text fields of the device-information answer (7), of the
    // device-status answer (8) and of the platform-flow answer (6).
    virtual int OnHDDevInfo(const std::string (&)[7], int, int) { return 0; }
    virtual int OnHDDevStatus(const std::string (&)[8], int, int) { return 0; }
    virtual int OnHDPlatformFlow(const std::string (&)[6], int, int) { return 0; }
};

}  // namespace GXM
