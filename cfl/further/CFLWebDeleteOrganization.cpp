#include "cfl/further/CFLWebDeleteOrganization.h"

const CFLPacketDescriptor CFLWebDeleteOrganizationDescriptor =
    CFLDescribe<CFLWebDeleteOrganizationRequest, CFLWebDeleteOrganizationResponse>();
