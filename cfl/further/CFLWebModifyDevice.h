#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebModifyDeviceRequest, CFLWebXmlRequest, 366, "modifyDevice",
                "/admin/cascade_modifyDev.action", true);

CFL_WEB_RESPONSE(CFLWebModifyDeviceResponse, CFLWebResultResponse, CFLWebModifyDeviceRequest);

extern const CFLPacketDescriptor CFLWebModifyDeviceDescriptor;
