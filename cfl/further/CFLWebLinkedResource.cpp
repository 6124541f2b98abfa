#include "cfl/further/CFLWebLinkedResource.h"

const CFLPacketDescriptor CFLWebLinkedResourceDescriptor =
    CFLDescribe<CFLWebLinkedResourceRequest, CFLWebLinkedResourceResponse>();
