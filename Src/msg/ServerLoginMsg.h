#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Waits for the answer of a PES session's log-in.
class ServerLoginMsg : public RWSDKCBMessage {
public:
    ServerLoginMsg() : RWSDKCBMessage(RWSDK_CMD_SERVER_LOGIN, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
};

}  // namespace RWSdk
