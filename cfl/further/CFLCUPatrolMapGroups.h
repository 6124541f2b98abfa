#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPatrolPayload.h"
#include "cfl/further/CFLPayloadBody.h"

// Patrol map groups: the record's pairs, then "count" and the payload as "data",
// read to the end of the body.
class CFLCUPatrolMapGroupsRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 2035;
    static constexpr const char* kName = "cuPatrolMapGroups";

    CFLCUPatrolMapGroupsRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a count is set without data or a
    // field holds "&", CR or LF.
    int32_t BuildBody() { return CFLBuildPatrolBody(kForm, this, *this); }
    // At most 9 pairs, the last the rest of the text. -1 for no text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return CFLParsePatrolBody(kForm, this, *this, text, length, 9);
    }

    uint32_t m_nId = 0;
    char m_szMapgroupsid[256] = {};
    char m_szMapgroupsname[256] = {};
    char m_szMaprootpath[64] = {};
    char m_szMappath[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolMapGroupsResponse : public CFLRawResponseOf<CFLCUPatrolMapGroupsRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolMapGroupsDescriptor;
