#pragma once

#include "Src/RWSDKDefine.h"

namespace RWSdk {

// Base of every facade: the function module it serves and callback
// registration for that module's messages.
class IRWSDKFuncBase {
public:
    virtual int GetFuncType() = 0;
    virtual int AddCallbackInfo(RWSDKMsgCallBack callback, void* userData) = 0;
    virtual int DelCallbackInfo(RWSDKMsgCallBack callback, void* userData) = 0;
    virtual ~IRWSDKFuncBase() = default;
};

}  // namespace RWSdk
