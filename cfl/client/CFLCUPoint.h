#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuPrePoint": go to (1), set (2), delete (3) a preset point, or set
// its time span (4).
class CFLCUPointRequest : public CFLUrlFormRequest<CFLCUPointRequest> {
public:
    static constexpr uint32_t kOperation = 78;
    static constexpr const char* kName = "cuPrePoint";

    char m_szDevId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint8_t m_nPoint = 0;
    char m_szFileName[32] = {};
    uint8_t m_nType = 0;
    uint32_t m_nExtend = 0;  // 1 plain, all ones timed, 0 time span
    char m_szBeginTime[32] = {};
    char m_szEndTime[32] = {};
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLCUPointDescriptor;
