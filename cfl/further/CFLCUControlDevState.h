#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Switches a state of a recording device.
class CFLCUControlDevStateRequest
    : public CFLFurtherUrlRequest<CFLCUControlDevStateRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2072;
    static constexpr const char* kName = "CU_ControlDevState";

    char m_szDeviceId[64] = {};
    uint32_t m_nControl = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlDevStateResponse : public CFLEmptyXmlResponseOf<CFLCUControlDevStateRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUControlDevStateDescriptor;
