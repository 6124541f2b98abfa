#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuGetDeviceStatus": the client only receives it.
class CFLCUGetDeviceStatusRequest : public CFLUrlFormRequest<CFLCUGetDeviceStatusRequest> {
public:
    static constexpr uint32_t kOperation = 63;
    static constexpr const char* kName = "cuGetDeviceStatus";

    uint32_t m_nType = 0;
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceStatusResponse
    : public CFLXmlFormResponse<CFLCUGetDeviceStatusResponse, CFLCUGetDeviceStatusRequest::kOperation> {
public:
    uint32_t m_nStatus = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetDeviceStatusDescriptor;
