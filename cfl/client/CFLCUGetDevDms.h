#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Which media server serves a device.
class CFLCUGetDevDmsRequest : public CFLUrlFormRequest<CFLCUGetDevDmsRequest> {
public:
    static constexpr uint32_t kOperation = 174;
    static constexpr const char* kName = "cuGetDevDms";

    uint32_t m_nUserId = 0;
    char m_szDevId[64] = {};
    uint32_t m_nReserved = 0;
    static const CFLUrlForm kForm;
};

// dmsId and dmsAddr are both required.
class CFLCUGetDevDmsResponse
    : public CFLXmlFormResponse<CFLCUGetDevDmsResponse, CFLCUGetDevDmsRequest::kOperation> {
public:
    char m_szDmsId[16] = {};
    char m_szDmsAddr[512] = {};
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetDevDmsDescriptor;
