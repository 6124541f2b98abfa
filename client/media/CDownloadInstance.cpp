#include "client/media/CDownloadInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CDownload.h"

namespace GXM {

namespace {

std::mutex g_mutex;
std::unique_ptr<CDownload> g_component;

}  // namespace

IDownloadComponent* CDownloadInstance::GetDownloadComponent()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component)
        g_component = std::make_unique<CDownload>();
    return g_component.get();
}

void CDownloadInstance::DestroyDownloadComponent()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component)
        return;
    g_component->DetachComponent();
    g_component.reset();
}

}  // namespace GXM
