#include "cfl/client/CFLCUModifyDevAreaRelation.h"

const CFLPacketDescriptor CFLCUModifyDevAreaRelationDescriptor =
    CFLDescribe<CFLCUModifyDevAreaRelationRequest, CFLCUModifyDevAreaRelationResponse>();
