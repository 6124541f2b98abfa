#pragma once

#include "Src/RWSDKCBMessage.h"

namespace RWSdk {

// The message type registry: type id to payload class.
class RWSDKMsgFactory {
public:
    // The type ids the registry is asked for: 0 to 5000 and 5100 to 5200.
    static bool InRegistryRange(int typeId)
    {
        return (typeId >= 0 && typeId <= 5000) || (typeId >= 5100 && typeId <= 5200);
    }
    // A new payload of the type id's class, or null when it has none (or
    // memory ran out).
    static RWSDKCBMessage* CreatePayload(int typeId);
};

}  // namespace RWSdk
