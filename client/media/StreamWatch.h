#pragma once

#include <functional>

#include <cstdint>

#include "Src/RWSDKDefine.h"

namespace GXM {

// When each live stream's media last came. The SDK is handed OnData with a
// watch's key as the user value; OnData notes the time and passes the data on
// to the caller's own callback and user value. Data for a key already removed
// (its stream closed or cut) is dropped, so a stream's late data never reaches
// a caller that has moved on.
class StreamWatch {
public:
    // Registers the caller's callback; the key to hand to the SDK as the user value.
    static void* Add(RWSdk::fMediaDataCallBack callback, void* user);
    static void Remove(void* key);
    // Milliseconds since the last data (steady clock); -1 before any data, while paused, or for an
    // unknown key.
    static int64_t SilentFor(void* key);
    // A paused stream is not silent; a resumed one is timed from its resume.
    static void SetPaused(void* key, bool paused);

    static int OnData(int session, int mediaType, const char* cameraId, int streamType,
                      const unsigned char* data, int length, void* key);
    // The clock silences are timed by, in milliseconds (empty: the steady clock).
    static void SetClock(std::function<int64_t()> nowMs);
};

}  // namespace GXM
