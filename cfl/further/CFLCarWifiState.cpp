#include "cfl/further/CFLCarWifiState.h"

const CFLPacketDescriptor CFLCarWifiStateDescriptor =
    CFLDescribe<CFLCarWifiStateRequest, CFLCarWifiStateResponse>();
