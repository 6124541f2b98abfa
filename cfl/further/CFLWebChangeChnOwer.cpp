#include "cfl/further/CFLWebChangeChnOwer.h"

const CFLPacketDescriptor CFLWebChangeChnOwerDescriptor =
    CFLDescribe<CFLWebChangeChnOwerRequest, CFLWebChangeChnOwerResponse>();
