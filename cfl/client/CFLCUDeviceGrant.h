#pragma once

#include <cstddef>
#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuDeviceGrant": a client's rights on a device. The client only
// receives it. Each channel list travels as a channel string: "1" or "0" per
// channel from channel 0 up to the highest granted one ("0" when none is).
class CFLCUDeviceGrantRequest : public CFLUrlFormRequest<CFLCUDeviceGrantRequest> {
public:
    static constexpr uint32_t kOperation = 67;
    static constexpr const char* kName = "cuDeviceGrant";

    static constexpr size_t kChannels = 2048;
    static constexpr size_t kAlarmChannels = 256;

    char m_szDevId[64] = {};
    uint32_t m_nReserved = 0;
    uint8_t m_nDiskSpace = 0;
    uint8_t m_nDiskFailed = 0;
    uint32_t m_nClientId = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nPtzRight = 0;
    uint8_t m_arrPtzChannel[kChannels] = {};
    uint8_t m_nConfigRight = 0;
    uint8_t m_arrConfigChannel[kChannels] = {};
    uint8_t m_nAlarmRight = 0;
    uint8_t m_arrAlarmChannel[kAlarmChannels] = {};
    uint8_t m_nStatusRight = 0;
    uint8_t m_nVideoRight = 0;
    uint8_t m_arrVideoChannel[kChannels] = {};
    static const CFLUrlForm kForm;
};

// body/session, port, token, ip, devip and devport are required, in that
// order (a missing one fails Decode, the fields before it keep what they
// read); ip1 to port4 are optional (there is no ip2).
class CFLCUDeviceGrantResponse
    : public CFLXmlFormResponse<CFLCUDeviceGrantResponse, CFLCUDeviceGrantRequest::kOperation> {
public:
    uint32_t m_nSessionNo = 0;
    uint16_t m_nPort = 0;
    uint32_t m_nTokenValue = 0;
    char m_szIp[1024] = {};
    char m_szDevIp[64] = {};
    uint32_t m_nDevPort = 0;
    char m_szIp1[64] = {};
    uint16_t m_nPort1 = 0;
    char m_szIp3[64] = {};
    uint16_t m_nPort3 = 0;
    char m_szIp4[64] = {};
    uint16_t m_nPort4 = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLCUDeviceGrantDescriptor;
