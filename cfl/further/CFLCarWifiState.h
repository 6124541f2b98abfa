#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLOptionForm.h"

// The in-car Wi-Fi state as an option document; the client neither sends nor
// handles it.
class CFLCarWifiStateRequest : public CFLOptionFormPacket<CFLOptionRequestBase, CFL_BODY_WHOLE> {
public:
    static constexpr uint32_t kOperation = 2118;
    static constexpr const char* kName = "CarWIFIState";

    CFLCarWifiStateRequest() : CFLOptionFormPacket(kOperation) {}
};

class CFLCarWifiStateResponse : public CFLOptionFormPacket<CFLOptionResponseBase, CFL_BODY_WAIT_SMALL> {
public:
    CFLCarWifiStateResponse() : CFLOptionFormPacket(CFLCarWifiStateRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCarWifiStateDescriptor;
