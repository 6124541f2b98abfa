#include "cfl/further/CFLWebAddDevice.h"

const CFLPacketDescriptor CFLWebAddDeviceDescriptor =
    CFLDescribe<CFLWebAddDeviceRequest, CFLWebAddDeviceResponse>();
