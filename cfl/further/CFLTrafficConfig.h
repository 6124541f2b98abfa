#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLOptionForm.h"

// Traffic configuration as an option document; the client neither sends nor
// handles it.
class CFLTrafficConfigRequest : public CFLOptionFormPacket<CFLOptionRequestBase, CFL_BODY_WHOLE> {
public:
    static constexpr uint32_t kOperation = 2116;
    static constexpr const char* kName = "TrafficConfig";

    CFLTrafficConfigRequest() : CFLOptionFormPacket(kOperation) {}
};

class CFLTrafficConfigResponse : public CFLOptionFormPacket<CFLOptionResponseBase, CFL_BODY_WAIT_SMALL> {
public:
    CFLTrafficConfigResponse() : CFLOptionFormPacket(CFLTrafficConfigRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLTrafficConfigDescriptor;
