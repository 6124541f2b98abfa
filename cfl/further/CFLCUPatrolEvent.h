#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A patrol event. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolEventRequest : public CFLFurtherUrlRequest<CFLCUPatrolEventRequest> {
public:
    static constexpr uint32_t kOperation = 2032;
    static constexpr const char* kName = "cuPatrolEvent";

    uint32_t m_nId = 0;
    char m_szEventid[32] = {};
    char m_szDescribe[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolEventResponse : public CFLRawResponseOf<CFLCUPatrolEventRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolEventDescriptor;
