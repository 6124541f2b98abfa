#include "cfl/further/CFLAllCardInfo.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

const CFLPacketDescriptor CFLAllCardInfoDescriptor =
    CFLDescribe<CFLAllCardInfoRequest, CFLAllCardInfoResponse>();
