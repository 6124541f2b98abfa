// Media transit: live video through the media gateway, which answers the
// first SETUP with the stream's real address.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "Module/IMediaGatewayAddrs.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/RtstMsg.h"

namespace RWSdk {

wbl::DRefPtr<RealSession> TransitModule::NewGatewaySession(OpenVideoExMsg& open)
{
    open.m_szCameraId[sizeof open.m_szCameraId - 1] = '\0';
    const int seq = open.m_nSequence;
    wbl::DRefPtr<RealSession> session(new RealSession(seq));
    session->SetListener(this);
    session->SetDataCallback(open.m_pDataCallback, open.m_pUserData);
    session->m_cameraId = open.m_szCameraId;
    session->SetRealMode(open.m_nStreamType);
    session->SetDirect(open.m_nTransportType != RTP_TRANSPORT_UDP);
    session->m_mediaStep = MediaSession::MEDIA_STEP_REQTOCMS;
    AddRealSession(session.get());
    open.m_nSessionId = seq;
    return session;
}

bool TransitModule::OnClosingRtspResponse(int moduleId)
{
    ClosingRtsp closing;
    {
        wbl::DMutexGuard guard(m_rtspMutex);
        auto it = m_closingRtsp.find(moduleId);
        if (it == m_closingRtsp.end())
            return false;
        closing = it->second;
        m_closingRtsp.erase(it);
    }
    if (CRTSPClientCommMdl* rtsp = GetRtspMdl(moduleId))
        rtsp->UnlinkTcpSession();
    DelRtspMdl(moduleId);
    return true;
}

void TransitModule::SweepClosingRtsp()
{
    // A gateway that never answers its TEARDOWN keeps no module for long.
    const auto limit = std::chrono::steady_clock::now() - std::chrono::seconds(kClosingRtspSeconds);
    std::vector<int> stale;
    {
        wbl::DMutexGuard guard(m_rtspMutex);
        for (auto& c : m_closingRtsp)
            if (c.second.since < limit)
                stale.push_back(c.first);
    }
    for (int id : stale)
        OnClosingRtspResponse(id);
}

int TransitModule::HandleOpenVideoExMgw(RWSDKMessage* msg)
{
    SweepClosingRtsp();
    auto* open = msg->Payload<OpenVideoExMgw>();
    if (!open)
        return RWSDK_RET_MSG_EMPTY;
    // The gateway open has no way to skip the check.
    if (GetHost()) {
        int check = GetHost()->GetChannelInfo(open->m_szCameraId, 1, true);
        if (check != 0)
            return check;
    }
    wbl::DRefPtr<RealSession> session = NewGatewaySession(*open);
    IMediaGatewayAddrs* addrs = GatewayAddrs();
    const std::string host = addrs ? addrs->GetGatewayHost().substr(0, 45) : "";
    if (host.empty()) {
        DelRealSession(0, session->GetSessionId());
        return RWSDK_RET_NO_FOUND_MGW;
    }
    char url[1024];
    snprintf(url, sizeof url, "rtsp://%s:%d/kva/monitor/param?cameraid=%s&substream=%d", host.c_str(),
             addrs->GetGatewayPort(), GatewayCameraId(open->m_szCameraId).c_str(), open->m_nStreamType);
    open->m_strUrl = url;
    const uint32_t token = open->m_nToken == -1 ? 0u : static_cast<uint32_t>(open->m_nToken);
    StartRealRtsp(msg, *session, open->m_strUrl, token, RtstMsg::STEP_SETUP_TRACK);
    return 0;
}

void TransitModule::StartRealRtsp(RWSDKMessage* msg, RealSession& session, const std::string& url,
                                  uint32_t token, int stepNo)
{
    auto* open = msg->Payload<OpenVideoExMsg>();
    const int seq = session.GetSessionId();
    ServerAddrs addrs = ServerAddrs::Parse(url);
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp =
        StartStreamRtsp(session, addrs, StreamTransport(open->m_nTransportType), false, "realRtspMdl");
    int localPort = 0;
    int last = 0;
    if (PrepareReceiver(session, *rtsp, addrs.ipv6, &localPort, &last) != 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "TransitModule::OnOpenVideoResponse rtp listen failed : "
                  "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]",
                  seq, session.m_sessionForCMS, session.m_rtspMdlId, last);
        DelRealSession(session.m_rtspMdlId, seq);
        ReturnMsg(msg, RWSDK_RET_RTP_LISTEN_FAILED);
        return;
    }
    session.m_rtspUrl = url;
    session.m_token = token;
    session.m_mediaStep = MediaSession::MEDIA_STEP_RTSP;
    wbl::DRefPtr<RWSDKMessage> step = NewStep(session, stepNo);
    step->Payload<RtstMsg>()->m_nLocalRtpPort = localPort;
    RWSDK_LOG(RWSDK_LOG_INFO,
              "TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : "
              "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
              seq, session.m_sessionForCMS, session.m_rtspMdlId);
    SendStep(msg, step.get(), rtsp.get(), session);
}

void TransitModule::OnOpenVideoReDirectResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::OnRealPlayResponse PopWaitingMsg not found: sequence[%d]",
                  step->m_nSequence);
        return;
    }
    auto* open = request->Payload<OpenVideoExMsg>();
    const int seq = open->m_nSequence;
    SweepClosingRtsp();
    if (wbl::DRefPtr<RealSession> old = GetRealSession(seq)) {
        CRTSPClientCommMdl* rtsp = GetRtspMdl(old->m_rtspMdlId);
        bool tearingDown = false;
        if (rtsp) {
            wbl::DRefPtr<RWSDKMessage> down = NewStep(*old, RtstMsg::STEP_TEARDOWN);
            down->Payload<RtstMsg>()->m_strSession =
                step->m_strSession.substr(0, step->m_strSession.find(';'));
            old->SetState(MediaSession::STATE_STOPPED);
            // A request, so that the module sends it; the module goes once the
            // gateway answered (OnClosingRtspResponse), not before.
            if (PostMsg(this, down.get(), rtsp, true) == 0) {
                wbl::DMutexGuard guard(m_rtspMutex);
                m_closingRtsp[old->m_rtspMdlId] = ClosingRtsp{old, std::chrono::steady_clock::now()};
                tearingDown = true;
            }
        }
        if (tearingDown) {
            wbl::DMutexGuard guard(m_realMutex);
            m_realSessions.erase(seq);
        } else {
            DelRealSession(old->m_rtspMdlId, seq);
        }
    }
    // The redirected stream gets a session of its own under the same id.
    wbl::DRefPtr<RealSession> session = NewGatewaySession(*open);
    session->m_redirected = true;
    if (step->m_nResult != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "TransitModule::OnOpenVideoResponse failed : sequence[%d], step[%d], retVal[%d]", seq, 1,
                  step->m_nResult);
        DelRealSession(0, seq);
        ReturnMsg(request.get(), step->m_nResult);
        return;
    }
    if (!OrganisationKnows(open->m_szCameraId, false)) {
        CloseSession(session.get());
        ReturnMsg(request.get(), RWSDK_RET_UNKNOW_DEVICE);
        return;
    }
    open->m_strUrl = step->m_strUrl;
    StartRealRtsp(request.get(), *session, step->m_strUrl, step->m_nToken, RtstMsg::STEP_SETUP);
}

}  // namespace RWSdk
