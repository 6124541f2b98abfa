#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuAlarmUpdate": the handling of an alarm, reported to the ADS.
class CFLCUAlarmUpdateRequest : public CFLUrlFormRequest<CFLCUAlarmUpdateRequest> {
public:
    static constexpr uint32_t kOperation = 108;
    static constexpr const char* kName = "cuAlarmUpdate";

    uint32_t m_nChannelNo = 0;
    char m_szDevId[64] = {};
    uint32_t m_nType = 0;
    uint8_t m_nStatus = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    uint32_t m_nUserId = 0;
    char m_szUserName[64] = {};
    uint32_t m_nConfirmTime = 0;
    uint32_t m_nAlarmNewLevel = 0;
    char m_szAlarmId[64] = {};
    char m_szMessage[1024] = {};
    static const CFLUrlForm kForm;
};

class CFLCUAlarmUpdateResponse : public CFLEmptyXmlResponse {
public:
    CFLCUAlarmUpdateResponse() : CFLEmptyXmlResponse(CFLCUAlarmUpdateRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUAlarmUpdateDescriptor;
