#include "Src/RWSDKReal.h"

namespace RWSdk {

void RWSDKReal::FillOpen(OpenVideoMsg& p, const char* cameraId, int streamType, int mediaType,
                         fMediaDataCallBack callback, void* userData)
{
    CopyText(p.m_szCameraId, cameraId);
    p.m_nStreamType = streamType;
    p.m_nMediaType = mediaType;
    p.m_pDataCallback = callback;
    p.m_pUserData = userData;
}

int RWSDKReal::OpenVideo(const char* cameraId, int streamType, int mediaType, int transportType,
                         fMediaDataCallBack callback, void* userData, int noCheck, const char* extra)
{
    if (!cameraId)
        return -1;
    auto fill = [&](OpenVideoExMsg& p) {
        FillOpen(p, cameraId, streamType, mediaType, callback, userData);
        p.m_nTransportType = transportType;
        p.m_nNoCheck = ChannelCheckBypass(noCheck);
        p.m_strExtra = extra ? extra : "";
    };
    return SendRequest<OpenVideoExMsg>(RWSDK_CMD_OPEN_VIDEO, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN, fill);
}

int RWSDKReal::OpenVideoEx(const char* cameraId, int streamType, int mediaType, int transportType,
                           const char* destAddr, uint16_t destPort, const char* urlSuffix, int forwardMode)
{
    if (!cameraId || !destAddr)
        return -1;
    auto fill = [&](OpenVideoExMsgEx& p) {
        FillOpen(p, cameraId, streamType, mediaType, nullptr, nullptr);
        p.m_nTransportType = transportType;
        p.m_strDestAddr = destAddr;
        p.m_nDestPort = destPort;
        p.m_strUrlSuffix = urlSuffix ? urlSuffix : "";
        p.m_nForwardMode = forwardMode;
        p.m_bForward = 1;
    };
    return SendRequest<OpenVideoExMsgEx>(RWSDK_CMD_OPEN_VIDEO_EX, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                         fill);
}

int RWSDKReal::OpenVideoByDevice(const char* devCode, int streamType, int mediaType, int transportType,
                                 int channelIndex, fMediaDataCallBack callback, void* userData, int noCheck)
{
    if (!devCode)
        return -1;
    auto fill = [&](OpenVideoExMsg& p) {
        FillOpen(p, devCode, streamType, mediaType, callback, userData);
        p.m_nTransportType = transportType;
        p.m_nChannelIndex = channelIndex;
        p.m_bByDevice = 1;
        p.m_nNoCheck = ChannelCheckBypass(noCheck);
    };
    return SendRequest<OpenVideoExMsg>(RWSDK_CMD_OPEN_VIDEO, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN, fill);
}

int RWSDKReal::OpenMulticast(const char* id, bool byDevice, int channelIndex, int streamType, int mediaType,
                             fMediaDataCallBack callback, void* userData, int trackId)
{
    if (!id)
        return -1;
    auto fill = [&](OpenVideoExMsg& p) {
        FillOpen(p, id, streamType, mediaType, callback, userData);
        p.m_nTrackId = trackId;
        p.m_nTransportType = 0;
        p.m_bMulticast = 1;
        p.m_bByDevice = byDevice ? 1 : 0;
        p.m_nChannelIndex = channelIndex;
        p.m_nNoCheck = ChannelCheckBypass(0);
    };
    return SendRequest<OpenVideoExMsg>(RWSDK_CMD_OPEN_VIDEO, Module(RWSDK_MDL_TRANSIT),
                                       GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, fill);
}

int RWSDKReal::OpenVideoMulticast(const char* cameraId, int streamType, int mediaType,
                                  fMediaDataCallBack callback, void* userData, int trackId)
{
    return OpenMulticast(cameraId, false, 0, streamType, mediaType, callback, userData, trackId);
}

int RWSDKReal::OpenVideoMulticastByDevice(const char* devCode, int streamType, int mediaType,
                                          int channelIndex, fMediaDataCallBack callback, void* userData,
                                          int trackId)
{
    return OpenMulticast(devCode, true, channelIndex, streamType, mediaType, callback, userData, trackId);
}

// No log-in gate: streams can be closed after a log-out. The state is set on
// the caller's thread so that delivery changes before the request is handled.
template <class T>
int RWSDKReal::SessionRequest(int typeId, int sessionId, int state, const int* sequence)
{
    if (ClientTypeIsOne()) {
        if (IRWSDKLiveSessions* live = ServiceOf<IRWSDKLiveSessions>())
            live->SetRealSessionState(sessionId, state);
    }
    wbl::DRefPtr<RWSDKMessage> msg;
    T* payload;
    if (!NewRequest(typeId, msg, payload))
        return -1;
    payload->m_nSessionId = sessionId;
    IRWSDKModule* transit = Module(RWSDK_MDL_TRANSIT);
    return sequence ? PostRequestAs(msg.get(), transit, *sequence) : PostRequest(msg.get(), transit);
}

int RWSDKReal::CloseVideoWithSeq(int sessionId, int sequence)
{
    return SessionRequest<CloseVideoExMsg>(RWSDK_CMD_CLOSE_VIDEO, sessionId, RWSDK_SESSION_STOPPED,
                                           &sequence);
}

int RWSDKReal::CloseVideo(int sessionId)
{
    return SessionRequest<CloseVideoExMsg>(RWSDK_CMD_CLOSE_VIDEO, sessionId, RWSDK_SESSION_STOPPED, nullptr);
}

int RWSDKReal::PauseVideo(int sessionId)
{
    return SessionRequest<PauseVideoMsg>(RWSDK_CMD_PAUSE_VIDEO, sessionId, RWSDK_SESSION_PAUSED, nullptr);
}

int RWSDKReal::ResumeVideo(int sessionId)
{
    return SessionRequest<ResumeVideoMsg>(RWSDK_CMD_RESUME_VIDEO, sessionId, RWSDK_SESSION_RUNNING, nullptr);
}

int RWSDKReal::GetStreamUrl(const char* cameraId, int streamType, int mediaType, int value)
{
    if (!cameraId)
        return -1;
    auto fill = [&](GetStreamUrlMsg& p) {
        CopyText(p.m_szCameraId, cameraId);
        p.m_nStreamType = streamType;
        p.m_nMediaType = mediaType;
        p.m_nValue = value;
    };
    return SendRequest<GetStreamUrlMsg>(RWSDK_CMD_GET_STREAM_URL, Module(RWSDK_MDL_TRANSIT), GATE_LOGGED_IN,
                                        fill);
}

int RWSDKReal::CloseStreamUrl(int sessionId)
{
    return SendRequest<CloseStreamUrlMsg>(RWSDK_CMD_CLOSE_STREAM_URL, Module(RWSDK_MDL_TRANSIT),
                                          GATE_LOGGED_IN,
                                          [&](CloseStreamUrlMsg& p) { p.m_nSessionId = sessionId; });
}

int RWSDKReal::LockVideo(const char* cameraId, int operatorType)
{
    auto fill = [&](LockVideoMsg& p) {
        CopyText(p.m_szCameraId, cameraId);
        p.m_nOperatorType = operatorType;
    };
    return SendRequest<LockVideoMsg>(RWSDK_CMD_LOCK_VIDEO, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN, fill);
}

int RWSDKReal::GetExternalStreamUrl(const ExternalStreamUrlParam* param)
{
    if (!param)
        return -1;
    auto fill = [&](GetExternalStreamUrlMsg& p) {
        CopyText(p.m_szCameraId, param->szCameraId);
        p.m_nSubStream = param->nSubStream;
        p.m_nValue1 = param->nValue1;
        p.m_nValue2 = param->nValue2;
        p.m_nTrackId = param->nTrackId;
        p.m_bUseVcs = param->nUseVcs ? 1 : 0;
        p.m_nVideoCodec = param->nVideoCodec;
        p.m_nResolution = param->nResolution;
        p.m_nFrameRate = param->nFrameRate;
        p.m_nBitRate = param->nBitRate;
    };
    return SendRequest<GetExternalStreamUrlMsg>(RWSDK_CMD_GET_EXTERNAL_STREAM_URL, Module(RWSDK_MDL_TRANSIT),
                                                GATE_LOGGED_IN, fill);
}

int RWSDKReal::OpenVideoMgw(const char* cameraId, int streamType, fMediaDataCallBack callback, void* userData,
                            int value1, int value2, int value3, int value4, int value5)
{
    if (!cameraId)
        return -1;
    auto fill = [&](OpenVideoExMgw& p) {
        FillOpen(p, cameraId, streamType, 0, callback, userData);  // no media type: it stays 0
        const int values[5] = {value1, value2, value3, value4, value5};
        for (int i = 0; i < 5; ++i)
            p.m_nMgwParam[i] = values[i];
    };
    return SendRequest<OpenVideoExMgw>(RWSDK_CMD_OPEN_VIDEO_MGW, Module(RWSDK_MDL_TRANSIT),
                                       GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, fill);
}

int RWSDKReal::VideoRecord(int recordFlag, const char* cameraId, int subStream)
{
    auto fill = [&](VideoRecordMsg& p) {
        p.m_nRecordFlag = recordFlag;
        CopyText(p.m_szCameraId, cameraId);
        p.m_nSubStream = subStream;
    };
    return SendRequest<VideoRecordMsg>(RWSDK_CMD_VIDEO_RECORD, Module(RWSDK_MDL_CMS),
                                       GATE_LOGGED_IN | GATE_CLIENT_TYPE_1, fill);
}

}  // namespace RWSdk
