#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// A request with a custom body that the class builds or reads with its own
// operations: Encode frames whatever the body and the content length hold,
// Decode reads the head and keeps the body (-2 while a body under 8192
// bytes is incomplete; a longer one arrives beside the packet).
class CFLFramedRequest : public CFLMessageRequest {
public:
    explicit CFLFramedRequest(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};

// The answer of the same kind.
class CFLFramedResponse : public CFLMessageResponse {
public:
    explicit CFLFramedResponse(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
