// Playback and download through media transit: start by file or by time,
// stop, pause, resume, speed, seek and the end-of-stream notice.
#include <cstdio>
#include <string>
#include <type_traits>

#include "Module/CMSTextHelpers.h"
#include "Module/CRTPCommUnit.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/RtstMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"

namespace RWSdk {

// ---- playback and download ------------------------------------------------

wbl::DRefPtr<PlaybackSession> TransitModule::GetPbSession(int sessionId)
{
    wbl::DMutexGuard guard(m_pbMutex);
    auto it = m_pbSessions.find(sessionId);
    return it == m_pbSessions.end() ? wbl::DRefPtr<PlaybackSession>() : it->second;
}

int TransitModule::DelPbSession(int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* module = GetRtspMdl(rtspMdlId);
    if (module && module->IsOneConnPerStream())
        DelRtspMdl(rtspMdlId);
    wbl::DMutexGuard guard(m_pbMutex);
    return m_pbSessions.erase(sessionId) ? 0 : -1;
}

void TransitModule::CloseCmsPlayback(int sessionForCms)
{
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || sessionForCms == 0)
        return;
    wbl::DRefPtr<RWSDKMessage> stop(new RWSDKMessage(RWSDK_CMD_STOP_PLAYBACK_EX));
    if (auto* p = stop->Payload<StopPlaybackExMsg>()) {
        p->m_nCmsSession = sessionForCms;
        PostMsg(nullptr, stop.get(), cms, true);
    }
}

namespace {
// The start requests whose server sends the stream to the caller's destination.
template <class Start>
constexpr bool kRedirects =
    std::is_same<Start, StartPbByFileExMsgEx>::value || std::is_same<Start, StartPbByTimeExMsgEx>::value;

// Writes what the SETUP answer said of the stream into an Ex start request.
template <class Start>
bool FillStreamAnswer(RWSDKMessage* request, const std::string& ssrc, int serverPort,
                      const std::string& source)
{
    auto* start = request->Payload<Start>();
    if (!start)
        return false;
    snprintf(start->m_szSsrc, sizeof start->m_szSsrc, "%s", ssrc.c_str());
    start->m_nServerRtpPort = serverPort;
    snprintf(start->m_szSourceAddr, sizeof start->m_szSourceAddr, "%s", source.c_str());
    return true;
}
}  // namespace

template <class Start>
int TransitModule::HandleStartPlayback(RWSDKMessage* msg, bool byTime, bool ex)
{
    auto* start = msg->Payload<Start>();
    if (!start)
        return -1;
    if ((ex || !start->m_nDirectId) && GetHost()) {
        const bool force = !ex && byTime && reinterpret_cast<StartPbByTimeMsg*>(start)->m_bPlaybackRight;
        const int right = start->m_nPlayType == RWSDK_PLAY_PLAYBACK || force ? 2 : 4;
        const bool online = ex && byTime ? start->m_nSource != 3 : start->m_nSource == 2;
        int check = GetHost()->GetChannelInfo(start->m_szCameraId, right, online);
        if (check != 0)
            return check;
    }
    // The server sends a redirected stream as a download.
    if (ex)
        start->m_nPlayType = RWSDK_PLAY_DOWNLOAD;
    const int seq = start->m_nSequence;
    wbl::DRefPtr<PlaybackSession> session(new PlaybackSession(seq));
    session->SetListener(this);
    session->SetDataCallback(start->m_pDataCallback, start->m_pUserData);
    session->m_cameraId = start->m_szCameraId;
    session->m_mediaStep = MediaSession::MEDIA_STEP_REQTOCMS;
    session->m_byTime = byTime ? 1 : 0;
    session->m_playMode = start->m_nPlayType;
    if (!byTime || start->m_nSource == 3) {
        session->m_rangeStart = static_cast<uint64_t>(start->m_nBeginTime);
        session->m_rangeEnd = static_cast<uint64_t>(start->m_nEndTime);
    }
    session->SetDirect(ex || start->m_nImmediate != RTP_TRANSPORT_UDP);
    session->m_reverse = !ex && start->m_bReverse != 0;
    {
        wbl::DMutexGuard guard(m_pbMutex);
        m_pbSessions[seq] = session;
    }
    start->m_nSessionId = seq;
    RWSDK_LOG(RWSDK_LOG_INFO,
              byTime ? "[WSDK] TransitModule::HandleStartPlaybackByTime: sessionId[%d],cameraId[%s]"
                     : "[WSDK] TransitModule::HandleStartPlaybackByFile: sessionId[%d],cameraId[%s]",
              seq, start->m_szCameraId);
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0) {
        DelPbSession(0, seq);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

template <class Start>
void TransitModule::OnStartPlaybackResponse(RWSDKMessage* msg)
{
    auto* start = msg->Payload<Start>();
    if (!start)
        return;
    const int seq = start->m_nSequence;
    const int result = start->m_nResult;
    wbl::DRefPtr<PlaybackSession> session = GetPbSession(seq);
    if (!session || session->GetState() == MediaSession::STATE_STOPPED) {
        if (result == 0) {
            CloseCmsPlayback(start->m_nCmsSession);
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::OnStartPlaybackResonse StopPlayback: sequence[%d],sessionForCMS[%d]",
                seq, start->m_nCmsSession);
        }
        if (session) {
            DelPbSession(session->m_rtspMdlId, seq);
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::OnStartPlaybackResonse DelPbSession: sequence[%d], RtspMdlID[%d]", seq,
                session->m_rtspMdlId);
        } else {
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::OnStartPlaybackResonse DelPbSession Session is NULL: sequence[%d]",
                seq);
        }
        ReturnMsg(msg, RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    if (result != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnStartPlaybackResonse failed : sequence[%d], step[%d], retVal[%d]",
                  seq, session->m_mediaStep, result);
        DelPbSession(session->m_rtspMdlId, seq);
        ReturnMsg(msg, result);
        return;
    }
    if (session->m_mediaStep > MediaSession::MEDIA_STEP_REQTOCMS) {
        CloseCmsPlayback(start->m_nCmsSession);
        DelPbSession(session->m_rtspMdlId, seq);
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "[WSDK] TransitModule::OnStartPlaybackResonse m_mediaStep > MEDIA_STEP_REQTOCMS : "
                  "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
                  seq, start->m_nCmsSession, session->m_rtspMdlId);
        ReturnMsg(msg, 0);
        return;
    }
    session->m_sessionForCMS = start->m_nCmsSession;
    // The redirected forms have no way to skip the check.
    if ((kRedirects<Start> || start->m_nDirectId != 1) && !OrganisationKnows(start->m_szCameraId, false)) {
        CloseSession(session.get());
        ReturnMsg(msg, RWSDK_RET_UNKNOW_DEVICE);
        return;
    }
    ServerAddrs addrs = ServerAddrs::Parse(start->m_strUrl);
    // A redirected stream goes to the caller's destination: this end needs
    // only the RTSP connection.
    const int transport = kRedirects<Start> ? static_cast<int>(RTP_TRANSPORT_INTERLEAVED)
                                            : StreamTransport(start->m_nImmediate);
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp = StartStreamRtsp(*session, addrs, transport, false, "pbRtspMdl");
    int localPort = 0;
    int last = 0;
    if (PrepareReceiver(*session, *rtsp, addrs.ipv6, &localPort, &last) != 0) {
        CloseCmsPlayback(start->m_nCmsSession);
        DelPbSession(session->m_rtspMdlId, seq);
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "TransitModule::OnStartPlaybackResonse rtp listen failed : "
                  "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]",
                  seq, start->m_nCmsSession, session->m_rtspMdlId, last);
        ReturnMsg(msg, RWSDK_RET_RTP_LISTEN_FAILED);
        return;
    }
    session->m_rtspUrl = start->m_strUrl;
    session->m_token = static_cast<uint32_t>(start->m_nToken);
    session->m_trackId = start->m_strUrlSuffix;
    session->m_mediaStep = MediaSession::MEDIA_STEP_RTSP;
    if constexpr (kRedirects<Start>)
        session->m_redirect = start->m_bRedirect != 0;
    wbl::DRefPtr<RWSDKMessage> step = PlaybackStep(*session, RtstMsg::STEP_SETUP);
    auto* p = step->Payload<RtstMsg>();
    p->m_nLocalRtpPort = localPort;
    if constexpr (kRedirects<Start>) {
        if (session->m_redirect) {
            p->m_strDestAddr = start->m_strDestAddr;
            p->m_nDestPort = static_cast<uint16_t>(start->m_nDestPort);
        }
    }
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] TransitModule::OnStartPlaybackResonse sendMsg to RtspMdl : "
              "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
              seq, start->m_nCmsSession, session->m_rtspMdlId);
    SendStep(msg, step.get(), rtsp.get(), *session);
}

wbl::DRefPtr<RWSDKMessage> TransitModule::PlaybackStep(PlaybackSession& session, int stepNo)
{
    wbl::DRefPtr<RWSDKMessage> step = NewStep(session, stepNo);
    auto* p = step->Payload<RtstMsg>();
    p->m_nPlayMode = session.m_playMode;
    p->m_nPlaySetting = session.m_byTime;
    p->m_nStart = session.m_rangeStart;
    p->m_nEnd = session.m_rangeEnd;
    p->m_bReverse = session.m_reverse ? 1 : 0;
    if (session.m_redirect) {
        p->m_bExtended = 1;
        p->m_strUrlSuffix = session.m_trackId;
    }
    return step;
}

bool TransitModule::TakePlaybackStart(RWSDKMessage* stepMsg, wbl::DRefPtr<RWSDKMessage>& request,
                                      wbl::DRefPtr<PlaybackSession>& session, CRTSPClientCommMdl** rtsp)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackSetupResponse PopWaitingMsg not found: mediaSessId[%d], "
                  "sequence[%d]",
                  step->m_nSessionId, step->m_nSequence);
        return false;
    }
    session = GetPbSession(request->GetPayload()->m_nSequence);
    if (!session) {
        RWSDK_LOG(
            RWSDK_LOG_INFO,
            "[WSDK] TransitModule::OnPlaybackSetupResponse pbSession is NULL: mediaSessId[%d], sequence[%d]",
            step->m_nSessionId, step->m_nSequence);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return false;
    }
    *rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!*rtsp) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackSetupResponse rtsp not Find: sequence[%d], RtspMdlId[%d]",
                  step->m_nSequence, session->m_rtspMdlId);
        CloseSession(session.get());
        ReturnMsg(request.get(), RWSDK_RET_RTSPMDL_NOT_FIND);
        return false;
    }
    if (step->m_nResult != 0) {
        CloseSession(session.get());
        ReturnMsg(request.get(), step->m_nResult);
        return false;
    }
    session->m_rtspSession = step->m_strSession.substr(0, step->m_strSession.find(';'));
    session->m_mediaStep = MediaSession::MEDIA_STEP_SETUP;
    return true;
}

void TransitModule::OnPlaybackSetupResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    wbl::DRefPtr<PlaybackSession> session;
    CRTSPClientCommMdl* rtsp = nullptr;
    if (!TakePlaybackStart(stepMsg, request, session, &rtsp))
        return;
    const int result = step->m_bExtended ? ReadRedirectedStream(request.get(), *rtsp, *step)
                                         : ReceivePlayback(*session, *rtsp);
    if (result != 0) {
        CloseSession(session.get());
        ReturnMsg(request.get(), result);
        return;
    }
    if (session->GetState() != MediaSession::STATE_PAUSED)
        RWSDK_LOG(
            RWSDK_LOG_INFO,
            "[WSDK] TransitModule::OnPlaybackSetupResponse Send Rtsp play: sequence[%d], RtspMdlId[%d], "
            "RtspSessionId[%s]",
            step->m_nSequence, session->m_rtspMdlId, session->m_rtspSession.c_str());
    PlayAfterSetup(request.get(), stepMsg, *session, rtsp);
}

int TransitModule::ReceivePlayback(PlaybackSession& session, CRTSPClientCommMdl& rtsp)
{
    CRTPCommUnit* unit = session.GetRtpUnit();
    if (rtsp.GetTransport() == RTP_TRANSPORT_UDP) {
        // Media is taken only from the server the exchange named.
        std::string host = rtsp.GetServerHost(rtsp.GetConnectedIndex());
        unit->GetRtpSession()->SetExpectedPeer(host.c_str(), 0);
        if (RegisterRtp(unit) < 0)
            return RWSDK_RET_RTP_CONNECT_FAILED;
    }
    return 0;
}

int TransitModule::ReadRedirectedStream(RWSDKMessage* request, CRTSPClientCommMdl& rtsp, RtstMsg& step)
{
    int rtpPort = 0;
    int rtcpPort = 0;
    std::string ssrc;
    std::string source;
    if (ParseServerPortSsrc(step.m_strTransport.c_str(), &rtpPort, &rtcpPort, &ssrc, &source) != 0)
        return RWSDK_RET_PARSE_TRANSPORT_FAILED;
    // The stream goes to the caller's destination: nothing to receive here.
    if (source.empty())
        source = rtsp.GetServerHost(rtsp.GetConnectedIndex());
    if (!FillStreamAnswer<StartPbByFileExMsgEx>(request, ssrc, rtpPort, source))
        FillStreamAnswer<StartPbByTimeExMsgEx>(request, ssrc, rtpPort, source);
    auto* byTime = request->Payload<StartPbByTimeExMsgEx>();
    step.m_fSpeed = byTime ? byTime->m_fValue : 1.0f;
    return 0;
}

void TransitModule::OnPlaybackPlayResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackPlayResponse PopWaitingMsg not found: mediaSessId[%d], "
                  "sequence[%d]",
                  step->m_nSessionId, step->m_nSequence);
        return;
    }
    wbl::DRefPtr<PlaybackSession> session = GetPbSession(request->GetPayload()->m_nSequence);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackPlayResponse pRealSession is NULL: mediaSessId[%d], "
                  "sequence[%d]",
                  step->m_nSessionId, step->m_nSequence);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    if (step->m_nResult != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackPlayResponse failed: sequence[%d], retVal[%d]",
                  step->m_nSequence, step->m_nResult);
        CloseSession(session.get());
        ReturnMsg(request.get(), step->m_nResult);
        return;
    }
    session->m_mediaStep = MediaSession::MEDIA_STEP_PLAY;
    if (!step->m_bExtended)
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackPlayResponse success: mediaSessId[%d], sequence[%d]",
                  step->m_nSessionId, step->m_nSequence);
    ReturnMsg(request.get(), 0);
}

void TransitModule::OnPlaybackPauseResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<PlaybackSession> session = GetPbSession(step->m_nSessionId);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnPlaybackPauseResponse pPlaybackSession is NULL: sessionId[%d]",
                  step->m_nSessionId);
        return;
    }
    session->SetState(MediaSession::STATE_PAUSED);
    if (!step->m_nPauseResumeMark)
        return;
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        RWSDK_LOG(
            RWSDK_LOG_INFO,
            "[WSDK] TransitModule::OnPlaybackPauseResponse RtspMdl not found: sessionId[%d], RtspMdl[%d]",
            step->m_nSessionId, session->m_rtspMdlId);
        return;
    }
    wbl::DRefPtr<RWSDKMessage> play = PlaybackStep(*session, RtstMsg::STEP_PLAY);
    auto* p = play->Payload<RtstMsg>();
    p->m_fSpeed = step->m_fSpeed;
    p->m_nStart = 0;
    p->m_nEnd = 0;
    session->SetState(MediaSession::STATE_RUNNING);
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] TransitModule::OnPlaybackPauseResponse Send Rstp play: sessionId[%d], RtspMdl[%d]",
              step->m_nSessionId, session->m_rtspMdlId);
    PostMsg(this, play.get(), rtsp, true);
}

int TransitModule::HandleStopPlayback(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopPlaybackExMsg>();
    const int sessionId = stop ? stop->m_nSessionId : 0;
    wbl::DRefPtr<PlaybackSession> session = GetPbSession(sessionId);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "[WSDK] TransitModule::HandleStopPlayback pRealSession is NULL: sessionId[%d]", sessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    stop->m_nCmsSession = session->m_sessionForCMS;
    CloseSession(session.get());
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::HandleStopPlayback: sessionId[%d],sessionForCMS[%d]",
              sessionId, session->m_sessionForCMS);
    ReturnMsg(msg, 0);
    return 0;
}

int TransitModule::HandlePlaybackControl(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg->GetPayload();
    int sessionId = 0;
    int playType = 0;
    float speed = 1.0f;
    if (auto* p = msg->Payload<PausePlaybackMsg>())
        sessionId = p->m_nSessionId, playType = p->m_nPlayType;
    else if (auto* r = msg->Payload<ResumePlaybackMsg>())
        sessionId = r->m_nSessionId, playType = r->m_nPlayType, speed = r->m_fSpeed;
    else if (auto* v = msg->Payload<SetSpeedPlaybackMsg>())
        sessionId = v->m_nSessionId, playType = v->m_nPlayType, speed = v->m_fSpeed;
    else if (auto* k = msg->Payload<SeekPlaybackMsg>())
        sessionId = k->m_nSessionId;
    else
        return -1;
    wbl::DRefPtr<PlaybackSession> session = GetPbSession(sessionId);
    const int type = payload->m_nTypeId;
    if (!session ||
        (type == RWSDK_CMD_PAUSE_PLAYBACK && session->m_mediaStep != MediaSession::MEDIA_STEP_PLAY)) {
        if (type == RWSDK_CMD_PAUSE_PLAYBACK)
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::HandlePausePlayback pbSession is NULL: sessionId[%d], mediaStep[%d]",
                sessionId, session ? session->m_mediaStep : -1);
        else if (type == RWSDK_CMD_RESUME_PLAYBACK)
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::HandleResumePlayback pbSession is NULL: sessionId[%d]",
                      sessionId);
        else if (type == RWSDK_CMD_SET_SPEED_PLAYBACK)
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::HandleSetSpeedPlayback pPlaybackSession is NULL: sessionId[%d]",
                      sessionId);
        else
            RWSDK_LOG(RWSDK_LOG_ERROR,
                      "[WSDK] TransitModule::HandleSeekPlayback pRealSession is NULL: sessionId[%d]",
                      sessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        const int module = session->m_rtspMdlId;
        if (type == RWSDK_CMD_PAUSE_PLAYBACK)
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::HandlePausePlayback RtspMdl not found: MdlId[%d], sessionId is %d",
                module, sessionId);
        else if (type == RWSDK_CMD_RESUME_PLAYBACK)
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::HandleResumePlayback RtspMdl not found: MdlId[%d]", module);
        else if (type == RWSDK_CMD_SET_SPEED_PLAYBACK)
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::HandleSetSpeedPlayback RtspMdl not found: MdlId[%d]", module);
        else
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::HandleSeekPlayback RtspMdl not found: sessionId[%d], RtspMdl[%d]",
                sessionId, module);
        return RWSDK_RET_RTSPMDL_NOT_FIND;
    }
    wbl::DRefPtr<RWSDKMessage> step;
    if (type == RWSDK_CMD_SEEK_PLAYBACK) {
        auto* k = msg->Payload<SeekPlaybackMsg>();
        step = PlaybackStep(*session, RtstMsg::STEP_PLAY_RANGE);
        step->Payload<RtstMsg>()->m_nStart = static_cast<uint64_t>(k->m_nSeekBegin);
        step->Payload<RtstMsg>()->m_nEnd = static_cast<uint64_t>(k->m_nSeekEnd);
    } else if (type == RWSDK_CMD_PAUSE_PLAYBACK) {
        step = PlaybackStep(*session, RtstMsg::STEP_PAUSE);
        session->SetState(MediaSession::STATE_PAUSED);
    } else if (type == RWSDK_CMD_RESUME_PLAYBACK ||
               (type == RWSDK_CMD_SET_SPEED_PLAYBACK && session->GetState() != MediaSession::STATE_RUNNING)) {
        step = PlaybackStep(*session, RtstMsg::STEP_PLAY);
        step->Payload<RtstMsg>()->m_fSpeed = speed;
        step->Payload<RtstMsg>()->m_nStart = 0;
        step->Payload<RtstMsg>()->m_nEnd = 0;
        session->SetState(MediaSession::STATE_RUNNING);
    } else {
        // A speed change while playing: PAUSE, whose answer sends the PLAY.
        step = PlaybackStep(*session, RtstMsg::STEP_PAUSE);
        step->Payload<RtstMsg>()->m_fSpeed = speed;
        step->Payload<RtstMsg>()->m_nPauseResumeMark = 1;
        session->SetState(MediaSession::STATE_PAUSED);
    }
    if (playType == RWSDK_PLAY_DOWNLOAD)
        step->Payload<RtstMsg>()->m_nPlayMode = RWSDK_PLAY_DOWNLOAD;
    if (type == RWSDK_CMD_PAUSE_PLAYBACK)
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::HandlePausePlayback Send Rtsp pause: MdlId[%d] SessionId[%d] "
                  "RtspSession[%s]",
                  session->m_rtspMdlId, sessionId, session->m_rtspSession.c_str());
    else if (type == RWSDK_CMD_RESUME_PLAYBACK)
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::HandleResumePlayback Send Rtsp play: MdlId[%d] SessionId[%d] "
                  "RtspSession[%s]",
                  session->m_rtspMdlId, sessionId, session->m_rtspSession.c_str());
    PostMsg(this, step.get(), rtsp, true);
    ReturnMsg(msg, 0);
    return 0;
}

int TransitModule::HandelOptionPlayback(RWSDKMessage* msg)
{
    auto* option = msg->Payload<OptionPlaybackMsg>();
    if (!option)
        return -1;
    const int sessionId = option->m_nSessionId;
    wbl::DRefPtr<PlaybackSession> session = GetPbSession(sessionId);
    if (!session || session->m_mediaStep != MediaSession::MEDIA_STEP_PLAY) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "TransitModule::HandlePausePlayback pbSession is NULL: sessionId[%d], mediaStep[%d]",
                  sessionId, session ? session->m_mediaStep : -1);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::HandlePausePlayback RtspMdl not found: MdlId[%d]",
                  session->m_rtspMdlId);
        return RWSDK_RET_RTSPMDL_NOT_FIND;
    }
    wbl::DRefPtr<RWSDKMessage> step = PlaybackStep(*session, RtstMsg::STEP_OPTIONS);
    const int stepSeq = step->GetPayload()->m_nSequence;
    PushWaitingMsg(stepSeq, msg);
    if (PostMsg(this, step.get(), rtsp, true) != 0) {
        wbl::DRefPtr<RWSDKMessage> waiting;
        PopWaitingMsg(stepSeq, waiting);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

void TransitModule::OnOptionPresponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "TransitModule::OnOptionPresponse PopWaitingMsg not found: mediaSessId[%d], sequence[%d]",
                  step->m_nSessionId, step->m_nSequence);
        return;
    }
    if (step->m_nResult != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::OnOptionPresponse failed: sequence[%d], retVal[%d]",
                  step->m_nSequence, step->m_nResult);
        ReturnMsg(request.get(), step->m_nResult);
        return;
    }
    if (auto* option = request->Payload<OptionPlaybackMsg>())
        snprintf(option->m_szRange, sizeof option->m_szRange, "%s", step->m_strRange.c_str());
    ReturnMsg(request.get(), 0);
}

void TransitModule::NotifyPlaybackOver(RWSDKMessage* msg)
{
    auto* over = msg->Payload<DataOverMsg>();
    const int moduleId = over->m_nSequence;  // the RTSP module's id
    wbl::DRefPtr<PlaybackSession> found;
    {
        wbl::DMutexGuard guard(m_pbMutex);
        for (auto& s : m_pbSessions) {
            if (s.second->m_rtspMdlId == moduleId) {
                found = s.second;
                break;
            }
        }
    }
    if (!found)
        return;
    over->m_nSessionId = found->GetSessionId();
    // The play mode the session was opened with: a series goes on in it with its next file.
    over->m_nPlayType = found->m_playMode;
    PushCallback(msg);
}

template int TransitModule::HandleStartPlayback<StartPbByFileExMsg>(RWSDKMessage*, bool, bool);
template int TransitModule::HandleStartPlayback<StartPbByTimeExMsg>(RWSDKMessage*, bool, bool);
template int TransitModule::HandleStartPlayback<StartPbByFileExMsgEx>(RWSDKMessage*, bool, bool);
template int TransitModule::HandleStartPlayback<StartPbByTimeExMsgEx>(RWSDKMessage*, bool, bool);
template void TransitModule::OnStartPlaybackResponse<StartPbByFileExMsg>(RWSDKMessage*);
template void TransitModule::OnStartPlaybackResponse<StartPbByTimeExMsg>(RWSDKMessage*);
template void TransitModule::OnStartPlaybackResponse<StartPbByFileExMsgEx>(RWSDKMessage*);
template void TransitModule::OnStartPlaybackResponse<StartPbByTimeExMsgEx>(RWSDKMessage*);

}  // namespace RWSdk
