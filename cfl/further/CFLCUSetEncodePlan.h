#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

class CFLCUSetEncodePlanRequest : public CFLFurtherUrlRequest<CFLCUSetEncodePlanRequest> {
public:
    static constexpr uint32_t kOperation = 2075;
    static constexpr const char* kName = "CU_SetEncodePlan";

    char m_szDevId[64] = {};
    uint32_t m_nChannel = 0;
    uint32_t m_nExpectTime = 0;
    std::string m_strEncodeType;
    uint32_t m_nBitRate = 0;
    static const CFLUrlForm kForm;
};

class CFLCUSetEncodePlanResponse : public CFLEmptyXmlResponseOf<CFLCUSetEncodePlanRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUSetEncodePlanDescriptor;
