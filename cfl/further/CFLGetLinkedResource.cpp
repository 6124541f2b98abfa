#include "cfl/further/CFLGetLinkedResource.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

const CFLPacketDescriptor CFLGetLinkedResourceDescriptor =
    CFLDescribe<CFLGetLinkedResourceRequest, CFLGetLinkedResourceResponse>();
