#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Stops a playback session.
class CFLStopPlaybackRequest : public CFLUrlFormRequest<CFLStopPlaybackRequest> {
public:
    static constexpr uint32_t kOperation = 71;
    static constexpr const char* kName = "stopPlayback";

    uint32_t m_nSessionValue = 0;
    static const CFLUrlForm kForm;
};

class CFLStopPlaybackResponse : public CFLServerEmptyResponse<CFLStopPlaybackRequest::kOperation> {};

extern const CFLPacketDescriptor CFLStopPlaybackDescriptor;
