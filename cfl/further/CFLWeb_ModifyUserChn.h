#pragma once

#include <cstdint>

#include "cfl/further/CFLWebCascadeForm.h"

CFL_WEB_REQUEST(CFLWeb_ModifyUserChnRequest, CFLWebXmlRequest, 2063, "Web_ModifyUserChn",
                "/admin/userchncascade_modifyUserChn.action", false);

CFL_WEB_RESPONSE(CFLWeb_ModifyUserChnResponse, CFLWebEmptyResponse, CFLWeb_ModifyUserChnRequest);

extern const CFLPacketDescriptor CFLWeb_ModifyUserChnDescriptor;
