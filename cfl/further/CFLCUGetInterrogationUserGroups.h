#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLInterrogationItems.h"

// The interrogation user groups.
class CFLCUGetInterrogationUserGroupsRequest
    : public CFLFurtherUrlRequest<CFLCUGetInterrogationUserGroupsRequest,
                                  CFL_PACKET_QUERY_URL | CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2082;
    static constexpr const char* kName = "CU_GetInterrogationUserGroups";

    uint32_t m_nUserId = 0;
    uint32_t m_nRole = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetInterrogationUserGroupsResponse
    : public CFLRawResponseOf<CFLCUGetInterrogationUserGroupsRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUGetInterrogationUserGroupsDescriptor;
