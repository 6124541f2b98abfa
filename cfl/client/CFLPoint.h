#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "prePoint": a preset-point command between servers. Its answer is the
// "cuPrePoint" answer class (CFLCUPointResponse), which travels as
// "prePoint".
class CFLPointRequest : public CFLUrlFormRequest<CFLPointRequest> {
public:
    static constexpr uint32_t kOperation = 79;
    static constexpr const char* kName = "prePoint";

    uint32_t m_nChannelNo = 0;
    uint8_t m_nType = 0;
    uint8_t m_nPoint = 0;
    uint32_t m_nClientId = 0;
    char m_szDevId[64] = {};
    char m_szFileName[64] = {};
    char m_szBeginTime[32] = {};
    char m_szEndTime[32] = {};
    static const CFLUrlForm kForm;
};
