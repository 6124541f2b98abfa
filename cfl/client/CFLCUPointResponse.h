#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/client/CFLCUPoint.h"

// The answer of "cuPrePoint": who holds the lock when the server refuses
// the command. "prePoint" (request CFLPointRequest) is answered with it
// too.
class CFLCUPointResponse : public CFLXmlFormResponse<CFLCUPointResponse, CFLCUPointRequest::kOperation> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUPrePointDescriptor;
