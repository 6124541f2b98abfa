#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The organisation changed (a CMS notice).
class OrgChangeMsg : public RWSDKCBMessage {
public:
    enum { CHANGE_DEVICES_REMOVED = 3 };

    OrgChangeMsg() : RWSDKCBMessage(RWSDK_CMD_ORG_CHANGE, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nChangeKind = 0;
    // For removed devices: items "device$department" joined by ",".
    char m_szText[4096] = {};
    int32_t m_nParam[3] = {};
};

}  // namespace RWSdk
