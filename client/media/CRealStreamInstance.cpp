#include "client/media/CRealStreamInstance.h"

#include <memory>
#include <mutex>

#include "client/media/CRealStreamOperation.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

std::mutex g_mutex;
std::unique_ptr<CRealStreamOperation> g_component;

}  // namespace

IRealStreamComponent* CRealStreamInstance::GetRealStreamComponent()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component)
        g_component.reset(new CRealStreamOperation);
    return g_component.get();
}

void CRealStreamInstance::DestroyRealStreamComponent()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_component)
        return;
    g_component->DetachComponent();
    WBL_LOG("media", wbl::DPrintLog::LEVEL_INFO,
            "CRealStreamInstance Destory RealStream Component sucessful,m_pRealStreamComponent = %p",
            static_cast<void*>(g_component.get()));
    g_component.reset();
}

}  // namespace GXM
