#include "cfl/further/CFLCuQueryLotPoints.h"

const CFLPacketDescriptor CFLCuQueryLotPointsDescriptor =
    CFLDescribe<CFLCuQueryLotPointsRequest, CFLCuQueryLotPointsResponse>();
