#pragma once

#include <cstdint>

#include "cfl/CFLNoPairRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"

// The alarm server closes an alarm report. The client only receives it.
class CFLNotifyReportAlarmCloseRequest : public CFLNoPairRequest {
public:
    static constexpr uint32_t kOperation = 315;
    static constexpr const char* kName = "NotifyReportAlarmClose";

    CFLNotifyReportAlarmCloseRequest() : CFLNoPairRequest(kOperation) {}
};

class CFLNotifyReportAlarmCloseResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyReportAlarmCloseResponse() : CFLEmptyXmlResponse(CFLNotifyReportAlarmCloseRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLNotifyReportAlarmCloseDescriptor;
