#include "cfl/further/CFLWebAddOrganization.h"

const CFLPacketDescriptor CFLWebAddOrganizationDescriptor =
    CFLDescribe<CFLWebAddOrganizationRequest, CFLWebAddOrganizationResponse>();
