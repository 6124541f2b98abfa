#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebAddDeviceRequest, CFLWebXmlRequest, 363, "addDevice", "/admin/cascade_addDev.action",
                true);

CFL_WEB_RESPONSE(CFLWebAddDeviceResponse, CFLWebResultResponse, CFLWebAddDeviceRequest);

extern const CFLPacketDescriptor CFLWebAddDeviceDescriptor;
