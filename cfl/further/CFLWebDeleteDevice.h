#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebDeleteDeviceRequest, CFLWebInlineRequest, 367, "deleteDevice",
                "/admin/cascade_deleteDev.action", CFLWebInlineRequest::kDomainFirst, "deviceCode");

CFL_WEB_RESPONSE(CFLWebDeleteDeviceResponse, CFLWebResultResponse, CFLWebDeleteDeviceRequest);

extern const CFLPacketDescriptor CFLWebDeleteDeviceDescriptor;
