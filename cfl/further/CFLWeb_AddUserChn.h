#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWeb_AddUserChnRequest, CFLWebXmlRequest, 2062, "Web_AddUserChn",
                "/admin/userchncascade_addUserChn.action", false);

CFL_WEB_RESPONSE(CFLWeb_AddUserChnResponse, CFLWebEmptyResponse, CFLWeb_AddUserChnRequest);

extern const CFLPacketDescriptor CFLWeb_AddUserChnDescriptor;
