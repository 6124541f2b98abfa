#include "Src/RWSDKFactory.h"

#include <new>

#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKLog.h"
#include "wbl/base/DBaseLib.h"

namespace RWSdk {
namespace RWSDKFactory {

IRWSDKEntity* CreateSDKEntity(int clientType)
{
    wbl::DBaseLib::Init(nullptr);
    IRWSDKEntity* entity = new (std::nothrow) RWSDKEntityImpl(clientType);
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
