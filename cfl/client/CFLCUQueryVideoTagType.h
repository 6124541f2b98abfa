#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"

// "cuQueryVideoTagType": the kinds of video tag; the request is the head
// alone.
class CFLCUQueryVideoTagTypeRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 140;
    static constexpr const char* kName = "cuQueryVideoTagType";

    CFLCUQueryVideoTagTypeRequest() : CFLFramedRequest(kOperation) {}
};

// Framed only: the body is the server's and nothing here reads it.
class CFLCUQueryVideoTagTypeResponse : public CFLFramedResponse {
public:
    CFLCUQueryVideoTagTypeResponse() : CFLFramedResponse(CFLCUQueryVideoTagTypeRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUQueryVideoTagTypeDescriptor;
