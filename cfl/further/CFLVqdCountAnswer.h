#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLUrlForm.h"

// The answer of a diagnosis count request: the records found and the query
// session that the data and stop requests quote. The body goes without a
// Content-Type line.
class CFLVqdCountAnswer : public CFLMessageResponse {
public:
    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nCount = 0;
    int32_t m_nQuerySession = 0;

protected:
    explicit CFLVqdCountAnswer(uint32_t operation) { m_nOperation = operation; }
};
