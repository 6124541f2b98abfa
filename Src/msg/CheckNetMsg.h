#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// RTSP keep-alive tick of an RTSP module.
class CheckNetMsg : public RWSDKCBMessage {
public:
    CheckNetMsg() : RWSDKCBMessage(RWSDK_CMD_CHECK_NET, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

}  // namespace RWSdk
