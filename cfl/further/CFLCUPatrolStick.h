#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A patrol stick. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolStickRequest : public CFLFurtherUrlRequest<CFLCUPatrolStickRequest> {
public:
    static constexpr uint32_t kOperation = 2033;
    static constexpr const char* kName = "cuPatrolStick";

    uint32_t m_nId = 0;
    char m_szStickid[32] = {};
    char m_szStickattribute[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nSticktype = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolStickResponse : public CFLRawResponseOf<CFLCUPatrolStickRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolStickDescriptor;
