#include "cfl/further/CFLWebAddALLOrganization.h"

const CFLPacketDescriptor CFLWebAddALLOrganizationDescriptor =
    CFLDescribe<CFLWebAddALLOrganizationRequest, CFLWebAddALLOrganizationResponse>();
