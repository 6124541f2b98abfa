/*
 * Builds the TV wall configuration request from a raw packet and a payload body, answered by an
 * empty XML response with the same operation number.
 */
#pragma once

#include <cstdint>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLPayloadBody.h"

// The configuration payload without the leading pairs; only made through
// the operation table.
class CFLFunGetTVWallConfigRequest : public CFLFurtherRawRequest, public CFLPayloadBody {
public:
    static constexpr uint32_t kOperation = 357;
    static constexpr const char* kName = "getTVWallConfigInfoVMS";

    // CFLPayloadBody is left to its default constructor; the number and flags go to the packet
    // base alone.
    CFLFunGetTVWallConfigRequest()
        : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL)
    {
    }
};

class CFLFunGetTVWallConfigResponse : public CFLEmptyXmlResponseOf<CFLFunGetTVWallConfigRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLFunGetTVWallConfigDescriptor;
