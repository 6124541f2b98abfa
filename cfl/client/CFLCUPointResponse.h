#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/client/CFLCUClientLevelAnswer.h"
#include "cfl/client/CFLCUPoint.h"

// The answer of "cuPrePoint": who holds the lock when the server refuses
// the command. "prePoint" (request CFLPointRequest) is answered with it
// too.
class CFLCUPointResponse : public CFLCUClientLevelAnswer {
public:
    CFLCUPointResponse() : CFLCUClientLevelAnswer(CFLCUPointRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUPrePointDescriptor;
