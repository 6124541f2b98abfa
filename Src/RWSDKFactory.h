#pragma once

#include "Src/IRWSDKEntity.h"

namespace RWSdk {

class IRWSDKModuleFactory;

namespace RWSDKFactory {

// Installs the factory the entities made by CreateSDKEntity(clientType) take
// their modules from (null removes it). The program installs it once at start,
// before the first entity; the factory must outlive every entity made with it.
void SetModuleFactory(IRWSDKModuleFactory* factory);
IRWSDKModuleFactory* GetModuleFactory();

// A new SDK entity (the application passes client type 1) with the modules of
// the installed factory, or null when memory ran out.
IRWSDKEntity* CreateSDKEntity(int clientType);
// The same with the modules of the given factory (null: none).
IRWSDKEntity* CreateSDKEntity(int clientType, IRWSDKModuleFactory* factory);
// Destroys the entity; null is allowed. Always 0.
int ReleaseSDKEntity(IRWSDKEntity* entity);

}  // namespace RWSDKFactory
}  // namespace RWSdk
