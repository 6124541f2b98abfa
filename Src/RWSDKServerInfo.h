#pragma once

#include "Src/IRWSDKServerInfo.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKServerInfo : public RWSDKFuncBaseImp<IRWSDKServerInfo> {
public:
    explicit RWSDKServerInfo(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_SERVERINFO; }

    int QueryServerList(const char* domainId, int level) override;
    int QueryServerInfo(const char* domainId, const char* serverCode, int serverType) override;
    int RestartServer(const char* domainId, const char* serverCode, int serverType) override;

private:
    // The module that answers about servers of that type.
    IRWSDKModule* ModuleFor(int serverType) const;
};

}  // namespace RWSdk
