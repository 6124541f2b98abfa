#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Clean-up tick: requests that waited longer than the span are given up.
class CleanupMsg : public RWSDKCBMessage {
public:
    CleanupMsg();
    int64_t m_nSpan;  // milliseconds; the sender overwrites the construction time
};

}  // namespace RWSdk
