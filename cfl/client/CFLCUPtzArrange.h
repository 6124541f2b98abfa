#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuPtzArrange": takes (1) or releases (2) the PTZ lock.
class CFLCUPtzArrangeRequest : public CFLUrlFormRequest<CFLCUPtzArrangeRequest> {
public:
    static constexpr uint32_t kOperation = 106;
    static constexpr const char* kName = "cuPtzArrange";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nClientId = 0;
    uint32_t m_nCommand = 0;
    uint32_t m_nTimeLen = 0;
    uint32_t m_nExtend = 0;
    uint32_t m_nLevel = 0;
    char m_szSn[64] = {};
    char m_szClientName[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUPtzArrangeResponse
    : public CFLXmlFormResponse<CFLCUPtzArrangeResponse, CFLCUPtzArrangeRequest::kOperation> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    bool m_bIsLocked = false;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUPtzArrangeDescriptor;
