#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLCUClientLevelAnswer.h"

// Asks a device for a snapshot of one channel; the picture comes back later
// as "cuSnapPicBak".
class CFLCUSnapRequest : public CFLUrlFormRequest<CFLCUSnapRequest> {
public:
    static constexpr uint32_t kOperation = 1000;
    static constexpr const char* kName = "cuSnapPic";

    char m_szId[64] = {};
    uint8_t m_nChannelNo = 0;
    static const CFLUrlForm kForm;
};

class CFLCUSnapResponse : public CFLCUClientLevelAnswer {
public:
    CFLCUSnapResponse() : CFLCUClientLevelAnswer(CFLCUSnapRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSnapDescriptor;
