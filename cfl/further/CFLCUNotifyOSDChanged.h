#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// The CMS's notice that OSD texts changed; it carries no body and the client
// neither answers nor acts on it.
class CFLCUNotifyOSDChangedRequest
    : public CFLHeadOnlyRequest<2180, CFL_BODY_WHOLE, HTTP_CONTENT_OCTET_STREAM> {
public:
    static constexpr uint32_t kOperation = 2180;
    static constexpr const char* kName = "CU_OSD_Changed";
};

class CFLCUNotifyOSDChangedResponse : public CFLHeadOnlyResponse<CFLCUNotifyOSDChangedRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUNotifyOSDChangedDescriptor;
