#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// The record pairs of form, each followed by "&", in front of the payload.
int32_t CFLBuildPatrolBody(const CFLUrlForm& form, const void* packet, CFLPayloadBody& body);
// The fixed-count reading: pairs pieces at most, record keys into packet.
int32_t CFLParsePatrolBody(const CFLUrlForm& form, void* packet, CFLPayloadBody& body, const char* text,
                           int32_t length, int pieces);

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
// Patrol line plans: the record's pairs, then "count" and the payload as "data",
// read to the end of the body.
class CFLCUPatrolLinePlanRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 2036;
    static constexpr const char* kName = "cuPatrolLinePlan";

    CFLCUPatrolLinePlanRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }

    // -1 (the old body kept) when a count is set without data or a
    // field holds "&", CR or LF.
    int32_t BuildBody() { return CFLBuildPatrolBody(kForm, this, *this); }
    // At most 8 pairs, the last the rest of the text. -1 for no text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return CFLParsePatrolBody(kForm, this, *this, text, length, 8);
    }

    uint32_t m_nId = 0;
    char m_szLineplanid[32] = {};
    char m_szLineplanname[256] = {};
    char m_szLineid[32] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolLinePlanResponse : public CFLRawResponseOf<CFLCUPatrolLinePlanRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolLinePlanDescriptor;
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
// Patrol lines: the record's pairs, then "count" and the payload as "data",
// read to the end of the body.
class CFLCUPatrolLineRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 2038;
    static constexpr const char* kName = "cuPatrolLine";

    CFLCUPatrolLineRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL) {}

    // -1 (the old body kept) when a count is set without data or a
    // field holds "&", CR or LF.
    int32_t BuildBody() { return CFLBuildPatrolBody(kForm, this, *this); }
    // At most 7 pairs, the last the rest of the text. -1 for no text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return CFLParsePatrolBody(kForm, this, *this, text, length, 7);
    }

    uint32_t m_nId = 0;
    char m_szLineid[32] = {};
    char m_szLinename[256] = {};
    char m_szRemark[256] = {};
    uint32_t m_nOpttype = 0;
    static const CFLUrlForm kForm;
};

class CFLCUPatrolLineResponse : public CFLRawResponseOf<CFLCUPatrolLineRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUPatrolLineDescriptor;
