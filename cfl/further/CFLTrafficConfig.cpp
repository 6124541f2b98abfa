#include "cfl/further/CFLTrafficConfig.h"

const CFLPacketDescriptor CFLTrafficConfigDescriptor =
    CFLDescribe<CFLTrafficConfigRequest, CFLTrafficConfigResponse>();
