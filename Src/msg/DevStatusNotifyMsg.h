#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

class DevStatusNotifyMsg : public RWSDKCBMessage {
public:
    DevStatusNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_DEV_STATUS_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    char m_szDeviceId[64] = {};
    uint8_t m_nStatus = 0;  // 1 online, 2 offline
    int32_t m_nReporter = 1;
};

}  // namespace RWSdk
