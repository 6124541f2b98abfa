#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A calendar time and the time server to take it from.
class CFLTimeSyncRequest : public CFLUrlFormRequest<CFLTimeSyncRequest> {
public:
    static constexpr uint32_t kOperation = 28;
    static constexpr const char* kName = "timeSync";

    uint32_t m_nYear = 0;
    uint32_t m_nMonth = 0;
    uint32_t m_nDay = 0;
    uint32_t m_nHour = 0;
    uint32_t m_nMinute = 0;
    uint32_t m_nSecond = 0;
    char m_szNtsServer[128] = {};
    static const CFLUrlForm kForm;
};

class CFLTimeSyncResponse : public CFLServerEmptyResponse<CFLTimeSyncRequest::kOperation, false> {};

extern const CFLPacketDescriptor CFLTimeSyncDescriptor;
