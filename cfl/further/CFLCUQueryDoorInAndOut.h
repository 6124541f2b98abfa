#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Door entries and exits of a department over a time span. The times go out
// as their low 32 bits, so the default end time reads 4294967295.
class CFLCUQueryDoorInAndOutRequest : public CFLUrlFormRequest<CFLCUQueryDoorInAndOutRequest> {
public:
    static constexpr uint32_t kOperation = 2255;
    static constexpr const char* kName = "QueryDoorInAndOut";

    char m_szDepId[64] = {};
    int64_t m_nTimeBegin = 0;
    int64_t m_nTimeEnd = -1;
    static const CFLUrlForm kForm;
};

// Reads whatever part of the body arrived: only the head is checked.
class CFLCUQueryDoorInAndOutResponse
    : public CFLXmlFormResponse<CFLCUQueryDoorInAndOutResponse, CFLCUQueryDoorInAndOutRequest::kOperation,
                                CFL_BODY_ANY> {
public:
    uint32_t m_nInDoorCount = 0;
    uint32_t m_nOutDoorCount = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryDoorInAndOutDescriptor;
