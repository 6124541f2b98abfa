#include "cfl/further/CFLWebDeleteLinkedDevice.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWebDeleteLinkedDeviceDescriptor =
    CFLDescribe<CFLWebDeleteLinkedDeviceRequest, CFLWebDeleteLinkedDeviceResponse>();
