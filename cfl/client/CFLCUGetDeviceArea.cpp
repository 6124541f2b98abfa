#include "cfl/client/CFLCUGetDeviceArea.h"

const CFLPacketDescriptor CFLCUGetDeviceAreaDescriptor =
    CFLDescribe<CFLCUGetDeviceAreaRequest, CFLCUGetDeviceAreaResponse>();
