#include "client/media/CTalkStreamInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CTalkStreamOperation.h"

namespace GXM {

namespace {

std::mutex g_mutex;
std::unique_ptr<CTalkStreamOperation> g_component;

}  // namespace

ITalkStreamComponent* CTalkStreamInstance::CreateTalkStreamInstance()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component)
        g_component.reset(new CTalkStreamOperation);
    return g_component.get();
}

void CTalkStreamInstance::DestroyTalkStreamInstance()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_component)
        g_component->DetachComponent();
    g_component.reset();
}

}  // namespace GXM
