#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebChangeChnOwerRequest, CFLWebInlineRequest, 368, "changeChannelOwer",
                "/admin/cascade_changeChnOwer.action", CFLWebInlineRequest::kDomainFirst, "channelId");

CFL_WEB_RESPONSE(CFLWebChangeChnOwerResponse, CFLWebResultResponse, CFLWebChangeChnOwerRequest);

extern const CFLPacketDescriptor CFLWebChangeChnOwerDescriptor;
