#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// One step of an RTSP exchange that media transit asks an RTSP module to run.
class RtstMsg : public RWSDKCBMessage {
public:
    enum Step {
        STEP_OPTIONS = 1,
        STEP_SETUP = 3,
        STEP_PLAY = 4,
        STEP_PAUSE = 5,
        STEP_TEARDOWN = 6,
        STEP_PLAY_FROM_OFFSET = 7,
        STEP_PLAY_RANGE = 8,
        STEP_SETUP_TRACK = 9,
    };
    // A token with every bit set: the URL goes without one.
    static const uint32_t NO_TOKEN = 0xFFFFFFFFu;

    RtstMsg() : RWSDKCBMessage(RWSDK_CMD_RTST, RWSDK_MSG_KIND_REQUEST, 0, 0) {}
    int32_t m_nStreamKind = 1;  // 1 live video, 2 playback or download, 3 talk
    int32_t m_nSessionId = 0;
    int32_t m_nRtspMdlId = 0;  // answer
    int32_t m_nStep = 0;
    std::string m_strUrl;  // replaced by the redirect target of a step-9 3xx answer
    uint32_t m_nToken = 0;
    int32_t m_nLocalRtpPort = 0;
    std::string m_strSession;    // "Session", filled from the SETUP answer
    std::string m_strTransport;  // answer of SETUP
    int32_t m_nPlayMode = 1;     // 1 playback, otherwise download
    int32_t m_nPlaySetting = 0;
    uint64_t m_nStart = 0;
    uint64_t m_nEnd = 0;
    float m_fSpeed = 1.0f;
    uint8_t m_bSpeedChanged = 0;
    uint8_t m_bExtended = 0;
    std::string m_strDestAddr;
    uint16_t m_nDestPort = 0;
    std::string m_strUrlSuffix;
    int32_t m_nDestTransport = 1;  // 1 RTP over UDP, 2 a non-RTP UDP stream, 3 RTP towards a SIP party
    std::string m_strRange;        // answer of OPTIONS
    uint8_t m_bReverse = 0;
    int32_t m_nPauseResumeMark = 0;
    uint8_t m_bCallerUrl = 0;
};

}  // namespace RWSdk
