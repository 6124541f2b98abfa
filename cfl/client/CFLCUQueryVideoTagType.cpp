#include "cfl/client/CFLCUQueryVideoTagType.h"

const CFLPacketDescriptor CFLCUQueryVideoTagTypeDescriptor =
    CFLDescribe<CFLCUQueryVideoTagTypeRequest, CFLCUQueryVideoTagTypeResponse>();
