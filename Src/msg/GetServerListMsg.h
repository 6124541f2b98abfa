#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// One address of a platform server.
struct ServerAddress {
    char szIp[48];  // at most 45 characters are read out
    int32_t nPort;
};

// The platform servers of one type, as the CMS lists them.
class GetServerListMsg : public RWSDKCBMessage {
public:
    GetServerListMsg() : RWSDKCBMessage(RWSDK_CMD_GET_SERVER_LIST, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    int32_t m_nServerType = 0;                                  // 4 DMS, 11 PES, 16 ADS, 28 SCS
    int32_t m_nFlag = 0;                                        // receivers act only on 0
    std::map<std::string, std::vector<ServerAddress>> m_addrs;  // by server id
    std::map<std::string, std::string> m_orgCodes;              // by server id
};

}  // namespace RWSdk
