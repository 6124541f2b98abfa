#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebAddOrganizationRequest, CFLWebXmlRequest, 361, "addOrganization",
                "/admin/cascade_addOrg.action", false);

CFL_WEB_RESPONSE(CFLWebAddOrganizationResponse, CFLWebResultResponse, CFLWebAddOrganizationRequest);

extern const CFLPacketDescriptor CFLWebAddOrganizationDescriptor;
