#include "cfl/further/CFLWebDeleteDevice.h"

const CFLPacketDescriptor CFLWebDeleteDeviceDescriptor =
    CFLDescribe<CFLWebDeleteDeviceRequest, CFLWebDeleteDeviceResponse>();
