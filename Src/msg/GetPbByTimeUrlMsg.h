#pragma once

#include <cstdint>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// The playback URL of a time span, and its release.
class GetPbByTimeUrlMsg : public RWSDKCBMessage {
public:
    GetPbByTimeUrlMsg() : RWSDKCBMessage(RWSDK_CMD_GET_PB_BY_TIME_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    int32_t m_nSource = 3;
    int64_t m_nBeginTime = 0;
    int64_t m_nEndTime = 0;
    int32_t m_nDirectId = 0;
    char m_szUrl[1024] = {};  // answer
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = 0;
};

class ClosePbByTimeUrlMsg : public RWSDKCBMessage {
public:
    ClosePbByTimeUrlMsg() : RWSDKCBMessage(RWSDK_CMD_CLOSE_PB_BY_TIME_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nCmsSession = 0;
};

}  // namespace RWSdk
