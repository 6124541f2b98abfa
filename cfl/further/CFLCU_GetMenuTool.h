#pragma once

#include <cstdint>

#include "cfl/further/CFLHelperForm.h"

// The menu and navigation tools the client shows; the request goes without
// a body. The answer is large-tolerant, so a long tool list reaches its
// reader through the large path instead of being dropped.
class CFLCU_GetMenuToolRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2056;
    static constexpr const char* kName = "CU_GetMenuTool";

    CFLCU_GetMenuToolRequest() : CFLFurtherRawRequest(kOperation, 0) {}
};

class CFLCU_GetMenuToolResponse
    : public CFLRawResponseOf<CFLCU_GetMenuToolRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCU_GetMenuToolDescriptor;
