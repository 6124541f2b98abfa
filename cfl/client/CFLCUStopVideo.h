#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStopVideo": ends a stream that "cuRequestVideo" opened.
class CFLCUStopVideoRequest : public CFLUrlFormRequest<CFLCUStopVideoRequest> {
public:
    static constexpr uint32_t kOperation = 50;
    static constexpr const char* kName = "cuStopVideo";

    uint64_t m_nPlanId = 0;
    uint32_t m_nSession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopVideoResponse : public CFLEmptyXmlResponse {
public:
    CFLCUStopVideoResponse() : CFLEmptyXmlResponse(CFLCUStopVideoRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUStopVideoDescriptor;
