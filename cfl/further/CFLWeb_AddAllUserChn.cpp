#include "cfl/further/CFLWeb_AddAllUserChn.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWeb_AddAllUserChnDescriptor =
    CFLDescribe<CFLWeb_AddAllUserChnRequest, CFLWeb_AddAllUserChnResponse>();
