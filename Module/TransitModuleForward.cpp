// Live video that the media server sends to a destination the caller names:
// this client runs only the RTSP conversation and reports what the server's
// SETUP answer says of the stream.
#include <cstdio>
#include <string>

#include "Module/CMSTextHelpers.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/TransitModule.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/RtstMsg.h"

namespace RWSdk {

int TransitModule::HandleOpenVideoEx(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoExMsgEx>();
    if (!open)
        return RWSDK_RET_MSG_EMPTY;
    // The extended form has no way to skip the check.
    if (GetHost()) {
        int check = GetHost()->GetChannelInfo(open->m_szCameraId, 1, true);
        if (check != 0)
            return check;
    }
    wbl::DRefPtr<RealSession> session = NewRealSession(*open);
    return AskCmsForStream(msg, session.get());
}

void TransitModule::OnOpenVideoResponseEx(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoExMsgEx>();
    wbl::DRefPtr<RealSession> session = AcceptOpenAnswer(msg, open->m_nCmsSession);
    if (!session)
        return;
    if (!OrganisationKnows(open->m_szCameraId, false)) {
        CloseSession(session.get());
        ReturnMsg(msg, RWSDK_RET_UNKNOW_DEVICE);
        return;
    }
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp;
    wbl::DRefPtr<RWSDKMessage> step = PrepareRealStream(
        msg, *session, open->m_strUrl, open->m_nToken, StreamTransport(open->m_nTransportType), false, &rtsp);
    if (!step)
        return;
    auto* p = step->Payload<RtstMsg>();
    if (open->m_bForward == 1) {
        p->m_bExtended = 1;
        p->m_strDestAddr = open->m_strDestAddr;
        p->m_nDestPort = static_cast<uint16_t>(open->m_nDestPort);
        p->m_strUrlSuffix = open->m_strUrlSuffix;
        p->m_nDestTransport = open->m_nForwardMode;
    }
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : "
              "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
              session->GetSessionId(), open->m_nCmsSession, p->m_nSequence);
    if (SendStep(msg, step.get(), rtsp.get(), *session))
        LearnDeviceServer(open->m_szCameraId);
}

void TransitModule::OnExtendedStepResponse(RWSDKMessage* msg)
{
    auto* step = msg->Payload<RtstMsg>();
    const bool live = step->m_nStreamKind == RWSDK_MEDIA_REAL;
    const bool playback = step->m_nStreamKind == RWSDK_MEDIA_PLAYBACK;
    if (step->m_nStep == RtstMsg::STEP_OPTIONS)
        OnOptionPresponse(msg);
    else if (step->m_nStep == RtstMsg::STEP_SETUP && live)
        OnRealSetupResponse(msg);
    else if (step->m_nStep == RtstMsg::STEP_SETUP && playback)
        OnPlaybackSetupResponse(msg);
    else if (step->m_nStep == RtstMsg::STEP_PLAY && live)
        OnRealPlayResponse(msg);
    else if (step->m_nStep == RtstMsg::STEP_PLAY && playback)
        OnPlaybackPlayResponse(msg);
}

int TransitModule::ReadForwardedStream(RWSDKMessage* request, CRTSPClientCommMdl& rtsp, const RtstMsg& step)
{
    auto* open = request->Payload<OpenVideoExMsgEx>();
    int rtpPort = 0;
    int rtcpPort = 0;
    std::string ssrc;
    std::string source;
    if (!open || ParseServerPortSsrc(step.m_strTransport.c_str(), &rtpPort, &rtcpPort, &ssrc, &source) != 0)
        return RWSDK_RET_PARSE_TRANSPORT_FAILED;
    if (source.empty())
        source = rtsp.GetServerHost(rtsp.GetConnectedIndex());
    snprintf(open->m_szSsrc, sizeof open->m_szSsrc, "%s", ssrc.c_str());
    snprintf(open->m_szSourceHost, sizeof open->m_szSourceHost, "%s", source.c_str());
    open->m_nSourcePort = rtpPort;
    return 0;
}

}  // namespace RWSdk
