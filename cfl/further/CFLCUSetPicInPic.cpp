#include "cfl/further/CFLCUSetPicInPic.h"

const CFLPacketDescriptor CFLCUSetPicInPicDescriptor =
    CFLDescribe<CFLCUSetPicInPicRequest, CFLCUSetPicInPicResponse>();
