#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUselessRequest.h"

// The ACC states of the devices.
class CFLCUQueryACCStateRequest : public CFLUselessRequest {
public:
    static constexpr uint32_t kOperation = 2227;
    static constexpr const char* kName = "cuQueryACCState";

    CFLCUQueryACCStateRequest() : CFLUselessRequest(kOperation) {}
};

class CFLCUQueryACCStateResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryACCStateResponse() { m_nOperation = CFLCUQueryACCStateRequest::kOperation; }
};

extern const CFLPacketDescriptor CFLCUQueryACCStateDescriptor;
