#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Ends the abnormal-channel report on the CMS.
class CFLCUStopGetDiagReportRequest : public CFLUrlFormRequest<CFLCUStopGetDiagReportRequest> {
public:
    static constexpr uint32_t kOperation = 2170;
    static constexpr const char* kName = "cuStopGetDiagReport";

    int32_t m_nQuerySession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopGetDiagReportResponse : public CFLHeadOnlyResponse<CFLCUStopGetDiagReportRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLCUStopGetDiagReportDescriptor;
