#include "Src/RWSDKReal.h"

#include "Module/TransitModule.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

int RWSDKReal::NoCheck(int callerFlag) const
{
    if (callerFlag)
        return callerFlag;
    if (m_pEntity->GetOption(2) != 0) {
        RWSDK_LOG(RWSDK_LOG_DEBUG, "[WSDK] channel check bypassed by the entity's setting");
        return 1;
    }
    return 0;
}

int RWSDKReal::OpenVideo(const char* cameraId, int streamType, int mediaType, int transportType,
                         fMediaDataCallBack callback, void* userData, int noCheck, const char* extra)
{
    if (!cameraId || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    OpenVideoExMsg* payload;
    if (!NewRequest(RWSDK_CMD_OPEN_VIDEO, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nStreamType = streamType;
    payload->m_nMediaType = mediaType;
    payload->m_nTransportType = transportType;
    payload->m_pDataCallback = callback;
    payload->m_pUserData = userData;
    payload->m_nNoCheck = NoCheck(noCheck);
    payload->m_strExtra = extra ? extra : "";
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::OpenVideoEx(const char* cameraId, int streamType, int mediaType, int transportType,
                           const char* destAddr, uint16_t destPort, const char* urlSuffix, int forwardMode)
{
    if (!cameraId || !destAddr || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    OpenVideoExMsgEx* payload;
    if (!NewRequest(RWSDK_CMD_OPEN_VIDEO_EX, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nStreamType = streamType;
    payload->m_nMediaType = mediaType;
    payload->m_nTransportType = transportType;
    payload->m_strDestAddr = destAddr;
    payload->m_nDestPort = destPort;
    payload->m_strUrlSuffix = urlSuffix ? urlSuffix : "";
    payload->m_nForwardMode = forwardMode;
    payload->m_pDataCallback = nullptr;
    payload->m_pUserData = nullptr;
    payload->m_bForward = 1;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::OpenVideoByDevice(const char* devCode, int streamType, int mediaType, int transportType,
                                 int channelIndex, fMediaDataCallBack callback, void* userData, int noCheck)
{
    if (!devCode || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    OpenVideoExMsg* payload;
    if (!NewRequest(RWSDK_CMD_OPEN_VIDEO, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, devCode);
    payload->m_nStreamType = streamType;
    payload->m_nMediaType = mediaType;
    payload->m_nTransportType = transportType;
    payload->m_nChannelIndex = channelIndex;
    payload->m_pDataCallback = callback;
    payload->m_pUserData = userData;
    payload->m_bByDevice = 1;
    payload->m_nNoCheck = NoCheck(noCheck);
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::OpenVideoMulticast(const char* cameraId, int streamType, int mediaType,
                                  fMediaDataCallBack callback, void* userData, int trackId)
{
    if (!cameraId || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    OpenVideoExMsg* payload;
    if (!NewRequest(RWSDK_CMD_OPEN_VIDEO, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nStreamType = streamType;
    payload->m_nMediaType = mediaType;
    payload->m_pDataCallback = callback;
    payload->m_pUserData = userData;
    payload->m_nTrackId = trackId;
    payload->m_nTransportType = 0;
    payload->m_bMulticast = 1;
    payload->m_nNoCheck = NoCheck(0);
    if (!ClientTypeIsOne())
        return -1;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::OpenVideoMulticastByDevice(const char* devCode, int streamType, int mediaType,
                                          int channelIndex, fMediaDataCallBack callback, void* userData,
                                          int trackId)
{
    if (!devCode || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    OpenVideoExMsg* payload;
    if (!NewRequest(RWSDK_CMD_OPEN_VIDEO, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, devCode);
    payload->m_nStreamType = streamType;
    payload->m_nMediaType = mediaType;
    payload->m_pDataCallback = callback;
    payload->m_pUserData = userData;
    payload->m_nTrackId = trackId;
    payload->m_nTransportType = 0;
    payload->m_bMulticast = 1;
    payload->m_bByDevice = 1;
    payload->m_nChannelIndex = channelIndex;
    payload->m_nNoCheck = NoCheck(0);
    if (!ClientTypeIsOne())
        return -1;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

// No log-in gate: streams can be closed after a log-out. The state is set on
// the caller's thread so that delivery changes before the request is handled.
template <class T>
int RWSDKReal::SessionRequest(int typeId, int sessionId, int state, const int* sequence)
{
    TransitModule* transit = m_pEntity->GetTransitModule();
    if (ClientTypeIsOne()) {
        if (wbl::DRefPtr<RealSession> session = transit->GetRealSession(sessionId))
            session->SetState(state);
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    T* payload;
    if (!NewRequest(typeId, msg, payload))
        return -1;
    payload->m_nSessionId = sessionId;
    return sequence ? PostRequestAs(msg.get(), transit, *sequence) : PostRequest(msg.get(), transit);
}

int RWSDKReal::CloseVideoWithSeq(int sessionId, int sequence)
{
    return SessionRequest<CloseVideoExMsg>(RWSDK_CMD_CLOSE_VIDEO, sessionId, MediaSession::STATE_STOPPED,
                                           &sequence);
}

int RWSDKReal::CloseVideo(int sessionId)
{
    return SessionRequest<CloseVideoExMsg>(RWSDK_CMD_CLOSE_VIDEO, sessionId, MediaSession::STATE_STOPPED,
                                           nullptr);
}

int RWSDKReal::PauseVideo(int sessionId)
{
    return SessionRequest<PauseVideoMsg>(RWSDK_CMD_PAUSE_VIDEO, sessionId, MediaSession::STATE_PAUSED,
                                         nullptr);
}

int RWSDKReal::ResumeVideo(int sessionId)
{
    return SessionRequest<ResumeVideoMsg>(RWSDK_CMD_RESUME_VIDEO, sessionId, MediaSession::STATE_RUNNING,
                                          nullptr);
}

int RWSDKReal::GetStreamUrl(const char* cameraId, int streamType, int mediaType, int value)
{
    if (!cameraId || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    GetStreamUrlMsg* payload;
    if (!NewRequest(RWSDK_CMD_GET_STREAM_URL, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nStreamType = streamType;
    payload->m_nMediaType = mediaType;
    payload->m_nValue = value;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::CloseStreamUrl(int sessionId)
{
    if (LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    CloseStreamUrlMsg* payload;
    if (!NewRequest(RWSDK_CMD_CLOSE_STREAM_URL, msg, payload))
        return -1;
    payload->m_nSessionId = sessionId;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::LockVideo(const char* cameraId, int operatorType)
{
    if (LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    LockVideoMsg* payload;
    if (!NewRequest(RWSDK_CMD_LOCK_VIDEO, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nOperatorType = operatorType;
    return PostRequest(msg.get(), m_pEntity->GetCMSModule());
}

int RWSDKReal::GetExternalStreamUrl(const ExternalStreamUrlParam* param)
{
    if (!param || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    GetExternalStreamUrlMsg* payload;
    if (!NewRequest(RWSDK_CMD_GET_EXTERNAL_STREAM_URL, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, param->szCameraId);
    payload->m_nSubStream = param->nSubStream;
    payload->m_nValue1 = param->nValue1;
    payload->m_nValue2 = param->nValue2;
    payload->m_nTrackId = param->nTrackId;
    payload->m_bUseVcs = param->nUseVcs ? 1 : 0;
    payload->m_nVideoCodec = param->nVideoCodec;
    payload->m_nResolution = param->nResolution;
    payload->m_nFrameRate = param->nFrameRate;
    payload->m_nBitRate = param->nBitRate;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::OpenVideoMgw(const char* cameraId, int streamType, fMediaDataCallBack callback, void* userData,
                            int value1, int value2, int value3, int value4, int value5)
{
    if (!cameraId || LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    OpenVideoExMgw* payload;
    if (!NewRequest(RWSDK_CMD_OPEN_VIDEO_MGW, msg, payload))
        return -1;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nStreamType = streamType;
    payload->m_pDataCallback = callback;
    payload->m_pUserData = userData;
    const int values[5] = {value1, value2, value3, value4, value5};
    for (int i = 0; i < 5; ++i)
        payload->m_nMgwParam[i] = values[i];
    if (!ClientTypeIsOne())
        return -1;
    return PostRequest(msg.get(), m_pEntity->GetTransitModule());
}

int RWSDKReal::VideoRecord(int recordFlag, const char* cameraId, int subStream)
{
    if (LoginGateClosed())
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    VideoRecordMsg* payload;
    if (!NewRequest(RWSDK_CMD_VIDEO_RECORD, msg, payload))
        return -1;
    payload->m_nRecordFlag = recordFlag;
    wbl::DStr::strcpy_x(payload->m_szCameraId, sizeof payload->m_szCameraId, cameraId);
    payload->m_nSubStream = subStream;
    if (!ClientTypeIsOne())
        return -1;
    return PostRequest(msg.get(), m_pEntity->GetCMSModule());
}

}  // namespace RWSdk
