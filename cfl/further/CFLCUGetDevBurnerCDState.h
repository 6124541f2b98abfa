#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHeldDocument.h"

// The state of the disc in one burner.
class CFLCUGetDevBurnerCDStateRequest : public CFLFurtherUrlRequest<CFLCUGetDevBurnerCDStateRequest> {
public:
    static constexpr uint32_t kOperation = 2070;
    static constexpr const char* kName = "CU_GetDevBurnerCDState";

    char m_szDeviceId[64] = {};
    uint32_t m_nBurnerId = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetDevBurnerCDStateResponse
    : public CFLXmlFormResponse<CFLCUGetDevBurnerCDStateResponse,
                                CFLCUGetDevBurnerCDStateRequest::kOperation> {
public:
    uint32_t m_nBurnerId = 0;
    uint32_t m_nBurnerState = 0;
    uint32_t m_nRomType = 0;
    uint32_t m_nOperateType = 0;
    uint32_t m_nProcessState = 0;
    uint32_t m_nStartTime = 0;
    uint32_t m_nElapseTime = 0;
    uint32_t m_nTotalSpace = 0;
    uint32_t m_nRemainSpace = 0;
    uint32_t m_nBurned = 0;
    uint32_t m_nChannelMask = 0;
    uint32_t m_nEmMode = 0;
    uint32_t m_nEmPack = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUGetDevBurnerCDStateDescriptor;
