#pragma once

#include <cstdint>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// A frame-type notice whose body its sender fills; carried unread.
class CFLNotifyDevFrameTypeRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 354;
    static constexpr const char* kName = "funNotifyDevFrameType";

    CFLNotifyDevFrameTypeRequest() : CFLFramedRequest(kOperation) {}
};

class CFLotifyDevFrameTypeResponse : public CFLServerEmptyResponse<CFLNotifyDevFrameTypeRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLNotifyDevFrameTypeDescriptor;
