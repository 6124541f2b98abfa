#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebModifyOrganizationRequest, CFLWebXmlRequest, 364, "modifyOrganization",
                "/admin/cascade_modifyOrg.action", false);

CFL_WEB_RESPONSE(CFLWebModifyOrganizationResponse, CFLWebResultResponse, CFLWebModifyOrganizationRequest);

extern const CFLPacketDescriptor CFLWebModifyOrganizationDescriptor;
