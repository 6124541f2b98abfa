#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"
#include "cfl/further/CFLTVWallTaskInfoFields.h"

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

extern const CFLPacketDescriptor CFLCUGetTVWallTaskInfoDescriptor;
