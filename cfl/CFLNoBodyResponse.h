#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// An answer without a body: the head alone with a content length of 0. A
// received body shorter than its Content-Length gives -1.
class CFLNoBodyResponse : public CFLMessageResponse {
public:
    explicit CFLNoBodyResponse(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
