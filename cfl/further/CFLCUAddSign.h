#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/further/CFLFurtherPacket.h"

// Adds a sign on a recording device.
class CFLCUAddSignRequest : public CFLFurtherUrlRequest<CFLCUAddSignRequest, CFL_PACKET_CLEAR_BODY> {
public:
    static constexpr uint32_t kOperation = 2073;
    static constexpr const char* kName = "CU_AddSign";

    char m_szDeviceId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUAddSignResponse : public CFLEmptyXmlResponseOf<CFLCUAddSignRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUAddSignDescriptor;
