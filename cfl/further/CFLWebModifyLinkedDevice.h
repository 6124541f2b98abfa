#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWebModifyLinkedDeviceRequest, CFLWebXmlRequest, 2019, "webModifyLinkedDev",
                "/admin/cascade_modifyLinkedDev.action", true);

CFL_WEB_RESPONSE(CFLWebModifyLinkedDeviceResponse, CFLWebResultResponse, CFLWebModifyLinkedDeviceRequest);

extern const CFLPacketDescriptor CFLWebModifyLinkedDeviceDescriptor;
