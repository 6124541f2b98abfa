#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// A talk session queued audio to relay to the other talk sessions.
class NotifyMediaTalkMsg : public RWSDKCBMessage {
public:
    NotifyMediaTalkMsg() : RWSDKCBMessage(RWSDK_CMD_NOTIFY_MEDIA_TALK, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nTalkSessionId = 0;
};

}  // namespace RWSdk
