#pragma once

#include <cstdint>

#include "cfl/CFLSizedBody.h"

// The count-data body: "count=<length of the data>&data=<the data>", nothing
// escaped, nothing after the data. Only the first "&" separates the pairs,
// so the data may hold "&" and "=".
//
// The data is taken as the count of bytes that "count" states when that
// many follow "data=" (pictures hold zero bytes); otherwise, or when "data"
// comes first, it runs to the end of its piece and stops at a zero byte.
// GetCount never exceeds the bytes actually held; the figure the peer sent
// stays available as GetStatedCount.
class CFLCountDataBody : public CFLSizedBody {
public:
    CFLCountDataBody() : CFLSizedBody("count", "data") {}

    // Reads a received body of length bytes and keeps a copy of it as the
    // encoded body. -1 (nothing changed) without body or with a negative
    // length, else 0.
    int32_t ParseBody(const char* body, int32_t length);

    uint32_t GetCount() const { return m_nLength; }
    uint32_t GetStatedCount() const { return m_nStatedLength; }
    // The data followed by a zero byte; null when none is held.
    const char* GetData() const { return Data(); }
};
