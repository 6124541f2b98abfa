#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A patrol person. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolPersonRequest : public CFLFurtherUrlRequest<CFLCUPatrolPersonRequest> {
public:
    static constexpr uint32_t kOperation = 2030;
    static constexpr const char* kName = "cuPatrolPerson";

    uint32_t m_nId = 0;
    char m_szPersonid[32] = {};
    char m_szPersonname[256] = {};
    char m_szLinkphone[256] = {};
    char m_szLinkaddress[256] = {};
    char m_szGroupid[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolPersonResponse : public CFLRawResponseOf<CFLCUPatrolPersonRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolPersonDescriptor;
