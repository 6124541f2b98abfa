#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuDeviceStatus": the DMS and the PES report a device's state.
class CFLCUDeviceStatusRequest : public CFLUrlFormRequest<CFLCUDeviceStatusRequest> {
public:
    static constexpr uint32_t kOperation = 64;
    static constexpr const char* kName = "cuDeviceStatus";

    uint8_t m_nStatus = 0;  // 1 on line, anything else off line
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUDeviceStatusResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDeviceStatusResponse() : CFLEmptyXmlResponse(CFLCUDeviceStatusRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUDeviceStatusDescriptor;
