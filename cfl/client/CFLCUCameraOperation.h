#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// Operates a camera of a device.
class CFLCUCameraOperationRequest : public CFLUrlFormRequest<CFLCUCameraOperationRequest> {
public:
    static constexpr uint32_t kOperation = 75;
    static constexpr const char* kName = "cuCameraOperation";

    uint32_t m_nClientId = 0;
    uint8_t m_nCameraOperation = 0;  // "operation"
    char m_szDevId[64] = {};
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint8_t m_nType = 0;
    uint8_t m_nStep = 0;
    uint32_t m_nExtend = 0;
    uint32_t m_nStop = 0;
    char m_szSn[64] = {};
    static const CFLUrlForm kForm;
};

// clientname and level are optional, useless is required.
class CFLCUCameraOperationResponse
    : public CFLXmlFormResponse<CFLCUCameraOperationResponse, CFLCUCameraOperationRequest::kOperation> {
public:
    char m_szClientName[64] = {};
    uint8_t m_nLevel = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUCameraOperationDescriptor;
