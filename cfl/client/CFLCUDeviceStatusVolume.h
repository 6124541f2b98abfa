#pragma once

#include <cstdint>

#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// "cuDeviceStatusVolume": a request without fields or body; the
// client only receives it.
class CFLCUDeviceStatusVolumeRequest : public CFLMessageRequest {
public:
    static constexpr uint32_t kOperation = 1009;
    static constexpr const char* kName = "cuDeviceStatusVolume";

    CFLCUDeviceStatusVolumeRequest() { m_nOperation = kOperation; }
    // The request line and the head: Content-Length 0, no Content-Type.
    int32_t Encode() override;
    // -2 while a body under 8192 bytes is incomplete.
    int32_t Decode(const char* bytes, int32_t length) override;
};

class CFLCUDeviceStatusVolumeResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDeviceStatusVolumeResponse() : CFLEmptyXmlResponse(CFLCUDeviceStatusVolumeRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUDeviceStatusVolumeDescriptor;
