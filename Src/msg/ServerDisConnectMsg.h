#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// An ADS or PES session's socket closed.
class ServerDisConnectMsg : public RWSDKCBMessage {
public:
    ServerDisConnectMsg() : RWSDKCBMessage(RWSDK_CMD_SERVER_DIS_CONNECT, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szServerId[32] = {};
    char m_szIpAddr[46] = {};
};

}  // namespace RWSdk
