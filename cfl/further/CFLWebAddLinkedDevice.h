#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebAddLinkedDeviceRequest, CFLWebXmlRequest, 2018, "webAddLinkedDev",
                "/admin/cascade_addLinkedDev.action", true);

CFL_WEB_RESPONSE(CFLWebAddLinkedDeviceResponse, CFLWebResultResponse, CFLWebAddLinkedDeviceRequest);

extern const CFLPacketDescriptor CFLWebAddLinkedDeviceDescriptor;
