#pragma once

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Waits for the answer of an ADS session's log-in.
class ADSLoginMsg : public RWSDKCBMessage {
public:
    ADSLoginMsg() : RWSDKCBMessage(RWSDK_CMD_ADS_LOGIN, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    char m_szServerId[32] = {};
};

}  // namespace RWSdk
