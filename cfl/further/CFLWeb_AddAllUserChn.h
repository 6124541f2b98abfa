#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWeb_AddAllUserChnRequest, CFLWebXmlRequest, 2061, "Web_AddAllUserChn",
                "/admin/userchncascade_addAllUserChn.action", false);

CFL_WEB_RESPONSE(CFLWeb_AddAllUserChnResponse, CFLWebEmptyResponse, CFLWeb_AddAllUserChnRequest);

extern const CFLPacketDescriptor CFLWeb_AddAllUserChnDescriptor;
