#pragma once

#include "Src/IRWSDKEntity.h"

namespace RWSdk {
namespace RWSDKFactory {

// A new SDK entity (the application passes client type 1), or null when
// memory ran out.
IRWSDKEntity* CreateSDKEntity(int clientType);
// Destroys the entity; null is allowed. Always 0.
int ReleaseSDKEntity(IRWSDKEntity* entity);

}  // namespace RWSDKFactory
}  // namespace RWSdk
