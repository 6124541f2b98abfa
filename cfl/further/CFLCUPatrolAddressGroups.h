#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// A group of patrol addresses. A text pair too long for the 192-byte pair scratch is refused.
class CFLCUPatrolAddressGroupsRequest : public CFLFurtherUrlRequest<CFLCUPatrolAddressGroupsRequest> {
public:
    static constexpr uint32_t kOperation = 2034;
    static constexpr const char* kName = "cuPatrolAddressGroups";

    uint32_t m_nId = 0;
    char m_szGroupid[256] = {};
    char m_szGroupname[256] = {};
    char m_szPicrootpath[64] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolAddressGroupsResponse
    : public CFLRawResponseOf<CFLCUPatrolAddressGroupsRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolAddressGroupsDescriptor;
