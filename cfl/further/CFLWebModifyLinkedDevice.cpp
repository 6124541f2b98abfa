#include "cfl/further/CFLWebModifyLinkedDevice.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWebModifyLinkedDeviceDescriptor =
    CFLDescribe<CFLWebModifyLinkedDeviceRequest, CFLWebModifyLinkedDeviceResponse>();
