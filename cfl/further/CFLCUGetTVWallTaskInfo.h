#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// The URL-form fields both task-info requests share.
struct CFLTVWallTaskInfoFields {
    uint32_t m_nTaskId = 0;
    uint32_t m_nTVWallId = 0;
    char m_szDeviceCode[64] = {};
    uint32_t m_nType = 0;
};

// Fetches the stored content of one task; the answer carries it as a
// count-and-data payload.
class CFLCUGetTVWallTaskInfoRequest : public CFLFurtherUrlRequest<CFLCUGetTVWallTaskInfoRequest>,
                                      public CFLTVWallTaskInfoFields {
public:
    static constexpr uint32_t kOperation = 373;
    static constexpr const char* kName = "gettvwalltaskinfo";
    static const CFLUrlForm kForm;
};

class CFLCUGetTVWallTaskInfoResponse
    : public CFLRawResponseOf<CFLCUGetTVWallTaskInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLPayloadBody {};

// The same exchange of the CMS side, whose answer is read pair by pair.
class CFLFunGetTVWallTaskInfoRequest : public CFLFurtherUrlRequest<CFLFunGetTVWallTaskInfoRequest>,
                                       public CFLTVWallTaskInfoFields {
public:
    static constexpr uint32_t kOperation = 374;
    static constexpr const char* kName = "gettvwalltaskinfocms";
    static const CFLUrlForm kForm;
};

class CFLFunGetTVWallTaskInfoResponse
    : public CFLRawResponseOf<CFLFunGetTVWallTaskInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLPayloadBody {
public:
    // The all-pairs reading (text first).
    int32_t ParseBody(const char* text, int32_t length) { return ParseAllPairs(text, length); }
};

extern const CFLPacketDescriptor CFLCUGetTVWallTaskInfoDescriptor;
extern const CFLPacketDescriptor CFLFunGetTVWallTaskInfoDescriptor;
