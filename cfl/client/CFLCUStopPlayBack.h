#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"

// "cuStopPlayBack": ends a playback that either playback request opened.
class CFLCUStopPlayBackRequest : public CFLUrlFormRequest<CFLCUStopPlayBackRequest> {
public:
    static constexpr uint32_t kOperation = 53;
    static constexpr const char* kName = "cuStopPlayBack";

    uint32_t m_nSession = 0;
    static const CFLUrlForm kForm;
};

class CFLCUStopPlayBackResponse : public CFLEmptyXmlResponse {
public:
    CFLCUStopPlayBackResponse() : CFLEmptyXmlResponse(CFLCUStopPlayBackRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUStopPlayBackDescriptor;
