#pragma once

#include <cstdint>
#include <string>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Payloads of the live-video requests.

// Base of the open requests. A stream's session id is the sequence number of
// the request that opened it.
class OpenVideoMsg : public RWSDKCBMessage {
public:
    int32_t m_nSessionId = 0;
    char m_szCameraId[64] = {};
    int32_t m_nNoCheck = 0;
    int32_t m_nStreamType = 0;
    int32_t m_nMediaType = 0;
    int32_t m_nTransportType = 1;  // 0 RTP over UDP, 1 on the RTSP connection, 2 interleaved over TCP
    fMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pUserData = nullptr;
    int32_t m_nTrackId = 701;
    uint8_t m_bByDevice = 0;
    int32_t m_nChannelIndex = 0;
    int32_t m_nReserved[8] = {};
    char m_szReservedAddr[46] = {};
    int32_t m_nReserved2 = 0;
    uint8_t m_bMulticast = 0;

protected:
    explicit OpenVideoMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class OpenVideoExMsg : public OpenVideoMsg {
public:
    OpenVideoExMsg() : OpenVideoMsg(RWSDK_CMD_OPEN_VIDEO) {}
    std::string m_strUrl;
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = -1;  // -1: no token
    std::string m_strExtra;

protected:
    explicit OpenVideoExMsg(int typeId) : OpenVideoMsg(typeId) {}
};

// Live video that the media server forwards to another destination.
class OpenVideoExMsgEx : public OpenVideoMsg {
public:
    OpenVideoExMsgEx() : OpenVideoMsg(RWSDK_CMD_OPEN_VIDEO_EX) {}
    std::string m_strUrl;
    int32_t m_nCmsSession = 0;
    int32_t m_nToken = -1;
    uint8_t m_bForward = 0;
    std::string m_strDestAddr;
    int32_t m_nDestPort = 0;
    std::string m_strUrlSuffix;
    int32_t m_nForwardMode = 1;
    // Answer: what the SETUP answer said of the stream the server sends.
    char m_szSsrc[32] = {};
    char m_szSourceHost[46] = {};
    int32_t m_nSourcePort = 0;
};

class OpenVideoExMgw : public OpenVideoExMsg {
public:
    OpenVideoExMgw() : OpenVideoExMsg(RWSDK_CMD_OPEN_VIDEO_MGW) {}
    int32_t m_nMgwParam[5] = {0, 0, 0, 1, 256};
};

class CloseVideoMsg : public RWSDKCBMessage {
public:
    CloseVideoMsg() : RWSDKCBMessage(RWSDK_CMD_CLOSE_VIDEO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
};

class CloseVideoExMsg : public CloseVideoMsg {
public:
    int32_t m_nReserved = 0;
};

class PauseVideoMsg : public RWSDKCBMessage {
public:
    PauseVideoMsg() : RWSDKCBMessage(RWSDK_CMD_PAUSE_VIDEO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
};

class ResumeVideoMsg : public RWSDKCBMessage {
public:
    ResumeVideoMsg() : RWSDKCBMessage(RWSDK_CMD_RESUME_VIDEO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
};

class GetStreamUrlMsg : public RWSDKCBMessage {
public:
    GetStreamUrlMsg() : RWSDKCBMessage(RWSDK_CMD_GET_STREAM_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    int32_t m_nStreamType = 0;
    int32_t m_nMediaType = 0;
    int32_t m_nValue = 1;
    char m_szUrl[1024] = {};
    int32_t m_nCmsSession = 0;
    int32_t m_nTokenMode = 0;  // -1: the URL without the token
};

class CloseStreamUrlMsg : public RWSDKCBMessage {
public:
    CloseStreamUrlMsg() : RWSDKCBMessage(RWSDK_CMD_CLOSE_STREAM_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nSessionId = 0;
};

// What GetExternalStreamUrl is asked with: the camera id and the nine values
// of the payload from the substream to the bit rate.
struct ExternalStreamUrlParam {
    char szCameraId[64];
    int32_t nSubStream;
    int32_t nValue1;
    int32_t nValue2;
    int32_t nTrackId;
    int32_t nUseVcs;
    int32_t nVideoCodec;
    int32_t nResolution;
    int32_t nFrameRate;
    int32_t nBitRate;
};

class GetExternalStreamUrlMsg : public RWSDKCBMessage {
public:
    GetExternalStreamUrlMsg()
        : RWSDKCBMessage(RWSDK_CMD_GET_EXTERNAL_STREAM_URL, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szCameraId[64] = {};
    int32_t m_nSubStream = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 1;
    int32_t m_nTrackId = 701;
    uint8_t m_bUseVcs = 0;
    int32_t m_nVideoCodec = 1;  // 2 "mpeg4", 3 "jpeg", else "h264"
    int32_t m_nResolution = 1;  // 1 "1080P" ... 8 "QVGA", else "CIF"
    int32_t m_nFrameRate = 0;
    int32_t m_nBitRate = 0;
    char m_szUrl[1024] = {};
};

class LockVideoMsg : public RWSDKCBMessage {
public:
    LockVideoMsg() : RWSDKCBMessage(RWSDK_CMD_LOCK_VIDEO, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    int32_t m_nOperatorType = 1;
};

class LockVideoNotifyMsg : public RWSDKCBMessage {
public:
    LockVideoNotifyMsg() : RWSDKCBMessage(RWSDK_CMD_LOCK_VIDEO_NOTIFY, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szCameraId[64] = {};
    int32_t m_nLockState = 1;
};

class VideoRecordMsg : public RWSDKCBMessage {
public:
    VideoRecordMsg() : RWSDKCBMessage(RWSDK_CMD_VIDEO_RECORD, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    int32_t m_nRecordFlag = 1;
    char m_szCameraId[64] = {};
    int32_t m_nSubStream = 0;
};

// A stream failed or broke (a CMS notice).
class VideoExpctionMsg : public RWSDKCBMessage {
public:
    VideoExpctionMsg() : RWSDKCBMessage(RWSDK_CMD_VIDEO_EXCEPTION, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
    int32_t m_nForm = -1;  // 0 text notice, 1 coded notice
    char m_szCameraId[64] = {};
    int32_t m_nCode = 0;
    char m_szText[1024] = {};
};

}  // namespace RWSdk
