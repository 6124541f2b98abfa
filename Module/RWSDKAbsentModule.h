#pragma once

#include "Module/RWSDKModule.h"

namespace RWSdk {

// Stands in for a module kind that is not built yet: every request is
// answered at once with RWSDK_RET_MSG_INVALID_CMD, so that no caller waits
// for an answer that cannot come; notifications are dropped.
class RWSDKAbsentModule : public RWSDKModule {
public:
    RWSDKAbsentModule(int kind, IRWSDKHost* host) : RWSDKModule(kind, host) {}
    ~RWSDKAbsentModule() override;

protected:
    // Every request, JSON ones too, is answered at once.
    void DispatchMsg(wbl::DMessage* msg) override;
    int DealWithOneRequest(RWSDKMessage* msg) override;
};

}  // namespace RWSdk
