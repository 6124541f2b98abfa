#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuGetDeviceStreamType": the client only receives it.
class CFLCUGetDeviceStreamTypeRequest : public CFLUrlFormRequest<CFLCUGetDeviceStreamTypeRequest> {
public:
    static constexpr uint32_t kOperation = 353;
    static constexpr const char* kName = "cuGetDeviceStreamType";

    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUGetDeviceStreamTypeResponse
    : public CFLXmlFormResponse<CFLCUGetDeviceStreamTypeResponse,
                                CFLCUGetDeviceStreamTypeRequest::kOperation> {
public:
    uint32_t m_nStreamType = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetDeviceStreamTypeDescriptor;
