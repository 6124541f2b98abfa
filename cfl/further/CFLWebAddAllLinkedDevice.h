#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebAddAllLinkedDeviceRequest, CFLWebXmlRequest, 2017, "webAddAllLinkedDev",
                "/admin/cascade_addAllLinkedDev.action", false);

CFL_WEB_RESPONSE(CFLWebAddAllLinkedDeviceResponse, CFLWebResultResponse, CFLWebAddAllLinkedDeviceRequest);

extern const CFLPacketDescriptor CFLWebAddAllLinkedDeviceDescriptor;
