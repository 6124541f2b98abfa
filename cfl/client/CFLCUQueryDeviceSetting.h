#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuQueryDevSetting": the picture settings of a camera.
class CFLCUQueryDeviceSettingRequest : public CFLUrlFormRequest<CFLCUQueryDeviceSettingRequest> {
public:
    static constexpr uint32_t kOperation = 81;
    static constexpr const char* kName = "cuQueryDevSetting";

    uint32_t m_nClientId = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    uint32_t m_nExtend = 0;
    static const CFLUrlForm kForm;
};

class CFLCUQueryDeviceSettingResponse
    : public CFLXmlFormResponse<CFLCUQueryDeviceSettingResponse, CFLCUQueryDeviceSettingRequest::kOperation,
                                CFL_BODY_WAIT_SMALL> {
public:
    uint8_t m_nRate = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nSize = 0;
    uint8_t m_nStream = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUQueryDeviceSettingDescriptor;
