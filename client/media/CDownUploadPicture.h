#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "client/media/IDownUploadPicComponent.h"

namespace RWSdk {
class IRWSDKPlayback;
}

namespace GXM {

// The picture up/download component.
class CDownUploadPicture : public IDownUploadPicComponent {
public:
    CDownUploadPicture() = default;
    ~CDownUploadPicture() override;
    CDownUploadPicture(const CDownUploadPicture&) = delete;
    CDownUploadPicture& operator=(const CDownUploadPicture&) = delete;

    int Init(RWSdk::IRWSDKEntity* entity) override;
    int DetachComponent() override;
    int OperatorSinglePicture(int operation, const char* url, const char* path) override;
    int OperateMultiPicture(int operation, const std::vector<PicOperateEntry>* entries) override;
    int AddListener(IDownUploadPicListener* listener) override;
    int DelListener(IDownUploadPicListener* listener) override;

    // The playback facade's message callback (user: the component).
    static int RWSDKCallback(int reserved, RWSdk::RWSDKCBMessage* message, void* user);

private:
    std::atomic<RWSdk::IRWSDKPlayback*> m_pPlayback{nullptr};
    // Held during registration, removal and every walk with its calls.
    std::recursive_mutex m_mutex;
    std::vector<IDownUploadPicListener*> m_listeners;
};

}  // namespace GXM
