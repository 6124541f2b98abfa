#pragma once

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 14: the program's registration with the central
// server as a network video decoder, over the second CMS connection.
class IRWSDKSnvd : public IRWSDKFuncBase {
public:
    virtual int RegisterToCms(const char* cmsIp, int cmsPort, int registerId) = 0;
};

}  // namespace RWSdk
