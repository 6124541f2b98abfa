#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Sets the time of a DVR; the 64-bit time travels as its low 32 bits.
class CFLTimingDvrRequest : public CFLUrlFormRequest<CFLTimingDvrRequest> {
public:
    static constexpr uint32_t kOperation = 163;
    static constexpr const char* kName = "timingDvr";

    char m_szDevId[64] = {};
    uint64_t m_nTime = 0;
    static const CFLUrlForm kForm;
};

class CFLTimingDvrResponse
    : public CFLXmlFormResponse<CFLTimingDvrResponse, CFLTimingDvrRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLTimingDvrDescriptor;
