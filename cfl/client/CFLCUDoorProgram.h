#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/CXmlDocument.h"

// "cuDoorProgram": the program in the Params document of a large body
// without data.
class CFLCUDoorProgramRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 135;
    static constexpr const char* kName = "cuDoorProgram";

    CFLCUDoorProgramRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    uint32_t m_nUserId = 0;
    char m_szDeviceId[64] = {};  // "<text>$<number>" from the channel record
    uint32_t m_nType = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
};

class CFLCUDoorProgramResponse : public CFLEmptyXmlResponse {
public:
    CFLCUDoorProgramResponse() : CFLEmptyXmlResponse(CFLCUDoorProgramRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUDoorProgramDescriptor;
