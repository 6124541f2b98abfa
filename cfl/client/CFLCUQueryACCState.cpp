#include "cfl/client/CFLCUQueryACCState.h"

const CFLPacketDescriptor CFLCUQueryACCStateDescriptor =
    CFLDescribe<CFLCUQueryACCStateRequest, CFLCUQueryACCStateResponse>();
