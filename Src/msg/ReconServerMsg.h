#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Reconnect tick of a server module.
class ReconServerMsg : public RWSDKCBMessage {
public:
    ReconServerMsg() : RWSDKCBMessage(RWSDK_CMD_RECON_SERVER, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

}  // namespace RWSdk
