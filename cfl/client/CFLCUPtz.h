#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLCUClientLevelAnswer.h"

// A PTZ command to the media server of a camera.
class CFLCUPtzRequest : public CFLUrlFormRequest<CFLCUPtzRequest> {
public:
    static constexpr uint32_t kOperation = 65;
    static constexpr const char* kName = "cuPtz";

    char m_szId[64] = {};
    uint8_t m_nDirect = 0;  // command code; other codes go out cut to 8 bits
    uint8_t m_nStepX = 0;
    uint8_t m_nStepY = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nStop = 0;  // 0 starts or switches on, 1 stops or switches off
    uint32_t m_nExtend = 0;
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

// Also the answer of "cuPrePoint": who holds the lock when the server
// refuses the command.
class CFLCUPtzResponse : public CFLCUClientLevelAnswer {
public:
    CFLCUPtzResponse() : CFLCUClientLevelAnswer(CFLCUPtzRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUPtzDescriptor;
