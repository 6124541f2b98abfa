#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

// The PCS module's log-in to its server, posted to itself once an address answers.
class PcsLoginMsg : public RWSDKCBMessage {
public:
    PcsLoginMsg() : RWSDKCBMessage(RWSDK_CMD_PCS_LOGIN, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    ~PcsLoginMsg() override { wbl::DStr::wipe(m_szPassword, sizeof m_szPassword); }
    char m_szIpAddr[46] = {};
    int32_t m_nPort = 0;
    char m_szUserName[64] = {};
    char m_szPassword[64] = {};
    int32_t m_nReconnect = 0;
    int32_t m_nReserved = 0;
    uint32_t m_nUserId = 0;  // out: the answer's "id"
};

}  // namespace RWSdk
