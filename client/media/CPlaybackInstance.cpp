#include "client/media/CPlaybackInstance.h"

#include "client/media/CPlayback.h"

namespace GXM {

CPlaybackInstance::CPlaybackInstance() = default;

// The component detaches itself from the SDK as it goes.
CPlaybackInstance::~CPlaybackInstance() = default;

IPlaybackComponent* CPlaybackInstance::CreatePlaybackInstance()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pPlayback)
        m_pPlayback = std::make_unique<CPlayback>();
    return m_pPlayback.get();
}

}  // namespace GXM
