#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The CMS module's current socket closed.
class NetCloseMsg : public RWSDKCBMessage {
public:
    NetCloseMsg() : RWSDKCBMessage(RWSDK_CMD_NET_CLOSE, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

}  // namespace RWSdk
