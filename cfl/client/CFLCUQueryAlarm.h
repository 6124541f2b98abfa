#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/client/CFLAlarmQueryFields.h"

// One page of alarm records from the alarm server.
class CFLCUQueryAlarmRequest : public CFLUrlFormRequest<CFLCUQueryAlarmRequest>, public CFLAlarmQueryFields {
public:
    static constexpr uint32_t kOperation = 109;
    static constexpr const char* kName = "cuQueryAlarm";

    static const CFLUrlForm kForm;
};

// The body is an array of RWSdk::AlarmInfo or RWSdk::AlarmInfoEx records
// (RWSdkAlarmInfo.h reads it); the class only frames it.
class CFLCUQueryAlarmResponse : public CFLFramedResponse {
public:
    CFLCUQueryAlarmResponse() : CFLFramedResponse(CFLCUQueryAlarmRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUQueryAlarmDescriptor;
