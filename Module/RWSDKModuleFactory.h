#pragma once

#include "Src/IRWSDKModuleFactory.h"

namespace RWSdk {

// Makes the SDK's own modules: one row per kind in RWSDKModuleFactory.cpp.
class RWSDKModuleFactory : public IRWSDKModuleFactory {
public:
    IRWSDKModule* CreateModule(int kind, IRWSDKHost* host) override;
    // Empties and frees the RTP and RTCP packet pools.
    void OnLastEntityGone() override;
};

// The process's default factory; it lives as long as the process.
IRWSDKModuleFactory& GetDefaultModuleFactory();
// Installs the default factory for RWSDKFactory::CreateSDKEntity(clientType).
void InstallDefaultModules();

}  // namespace RWSdk
