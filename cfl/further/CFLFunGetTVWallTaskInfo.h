#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"
#include "cfl/further/CFLTVWallTaskInfoFields.h"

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

extern const CFLPacketDescriptor CFLFunGetTVWallTaskInfoDescriptor;
