#pragma once

#include <memory>
#include <mutex>

namespace GXM {

class CPlayback;
class IPlaybackComponent;

// Holds one playback component: made on the first request, the same one
// returned on every later request, deleted with the holder.
class CPlaybackInstance {
public:
    CPlaybackInstance();
    ~CPlaybackInstance();
    CPlaybackInstance(const CPlaybackInstance&) = delete;
    CPlaybackInstance& operator=(const CPlaybackInstance&) = delete;

    IPlaybackComponent* CreatePlaybackInstance();

private:
    std::mutex m_mutex;
    std::unique_ptr<CPlayback> m_pPlayback;
};

}  // namespace GXM
