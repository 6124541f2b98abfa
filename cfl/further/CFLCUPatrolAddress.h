#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A patrol address (a checkpoint). A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolAddressRequest : public CFLFurtherUrlRequest<CFLCUPatrolAddressRequest> {
public:
    static constexpr uint32_t kOperation = 2031;
    static constexpr const char* kName = "cuPatrolAddress";

    uint32_t m_nId = 0;
    char m_szAddressid[32] = {};
    char m_szAddressname[256] = {};
    char m_szGroupid[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nState = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolAddressResponse : public CFLRawResponseOf<CFLCUPatrolAddressRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolAddressDescriptor;
