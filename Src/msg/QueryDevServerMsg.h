#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Asks the CMS which server serves a device.
class QueryDevServerMsg : public RWSDKCBMessage {
public:
    QueryDevServerMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DEV_SERVER, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    char m_szChannelId[64] = {};
    char m_szDeviceId[64] = {};
    int32_t m_nRecordOnly = 2;  // 1: the answer is only recorded
    int32_t m_nSubKind = 1;
    int32_t m_nServerType = 0;      // 4 DMS, 11 PES
    char m_szServerId[32] = {};     // answer
    char m_szServerInfo[512] = {};  // answer
};

}  // namespace RWSdk
