#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// A DMS's report of an alarm host's status. The time goes out as a 64-bit
// number but is read as a signed 32-bit one and widened, as the peers do.
class CFLCUReportAlarmHostStatusRequest : public CFLUrlFormRequest<CFLCUReportAlarmHostStatusRequest> {
public:
    static constexpr uint32_t kOperation = 2165;
    static constexpr const char* kName = "CU_ReportAlarmHostStatus";

    char m_szDeviceId[64] = {};
    int32_t m_nChannel = 0;
    int32_t m_nStatus = 0;
    int64_t m_nTime = 0;
    static const CFLUrlForm kForm;
};

class CFLCUReportAlarmHostStatusResponse
    : public CFLHeadOnlyResponse<CFLCUReportAlarmHostStatusRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUReportAlarmHostStatusDescriptor;
