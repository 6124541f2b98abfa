#include "cfl/further/CFLCU_GetMenuTool.h"

const CFLPacketDescriptor CFLCU_GetMenuToolDescriptor =
    CFLDescribe<CFLCU_GetMenuToolRequest, CFLCU_GetMenuToolResponse>();
