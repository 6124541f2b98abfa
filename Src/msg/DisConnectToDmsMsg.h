#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The DMS session's socket closed.
class DisConnectToDmsMsg : public RWSDKCBMessage {
public:
    DisConnectToDmsMsg() : RWSDKCBMessage(RWSDK_CMD_DIS_CONNECT_TO_DMS, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szServerId[32] = {};
    char m_szIpAddr[46] = {};
};

}  // namespace RWSdk
