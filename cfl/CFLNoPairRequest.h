#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// A request without pairs: Content-Type 5 and a content length of 0.
class CFLNoPairRequest : public CFLMessageRequest {
public:
    explicit CFLNoPairRequest(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
