#include "cfl/further/CFLWeb_ModifyUserChn.h"

#include "cfl/CFLBodyText.h"
#include "cfl/UrlHelper.h"

const CFLPacketDescriptor CFLWeb_ModifyUserChnDescriptor =
    CFLDescribe<CFLWeb_ModifyUserChnRequest, CFLWeb_ModifyUserChnResponse>();
