#include "cfl/further/CFLAllUserExtInfo.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

const CFLPacketDescriptor CFLAllUserExtInfoDescriptor =
    CFLDescribe<CFLAllUserExtInfoRequest, CFLAllUserExtInfoResponse>();
