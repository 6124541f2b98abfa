#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// The bay devices and channels known to the client and their online
// states, each way a status document carried as a count-and-data payload.
class CFLCUBatchGetStatusRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 2009;
    static constexpr const char* kName = "batchGetStatus";

    CFLCUBatchGetStatusRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLCUBatchGetStatusResponse
    : public CFLRawResponseOf<CFLCUBatchGetStatusRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLPayloadBody {};

extern const CFLPacketDescriptor CFLCUBatchGetStatusDescriptor;
