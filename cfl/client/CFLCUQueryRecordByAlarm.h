#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"

// "cuRecQueryByAlarm": the recordings of an alarm.
class CFLCUQueryRecordByAlarmRequest : public CFLUrlFormRequest<CFLCUQueryRecordByAlarmRequest> {
public:
    static constexpr uint32_t kOperation = 114;
    static constexpr const char* kName = "cuRecQueryByAlarm";

    uint32_t m_nId = 0;
    uint32_t m_nAlarmTime = 0;
    uint64_t m_nPlanId = 0;
    static const CFLUrlForm kForm;
};

// Framed only: the body is the server's and nothing here reads it.
class CFLCUQueryRecordByAlarmResponse : public CFLFramedResponse {
public:
    CFLCUQueryRecordByAlarmResponse() : CFLFramedResponse(CFLCUQueryRecordByAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUQueryRecordByAlarmDescriptor;
