#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStopQueryDiagInfo": ends a paged diagnosis query.
class CFLCUStopQueryDiagnosisInfoRequest : public CFLUrlFormRequest<CFLCUStopQueryDiagnosisInfoRequest> {
public:
    static constexpr uint32_t kOperation = 328;
    static constexpr const char* kName = "cuStopQueryDiagInfo";

    char m_szId[64] = {};
    static const CFLUrlForm kForm;
};

class CFLCUStopQueryDiagnosisInfoResponse : public CFLEmptyXmlResponse {
public:
    CFLCUStopQueryDiagnosisInfoResponse()
        : CFLEmptyXmlResponse(CFLCUStopQueryDiagnosisInfoRequest::kOperation)
    {
    }
};

extern const CFLPacketDescriptor CFLCUStopQueryDiagnosisInfoDescriptor;
