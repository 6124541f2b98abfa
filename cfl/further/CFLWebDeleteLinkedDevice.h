#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebDeleteLinkedDeviceRequest, CFLWebXmlRequest, 2020, "webDeleteLinkedDev",
                "/admin/cascade_deleteLinkedDev.action", true);

CFL_WEB_RESPONSE(CFLWebDeleteLinkedDeviceResponse, CFLWebResultResponse, CFLWebDeleteLinkedDeviceRequest);

extern const CFLPacketDescriptor CFLWebDeleteLinkedDeviceDescriptor;
