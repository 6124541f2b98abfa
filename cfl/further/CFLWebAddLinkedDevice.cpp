#include "cfl/further/CFLWebAddLinkedDevice.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWebAddLinkedDeviceDescriptor =
    CFLDescribe<CFLWebAddLinkedDeviceRequest, CFLWebAddLinkedDeviceResponse>();
