#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Grants a client its rights on the channels of a device. Each channel kind
// travels as a flag string, "1" or "0" per channel, cut after the last set
// one ("0" when none is set).
class CFLGrantClientRequest : public CFLUrlFormRequest<CFLGrantClientRequest> {
public:
    static constexpr uint32_t kOperation = 61;
    static constexpr const char* kName = "dmsGrantClient";
    static constexpr size_t kChannels = 2048;
    static constexpr size_t kAlarmChannels = 256;

    char m_szIdText[64] = {};
    uint32_t m_nReserved = 0;
    uint8_t m_nDiskSpace = 0;
    uint8_t m_nDiskFailed = 0;
    uint32_t m_nClientId = 0;
    uint8_t m_nLevel = 0;
    uint8_t m_nPtzRight = 0;
    uint8_t m_ptzChannel[kChannels] = {};
    uint8_t m_nConfigRight = 0;
    uint8_t m_configChannel[kChannels] = {};
    uint8_t m_nAlarmRight = 0;
    uint8_t m_alarmChannel[kAlarmChannels] = {};
    uint8_t m_nStatusRight = 0;
    uint8_t m_nVideoRight = 0;
    uint8_t m_videoChannel[kChannels] = {};
    static const CFLUrlForm kForm;
};

class CFLGrantClientResponse
    : public CFLXmlFormResponse<CFLGrantClientResponse, CFLGrantClientRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLGrantClientDescriptor;
