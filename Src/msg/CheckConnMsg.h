#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// A connection check; nothing posts it.
class CheckConnMsg : public RWSDKCBMessage {
public:
    CheckConnMsg() : RWSDKCBMessage(RWSDK_CMD_CHECK_CONN, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

}  // namespace RWSdk
