#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuSystemAlarm": a system alarm report.
class CFLCUSystemAlarmRequest : public CFLUrlFormRequest<CFLCUSystemAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 145;
    static constexpr const char* kName = "cuSystemAlarm";

    uint32_t m_nId = 0;
    uint32_t m_nType = 0;
    uint32_t m_nStatus = 0;
    uint32_t m_nSubType = 0;
    uint32_t m_nAlarmLevel = 0;
    uint32_t m_nAlarmTime = 0;
    char m_szMessage[4096] = {};
    static const CFLUrlForm kForm;
};

class CFLCUSystemAlarmResponse : public CFLEmptyXmlResponse {
public:
    CFLCUSystemAlarmResponse() : CFLEmptyXmlResponse(CFLCUSystemAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUSystemAlarmDescriptor;
