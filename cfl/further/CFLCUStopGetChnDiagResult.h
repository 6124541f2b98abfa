#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Ends a channel's diagnosis history on the CMS.
class CFLCUStopGetChnDiagResultRequest : public CFLUrlFormRequest<CFLCUStopGetChnDiagResultRequest> {
public:
    static constexpr uint32_t kOperation = 2173;
    static constexpr const char* kName = "cuStopGetChnDiagResult";

    int32_t m_nQuerySession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopGetChnDiagResultResponse
    : public CFLHeadOnlyResponse<CFLCUStopGetChnDiagResultRequest::kOperation> {};

extern const CFLPacketDescriptor CFLCUStopGetChnDiagResultDescriptor;
