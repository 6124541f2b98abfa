#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// Reads (empty body) or saves (the document as the body) the linked
// resource document; the answer body is that document.
class CFLGetLinkedResourceRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 2013;
    static constexpr const char* kName = "linkedResource";

    CFLGetLinkedResourceRequest() : CFLFurtherRawRequest(kOperation, 0) {}
};

class CFLGetLinkedResourceResponse
    : public CFLRawResponseOf<CFLGetLinkedResourceRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLGetLinkedResourceDescriptor;
