#include "cfl/further/CFLWeb_AddUserChn.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWeb_AddUserChnDescriptor =
    CFLDescribe<CFLWeb_AddUserChnRequest, CFLWeb_AddUserChnResponse>();
