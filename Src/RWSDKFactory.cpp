#include "Src/RWSDKFactory.h"

#include <atomic>
#include <new>

#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKLog.h"
#include "wbl/base/DBaseLib.h"

namespace RWSdk {
namespace RWSDKFactory {

namespace {
std::atomic<IRWSDKModuleFactory*> g_pModuleFactory{nullptr};
}  // namespace

void SetModuleFactory(IRWSDKModuleFactory* factory)
{
    g_pModuleFactory.store(factory, std::memory_order_release);
}

IRWSDKModuleFactory* GetModuleFactory()
{
    return g_pModuleFactory.load(std::memory_order_acquire);
}

IRWSDKEntity* CreateSDKEntity(int clientType)
{
    return CreateSDKEntity(clientType, GetModuleFactory());
}

IRWSDKEntity* CreateSDKEntity(int clientType, IRWSDKModuleFactory* factory)
{
    wbl::DBaseLib::Init(nullptr);
    IRWSDKEntity* entity = new (std::nothrow) RWSDKEntityImpl(clientType, factory);
    RWSDK_LOG(RWSDK_LOG_INFO, "crate RWSDKEntity %p", static_cast<void*>(entity));
    return entity;
}

int ReleaseSDKEntity(IRWSDKEntity* entity)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] release RWSDKEntity %p", static_cast<void*>(entity));
    delete entity;
    return 0;
}

}  // namespace RWSDKFactory
}  // namespace RWSdk
