#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Heartbeat tick of a module.
class CheckHBMsg : public RWSDKCBMessage {
public:
    CheckHBMsg() : RWSDKCBMessage(RWSDK_CMD_CHECK_HB, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szReserved[32] = {};
};

}  // namespace RWSdk
