#include "cfl/client/CFLCUPointResponse.h"

#include "cfl/client/CFLPoint.h"

const CFLPacketDescriptor CFLCUPrePointDescriptor = {79, "prePoint", CFLNewPacket<CFLPointRequest>,
                                                     CFLNewPacket<CFLCUPointResponse>};
