#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// The end of device registration; the one pair ends with "&".
class CFLFUNRegDevCompleteRequest
    : public CFLFurtherUrlRequest<CFLFUNRegDevCompleteRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 216;
    static constexpr const char* kName = "funRegDevComplete";

    uint32_t m_nComplete = 0;
    static const CFLUrlForm kForm;
};

class CFLFUNRegDevCompleteResponse : public CFLEmptyXmlResponseOf<CFLFUNRegDevCompleteRequest::kOperation> {};

extern const CFLPacketDescriptor CFLFUNRegDevCompleteDescriptor;
