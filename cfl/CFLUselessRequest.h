#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"

// A request whose body is the single pair "useless". Decode reads it the way
// the peers write it: when the body holds "useless" anywhere, the text after
// its first "=" (at most 63 characters), trimmed, gives at most 3 characters
// of useless; any other body leaves useless as it was.
class CFLUselessRequest : public CFLMessageRequest {
public:
    explicit CFLUselessRequest(uint32_t operation) { m_nOperation = operation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;
};
