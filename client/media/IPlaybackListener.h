#pragma once

#include <cstdint>

namespace GXM {

// Receives the playback component's results and notices, all on its worker
// thread. Each call ends with a listener: the stream's owner for
// OnCenterNextFilePlay, the called listener itself otherwise.
class IPlaybackListener {
public:
    virtual ~IPlaybackListener() = default;
    virtual int OnStreamRunState(int result, int type, int playbackId, int session,
                                 IPlaybackListener* self) = 0;
    virtual int OnCenterNextFilePlay(int playbackId, int session, int64_t begin,
                                     IPlaybackListener* owner) = 0;
    // A session's data ran out where the component reports instead of playing on (session, playback).
    virtual int OnDownloadDataOver(int, int, IPlaybackListener*) { return 0; }
    virtual int OnRecordTagNotify(int result, int value1, int value2, const char* text1, const char* text2,
                                  int sequence, IPlaybackListener* self) = 0;
    virtual int OnGeneralJsonTransNotify(int result, int sequence, IPlaybackListener* self) = 0;
    virtual int OnPlaybackDataOver(int, IPlaybackListener*) { return 0; }
    virtual int OnPlaybackOver(int, int, int, IPlaybackListener*) { return 0; }
};

}  // namespace GXM
