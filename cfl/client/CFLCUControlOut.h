#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Switches an alarm output of a device.
class CFLCUControlOutRequest : public CFLUrlFormRequest<CFLCUControlOutRequest> {
public:
    static constexpr uint32_t kOperation = 115;
    static constexpr const char* kName = "cuControlOut";

    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nCommand = 0;
    uint32_t m_nType = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlOutResponse
    : public CFLXmlFormResponse<CFLCUControlOutResponse, CFLCUControlOutRequest::kOperation> {
public:
    char m_szClientName[64] = {};
    uint32_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUControlOutDescriptor;
