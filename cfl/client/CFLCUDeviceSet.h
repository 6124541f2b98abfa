#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuDevSet": the client only receives it.
class CFLCUDeviceSetRequest : public CFLUrlFormRequest<CFLCUDeviceSetRequest> {
public:
    static constexpr uint32_t kOperation = 80;
    static constexpr const char* kName = "cuDevSet";

    uint32_t m_nClientId = 0;
    uint32_t m_nChannelNo = 0;
    uint32_t m_nExtend = 0;
    uint8_t m_nStream = 0;
    uint8_t m_nSize = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nRate = 0;
    char m_szCameraId[64] = {};
    char m_szDevId[64] = {};
    static const CFLUrlForm kForm;
};

// As the camera operation answer, but a short body under 8192 bytes is
// awaited (-2).
class CFLCUDeviceSetResponse
    : public CFLXmlFormResponse<CFLCUDeviceSetResponse, CFLCUDeviceSetRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUDeviceSetDescriptor;
