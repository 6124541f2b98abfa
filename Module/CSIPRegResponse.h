/*
 * Carries the answer to a REGISTER; the constructor sets the method, and Clone keeps the
 * registration fields by copying the full class.
 */
#pragma once

#include "Module/CSIPResponse.h"

namespace RWSdk {

// The result of a registration.
class CSIPRegResponse : public CSIPResponse {
public:
    explicit CSIPRegResponse(int capacity = 0) : CSIPResponse(capacity) { m_nMethod = SIP_METHOD_REGISTER; }
    CSIPPacket* Clone() const override { return new CSIPRegResponse(*this); }

    char m_szWwwAuthenticate[256] = {};
    int m_nRegId = 0;
    char m_szContact[256] = {};
    // Separate from the CSIPPacket member of the same name, which is what code holding a base
    // pointer reads.
    int m_nExpires = 0;
    char m_szDate[64] = {};
};

}  // namespace RWSdk
