#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A flow state query; the client neither sends nor handles it. It carries a
// "text/xml" Content-Type line and no body.
class CFLFlowStateRequest : public CFLHeadOnlyRequest<2117, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    static constexpr uint32_t kOperation = 2117;
    static constexpr const char* kName = "FlowState";
};

class CFLFlowStateResponse
    : public CFLHeadOnlyResponse<CFLFlowStateRequest::kOperation, CFL_BODY_WAIT_SMALL, HTTP_CONTENT_NONE> {};

extern const CFLPacketDescriptor CFLFlowStateDescriptor;
