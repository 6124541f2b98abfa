#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/CFLBodyText.h"
#include "cfl/CXmlDocument.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHeldDocument.h"

// Starts or stops burning.
class CFLCUControlDevBurnerRequest : public CFLFurtherUrlRequest<CFLCUControlDevBurnerRequest> {
public:
    static constexpr uint32_t kOperation = 2071;
    static constexpr const char* kName = "CU_ControlDevBurner";

    char m_szDeviceId[64] = {};
    uint32_t m_nControlType = 0;
    uint32_t m_nChannelMask = 0;
    uint32_t m_nEmMode = 0;
    uint32_t m_nEmPack = 0;
    uint32_t m_nBurnType = 1;
    int64_t m_nStartTime = 0;
    int64_t m_nEndTime = -1;
    uint32_t m_nBurnerMask = 0;
    static const CFLUrlForm kForm;
};

class CFLCUControlDevBurnerResponse : public CFLEmptyXmlResponseOf<CFLCUControlDevBurnerRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCUControlDevBurnerDescriptor;
