#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"

// "SendResource": the sender puts the text into the body.
class CFLSendResourceRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 317;
    static constexpr const char* kName = "SendResource";

    CFLSendResourceRequest() { m_nOperation = kOperation; }
    // Content-Type 5, Content-Length the text's length up to its first zero.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLSendResourceResponse : public CFLFramedResponse {
public:
    CFLSendResourceResponse() : CFLFramedResponse(CFLSendResourceRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLSendResourceDescriptor;
