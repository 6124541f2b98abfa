#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Log-out of the PCS connection; nothing posts it.
class PcsLoginOutMsg : public RWSDKCBMessage {
public:
    PcsLoginOutMsg() : RWSDKCBMessage(RWSDK_CMD_PCS_LOGIN_OUT, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
};

}  // namespace RWSdk
