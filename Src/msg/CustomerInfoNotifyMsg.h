#pragma once

#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// A customer changed or was removed, or a lookup the CMS module started ended.
class CustomerInfoNotifyMsg : public RWSDKCBMessage {
public:
    CustomerInfoNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_CUSTOMER_INFO_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCustomerId[64] = {};
    std::string m_strText;
    std::string m_strBody;
};

}  // namespace RWSdk
