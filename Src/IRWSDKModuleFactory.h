#pragma once

namespace RWSdk {

class IRWSDKHost;
class IRWSDKModule;

// Makes the entity's modules. Whoever puts a program together hands one in
// (RWSDKFactory::SetModuleFactory, or the entity's constructor); the entity
// asks it once for every kind it owns while it is constructed.
class IRWSDKModuleFactory {
public:
    virtual ~IRWSDKModuleFactory() = default;
    // A new module of the kind for the host, not yet referenced (the entity
    // takes the first reference), or null for a kind this factory does not make.
    virtual IRWSDKModule* CreateModule(int kind, IRWSDKHost* host) = 0;
    // Called by the destructor of the process's last live entity, after its
    // modules are gone: frees what the modules' libraries keep process-wide.
    virtual void OnLastEntityGone() {}
};

}  // namespace RWSdk
