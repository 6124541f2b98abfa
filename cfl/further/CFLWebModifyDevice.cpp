#include "cfl/further/CFLWebModifyDevice.h"

const CFLPacketDescriptor CFLWebModifyDeviceDescriptor =
    CFLDescribe<CFLWebModifyDeviceRequest, CFLWebModifyDeviceResponse>();
