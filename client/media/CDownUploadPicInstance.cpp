#include "client/media/CDownUploadPicInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CDownUploadPicture.h"

namespace GXM {

namespace {

std::mutex g_mutex;
std::unique_ptr<CDownUploadPicture> g_component;

}  // namespace

IDownUploadPicComponent* CDownUploadPicInstance::GetDownUploadPicComponent()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component)
        g_component.reset(new CDownUploadPicture);
    return g_component.get();
}

void CDownUploadPicInstance::DestroyDownUploadPicComponent()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_component.reset();
}

}  // namespace GXM
