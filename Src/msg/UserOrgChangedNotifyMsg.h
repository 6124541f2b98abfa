#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// A CMS notice of code 9: an organisation was changed.
class UserOrgChangedNotifyMsg : public RWSDKCBMessage {
public:
    UserOrgChangedNotifyMsg()
        : RWSDKCBMessage(RWSDK_CMD_USER_ORG_CHANGED_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    int64_t m_nUserId = 0;   // always 0
    std::string m_strText1;  // organisation code
    std::string m_strText2;  // organisation name
};

}  // namespace RWSdk
