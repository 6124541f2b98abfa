#include "cfl/further/CFLCUBatchGetStatus.h"

const CFLPacketDescriptor CFLCUBatchGetStatusDescriptor =
    CFLDescribe<CFLCUBatchGetStatusRequest, CFLCUBatchGetStatusResponse>();
