#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebAddAllDeviceRequest, CFLWebXmlRequest, 362, "addAllDevice",
                "/admin/cascade_addAllDev.action", false);

CFL_WEB_RESPONSE(CFLWebAddAllDeviceResponse, CFLWebResultResponse, CFLWebAddAllDeviceRequest);

extern const CFLPacketDescriptor CFLWebAddAllDeviceDescriptor;
