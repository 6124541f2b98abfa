#include "cfl/further/CFLWebAddAllDevice.h"

const CFLPacketDescriptor CFLWebAddAllDeviceDescriptor =
    CFLDescribe<CFLWebAddAllDeviceRequest, CFLWebAddAllDeviceResponse>();
