#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// A CMS notice of code 531.
class ServiceTimeOutNotifyMsg : public RWSDKCBMessage {
public:
    ServiceTimeOutNotifyMsg()
        : RWSDKCBMessage(RWSDK_CMD_SERVICE_TIME_OUT_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szText1[64] = {};
    char m_szText2[64] = {};
    int32_t m_nFromType = -1;
    int32_t m_nToType = -1;
    int64_t m_nParam1 = -1;
    int64_t m_nParam2 = -1;  // after the other fields, so that their order stays
};

}  // namespace RWSdk
