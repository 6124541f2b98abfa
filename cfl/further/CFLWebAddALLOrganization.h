#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebAddALLOrganizationRequest, CFLWebXmlRequest, 360, "addAllOrganization",
                "/admin/cascade_addAllOrg.action", false);

CFL_WEB_RESPONSE(CFLWebAddALLOrganizationResponse, CFLWebResultResponse, CFLWebAddALLOrganizationRequest);

extern const CFLPacketDescriptor CFLWebAddALLOrganizationDescriptor;
