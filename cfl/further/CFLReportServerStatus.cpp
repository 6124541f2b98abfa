#include "cfl/further/CFLReportServerStatus.h"

const CFLPacketDescriptor CFLReportServerStatusDescriptor =
    CFLDescribe<CFLReportServerStatusRequest, CFLReportServerStatusResponse>();
