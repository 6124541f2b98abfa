#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The PCS connection closed; passed on to the Bay callbacks.
class PcsCloseMsg : public RWSDKCBMessage {
public:
    PcsCloseMsg() : RWSDKCBMessage(RWSDK_CMD_PCS_CLOSE, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

}  // namespace RWSdk
