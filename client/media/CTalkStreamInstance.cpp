#include "client/media/CTalkStreamInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CTalkStreamOperation.h"

namespace GXM {

namespace {

std::mutex g_talkStreamInstanceMutex;
std::unique_ptr<CTalkStreamOperation> g_talkStreamInstanceComponent;

}  // namespace

ITalkStreamComponent* CTalkStreamInstance::CreateTalkStreamInstance()
{
    std::lock_guard<std::mutex> lock(g_talkStreamInstanceMutex);
    if (!g_talkStreamInstanceComponent)
        g_talkStreamInstanceComponent.reset(new CTalkStreamOperation);
    return g_talkStreamInstanceComponent.get();
}

void CTalkStreamInstance::DestroyTalkStreamInstance()
{
    std::lock_guard<std::mutex> lock(g_talkStreamInstanceMutex);
    if (g_talkStreamInstanceComponent)
        g_talkStreamInstanceComponent->DetachComponent();
    g_talkStreamInstanceComponent.reset();
}

}  // namespace GXM
