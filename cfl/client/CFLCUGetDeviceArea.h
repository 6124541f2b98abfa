#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLSizeXmlResponse.h"
#include "cfl/CFLUselessRequest.h"

// The device-to-area relations.
class CFLCUGetDeviceAreaRequest : public CFLUselessRequest {
public:
    static constexpr uint32_t kOperation = 1013;
    static constexpr const char* kName = "cuGetDeviceAreaRelation";

    CFLCUGetDeviceAreaRequest() : CFLUselessRequest(kOperation) {}
};

class CFLCUGetDeviceAreaResponse : public CFLSizeXmlResponse {
public:
    CFLCUGetDeviceAreaResponse() : CFLSizeXmlResponse(CFLCUGetDeviceAreaRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetDeviceAreaDescriptor;
