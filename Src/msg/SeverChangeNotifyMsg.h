#pragma once

#include <cstdint>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetServerListMsg.h"

namespace RWSdk {

// A server of the directory appeared, went or changed its addresses.
class SeverChangeNotifyMsg : public RWSDKCBMessage {
public:
    enum { CHANGE_ADDED = 1, CHANGE_REMOVED = 2, CHANGE_ADDRESSES = 3 };
    SeverChangeNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_SEVER_CHANGE_NOTIFY, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nChange = 0;
    std::vector<ServerAddress> m_addrs;
    char m_szServerId[32] = {};
    int32_t m_nServerType = 0;  // 4 DMS, 11 PES, 16 ADS
};

}  // namespace RWSdk
