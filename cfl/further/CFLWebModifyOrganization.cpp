#include "cfl/further/CFLWebModifyOrganization.h"

const CFLPacketDescriptor CFLWebModifyOrganizationDescriptor =
    CFLDescribe<CFLWebModifyOrganizationRequest, CFLWebModifyOrganizationResponse>();
