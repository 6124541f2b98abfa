#pragma once

#include "Src/IRWSDKSnvd.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKSnvd : public RWSDKFuncBaseImp<IRWSDKSnvd> {
public:
    explicit RWSDKSnvd(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_SNVD; }

    int RegisterToCms(const char* cmsIp, int cmsPort, int registerId) override;
};

}  // namespace RWSdk
