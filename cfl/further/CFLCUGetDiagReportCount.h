#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"
#include "cfl/further/CFLVqdCountAnswer.h"

// Starts the paged report of abnormal channels of an organisation.
class CFLCUGetDiagReportCountRequest : public CFLUrlFormRequest<CFLCUGetDiagReportCountRequest> {
public:
    static constexpr uint32_t kOperation = 2168;
    static constexpr const char* kName = "cuGetDiagReportCount";

    std::string m_strOrgCode;
    static const CFLUrlForm kForm;
};

class CFLCUGetDiagReportCountResponse : public CFLVqdCountAnswer {
public:
    CFLCUGetDiagReportCountResponse() : CFLVqdCountAnswer(CFLCUGetDiagReportCountRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetDiagReportCountDescriptor;
