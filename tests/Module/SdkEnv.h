#pragma once

#include <memory>

#include "Module/FakeModules.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKReal.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"

namespace rwsdktest {

// An initialised entity with the stand-in modules (handed in through the
// module factory), its two facades and a callback registered on each.
class SdkEnv {
public:
    explicit SdkEnv(int clientType = 1);
    ~SdkEnv();

    // PreLogin then Login as the stand-in server expects; asserts on the way.
    void LoginAdmin();
    // rwsdktest::AddOrganisation on the entity's second parser.
    void AddOrganisation();

    FakeModuleFactory m_modules;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    RWSdk::IRWSDKReal* m_real = nullptr;
    AnswerLog m_generalLog;
    AnswerLog m_realLog;
    FakeCms* Cms() { return m_modules.m_cms; }
    FakeTransit* Transit() { return m_modules.m_transit; }
};

}  // namespace rwsdktest
