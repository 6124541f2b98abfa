#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebLinkedResourceRequest, CFLWebPlainRequest, 2016, "webLinkedResource",
                "/admin/cascade_linkedResource.action");

CFL_WEB_RESPONSE(CFLWebLinkedResourceResponse, CFLWebEmptyResponse, CFLWebLinkedResourceRequest);

extern const CFLPacketDescriptor CFLWebLinkedResourceDescriptor;
