#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPatrolPayload.h"
#include "cfl/further/CFLPayloadBody.h"

// Patrol records: the record's pairs, then "count" and the payload as "data",
// read to the end of the body.
class CFLCUPatrolRecordRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 2037;
    static constexpr const char* kName = "cuPatrolRecord";

    CFLCUPatrolRecordRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a count is set without data or a
    // field holds "&", CR or LF.
    int32_t BuildBody() { return CFLBuildPatrolBody(kForm, this, *this); }
    // At most 11 pairs, the last the rest of the text. -1 for no text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return CFLParsePatrolBody(kForm, this, *this, text, length, 11);
    }

    uint32_t m_nId = 0;
    char m_szLineplanid[32] = {};
    char m_szPatrolpersonid[256] = {};
    char m_szPatrolbegintime[20] = {};
    char m_szPatrolendtime[20] = {};
    char m_szPatrolstickid[32] = {};
    char m_szRemark[256] = {};
    uint32_t m_nState = 0;
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolRecordResponse : public CFLRawResponseOf<CFLCUPatrolRecordRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolRecordDescriptor;
