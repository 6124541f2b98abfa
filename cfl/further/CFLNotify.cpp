#include "cfl/further/CFLNotify.h"

const CFLPacketDescriptor CFLNotifyDescriptor = CFLDescribe<CFLNotifyRequest, CFLNotifyResponse>();
