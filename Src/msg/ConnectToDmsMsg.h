#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Waits for the answer of the DMS session's log-in.
class ConnectToDmsMsg : public RWSDKCBMessage {
public:
    ConnectToDmsMsg() : RWSDKCBMessage(RWSDK_CMD_CONNECT_TO_DMS, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    char m_szServerId[32] = {};
    char m_szIpAddr[46] = {};
};

}  // namespace RWSdk
