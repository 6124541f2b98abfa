#pragma once

namespace GXM {

// Receives the results and notices of talks, broadcasts and device-to-device
// talks. A listener registered with callback state -1 receives everything,
// the others only the talks started with their state. Calls come on the talk
// worker thread; texts are valid during the call.
class ITalkStreamListener {
public:
    virtual ~ITalkStreamListener() = default;
    // The three values are the audio type, bits per sample and samples per
    // second the start result carries.
    virtual int OnStartTalkResult(int nResult, const char* szCameraId, int nSession, long nAudioType,
                                  long nBitsPerSample, long nSamplesPerSecond, long nCallbackState) = 0;
    virtual int OnStopTalkResult(int nResult, const char* szCameraId, long nCallbackState) = 0;
    virtual int OnReStartTalkResult(int, long, long, long) { return 0; }
    virtual int OnTalkTimeOut(int nSession, const char* szCameraId, long nCallbackState) = 0;
    virtual int OnTalkException(int nResult, long nSession, const char* szCameraId, long nCallbackState) = 0;
};

}  // namespace GXM
