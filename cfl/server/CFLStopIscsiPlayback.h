#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Stops a playback from iSCSI storage.
class CFLStopIscsiPlaybackRequest : public CFLUrlFormRequest<CFLStopIscsiPlaybackRequest> {
public:
    static constexpr uint32_t kOperation = 349;
    static constexpr const char* kName = "stopIscsiPlayback";

    uint32_t m_nSessionValue = 0;
    static const CFLUrlForm kForm;
};

class CFLStopIscsiPlaybackResponse : public CFLServerEmptyResponse<CFLStopIscsiPlaybackRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLStopIscsiPlaybackDescriptor;
