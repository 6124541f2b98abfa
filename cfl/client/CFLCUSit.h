#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLCUClientLevelAnswer.h"

// Points a PTZ camera at a position ("3D positioning").
class CFLCUSitRequest : public CFLUrlFormRequest<CFLCUSitRequest> {
public:
    static constexpr uint32_t kOperation = 94;
    static constexpr const char* kName = "cuSit";

    uint32_t m_nClientId = 0;
    int32_t m_nPointX = 0;
    int32_t m_nPointY = 0;
    int32_t m_nPointZ = 0;
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    int32_t m_nExtend = 0;
    int32_t m_nStepX = 0;
    int32_t m_nStepY = 0;
    char m_szCameraId[64] = {};
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSitResponse : public CFLCUClientLevelAnswer {
public:
    CFLCUSitResponse() : CFLCUClientLevelAnswer(CFLCUSitRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSitDescriptor;
