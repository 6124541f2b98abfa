#pragma once

#include <map>
#include <string>

#include "client/media/PlaybackTypes.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/sync/DMutex.h"

namespace GXM {

class CPlayback;

// The playback worker: the stream table and the listener table, and the one
// thread that calls the listeners.
class CPlaybackMessageQueue {
public:
    CPlaybackMessageQueue();
    ~CPlaybackMessageQueue();

    void SetComponent(CPlayback* component) { m_pComponent = component; }
    // Only notes the component in the log.
    void SetListen(CPlayback* component);
    int Start();
    // Stops the thread and empties both tables.
    void Stop();
    bool IsRunning() const { return m_queue.IsRunning(); }
    bool IsWorkerThread() const;
    int Post(wbl::DMessage* msg) { return m_queue.PushMsg(msg); }
    // A started stream, in the table before its start returns: a close that
    // follows at once finds it, and so do the start's answers.
    void AddStream(const PBConnectFields& entry);

    // Stream-table lookups.
    int SessionOf(int playbackId);
    int PlaybackIdOf(int session);
    bool Entry(int session, PBConnectFields* out);
    bool HasPlaybackId(int playbackId);
    std::string CameraOf(int session);

private:
    void Handle(wbl::DMessage* msg);
    void OnStreamState(const PBCallbackInfo& m);

    CPlayback* m_pComponent = nullptr;
    std::map<IPlaybackListener*, bool> m_listeners;  // worker thread only
    wbl::DMutex m_mutex;                             // the stream table
    std::map<int, PBConnectFields> m_streams;
    wbl::DMessageQueueTpl<CPlaybackMessageQueue> m_queue;
};

}  // namespace GXM
