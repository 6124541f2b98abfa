#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// All card records and all user extension records: requests without a
// body, answers the servers' raw records.
class CFLAllCardInfoRequest : public CFLFurtherRawRequest {
public:
    static constexpr uint32_t kOperation = 177;
    static constexpr const char* kName = "allCardInfo";

    CFLAllCardInfoRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_CLEAR_BODY | CFL_PACKET_OCTET) {}
};

class CFLAllCardInfoResponse
    : public CFLRawResponseOf<CFLAllCardInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLAllCardInfoDescriptor;
