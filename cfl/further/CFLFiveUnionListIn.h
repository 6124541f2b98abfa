#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLOptionForm.h"

// Enters a five-union list as an option document; the client neither sends
// nor handles it. An option without a name goes with an empty body.
class CFLFiveUnionListInRequest : public CFLOptionFormPacket<CFLOptionRequestBase, CFL_BODY_WHOLE> {
public:
    static constexpr uint32_t kOperation = 2112;
    static constexpr const char* kName = "FiveUnionListIn";

    CFLFiveUnionListInRequest() : CFLOptionFormPacket(kOperation) {}
};

// "status" under "body" (0 when absent).
class CFLFiveUnionListInResponse : public CFLMessageResponse {
public:
    CFLFiveUnionListInResponse() { m_nOperation = CFLFiveUnionListInRequest::kOperation; }

    int32_t Encode() override;
    int32_t Decode(const char* bytes, int32_t length) override;

    int32_t m_nStatus = 0;
};

extern const CFLPacketDescriptor CFLFiveUnionListInDescriptor;
