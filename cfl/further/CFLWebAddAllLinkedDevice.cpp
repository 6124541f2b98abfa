#include "cfl/further/CFLWebAddAllLinkedDevice.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWebAddAllLinkedDeviceDescriptor =
    CFLDescribe<CFLWebAddAllLinkedDeviceRequest, CFLWebAddAllLinkedDeviceResponse>();
