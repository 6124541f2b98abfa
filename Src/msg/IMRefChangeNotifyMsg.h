#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// A CMS notice of code 1 for the logged-in user.
class IMRefChangeNotifyMsg : public RWSDKCBMessage {
public:
    IMRefChangeNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_IM_REF_CHANGE_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int64_t m_nUserId = 0;
    std::string m_strText1;
    std::string m_strText2;
};

}  // namespace RWSdk
