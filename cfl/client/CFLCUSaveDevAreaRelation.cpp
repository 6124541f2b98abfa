#include "cfl/client/CFLCUSaveDevAreaRelation.h"

const CFLPacketDescriptor CFLCUSaveDevAreaRelationDescriptor =
    CFLDescribe<CFLCUSaveDevAreaRelationRequest, CFLCUSaveDevAreaRelationResponse>();
