#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebDeleteOrganizationRequest, CFLWebInlineRequest, 365, "deleteOrganization",
                "/admin/cascade_deleteOrg.action", CFLWebInlineRequest::kSessionFirst, "orgCode");

CFL_WEB_RESPONSE(CFLWebDeleteOrganizationResponse, CFLWebResultResponse, CFLWebDeleteOrganizationRequest);

extern const CFLPacketDescriptor CFLWebDeleteOrganizationDescriptor;
