// Media transit: talk with a device, its audio in and ours out.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "Module/CRTPCommUnit.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPSessStdTcp.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/RtstMsg.h"
#include "Src/msg/TalkMsg.h"

namespace RWSdk {

// Carries a talk from the start request to its end, over one table of sessions guarded by
// m_talkMutex. The request goes to the CMS module first; its answer opens the RTSP side, and the
// answers to SETUP and PLAY then move the talk on. Between these steps the caller's message waits
// and is found again by the step's sequence number. m_mediaStep records how far a talk has come,
// and our audio goes only to talks that reached MEDIA_STEP_PLAY. Handlers take a counted reference
// under the lock and work on it afterwards, so a session stays usable even when it leaves the
// table meanwhile.
wbl::DRefPtr<TalkSession> TransitModule::GetTalkSession(int sessionId)
{
    wbl::DMutexGuard guard(m_talkMutex);
    auto it = m_talkSessions.find(sessionId);
    return it == m_talkSessions.end() ? wbl::DRefPtr<TalkSession>() : it->second;
}

// Removes a talk, and its RTSP module too if that module serves a single stream; a connection
// shared between streams stays open. The module is handled before the lookup, so this also happens
// when the session id is unknown and -1 comes back. HandleStartTalk passes 0 as module id because
// no module has been created at that point.
int TransitModule::DelTalkSession(int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* module = GetRtspMdl(rtspMdlId);
    if (module && module->IsOneConnPerStream())
        DelRtspMdl(rtspMdlId);
    // Keeps the session alive past the erase, until StopRelay has run on it.
    wbl::DRefPtr<TalkSession> gone;
    {
        wbl::DMutexGuard guard(m_talkMutex);
        auto it = m_talkSessions.find(sessionId);
        if (it == m_talkSessions.end())
            return -1;
        gone = it->second;
        m_talkSessions.erase(it);
    }
    // Outside the map's lock: the relay thread may be waiting for it.
    gone->StopRelay();
    return 0;
}

int TransitModule::SetTalkSessionState(int sessionId, int state)
{
    wbl::DRefPtr<TalkSession> session = GetTalkSession(sessionId);
    if (!session)
        return -1;
    session->SetState(state);
    return 0;
}

// Hands one buffer of our audio to the playing talks. Null or empty input is no error and returns
// 0, and so does a table in which no talk is playing.
int TransitModule::SendAudioData(const unsigned char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    // Held for the whole loop, sends included, so no talk can be removed or replaced while its
    // unit is in use.
    wbl::DMutexGuard guard(m_talkMutex);
    for (auto& s : m_talkSessions) {
        TalkSession& session = *s.second;
        // A talk still waiting for the CMS, SETUP or PLAY cannot take audio yet and is passed over
        // without an error.
        if (session.m_mediaStep != MediaSession::MEDIA_STEP_PLAY)
            continue;
        CRTSPClientCommMdl* rtsp = GetRtspMdl(session.m_rtspMdlId);
        if (!rtsp || !rtsp->IsConnected()) {
            RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] rtsp[%d] is null or unconnect", session.m_rtspMdlId);
            return -1;
        }
        SendOnUnit(session.GetRtpUnit(), data, length);
    }
    return 0;
}

// Accepts a null unit and a unit without an RTP session, both with -1, so SendAudioData can pass
// on GetRtpUnit unchecked.
int TransitModule::SendOnUnit(CRTPCommUnit* unit, const void* data, int length)
{
    CRTPSession* rtp = unit ? unit->GetRtpSession() : nullptr;
    if (!rtp)
        return -1;
    // An interleaved session writes through the RTSP connection; the UDP
    // sending path would find no socket of its own.
    if (unit->GetTransport() == RTP_TRANSPORT_INTERLEAVED)
        return static_cast<CRTPSessStdTcp*>(rtp)->SendPayload(data, length);
    return rtp->SendFrame(data, length);
}

// Releases a talk that the CMS has granted but that cannot be used here. sessionForCms is the
// number the CMS gave, not our session id. Without a host or a CMS module nothing is sent, and a
// null channel id is sent as an empty one.
void TransitModule::StopTalkAtCms(const char* channelId, int talkType, int sessionForCms)
{
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms)
        return;
    wbl::DRefPtr<RWSDKMessage> stop(new RWSDKMessage(RWSDK_CMD_STOP_TALK_EX));
    auto* p = stop->Payload<StopTalkExMsg>();
    if (!p)
        return;
    snprintf(p->m_szId, sizeof p->m_szId, "%s", channelId ? channelId : "");
    p->m_nTalkType = talkType;
    p->m_nSessionId = sessionForCms;
    PostMsg(nullptr, stop.get(), cms, true);
}

// Registers a session under the request's sequence number, which thereby becomes the session id,
// and passes the request to the CMS. A return of 0 means only that the request is on its way; the
// outcome comes through OnStartTalkResponse. The session has to be in the table before the message
// is posted, because that answer looks it up by the same number.
int TransitModule::HandleStartTalk(RWSDKMessage* msg)
{
    auto* start = msg->Payload<StartTalkExMsg>();
    if (!start)
        return RWSDK_RET_MSG_EMPTY;
    const int seq = start->m_nSequence;
    wbl::DRefPtr<TalkSession> session(new TalkSession(seq));
    session->SetListener(this);
    session->SetDataCallback(start->m_pDataCallback, start->m_pUserData);
    // The id is read as a C string from here on, so it must end inside its array even if the
    // sender filled every byte.
    start->m_szId[sizeof start->m_szId - 1] = '\0';
    session->m_cameraId = start->m_szId;
    session->m_audioType = start->m_nAudioType;
    // A broadcast is kept as a device talk with a relay started on it. HandleStopTalk and the
    // notice of a stop by the server therefore report RWSDK_TALK_DEVICE for it.
    const bool relay = start->m_nTalkType == RWSDK_TALK_BROADCAST;
    session->m_talkType = relay ? RWSDK_TALK_DEVICE : start->m_nTalkType;
    session->m_bitsPerSample = start->m_nAudioBits;
    session->m_samplesPerSecond = start->m_nSampleRate;
    session->m_mediaStep = MediaSession::MEDIA_STEP_REQTOCMS;
    if (relay)
        session->StartRelay(this, start->m_bBroadcastOpt1 != 0, start->m_bBroadcastOpt2 != 0);
    wbl::DRefPtr<TalkSession> replaced;
    {
        wbl::DMutexGuard guard(m_talkMutex);
        // A new number creates an empty slot, and replaced stays null. For a number already in use
        // the new session takes the slot, and the old one has its relay stopped after the lock is
        // released.
        wbl::DRefPtr<TalkSession>& slot = m_talkSessions[seq];
        replaced = slot;
        slot = session;
    }
    if (replaced)
        replaced->StopRelay();
    start->m_nSessionId = seq;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] RWSDKTalk::HandleStartTalk sessionId[%d] szId[%s]", seq, start->m_szId);
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0) {
        // Nobody would answer: the session goes and the caller hears it.
        DelTalkSession(0, seq);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

// Takes the CMS answer and brings the talk to SETUP. The checks run in a fixed order: a talk
// cancelled meanwhile, an error from the CMS, a repeated answer, and audio settings that differ
// from the request. Where the CMS has granted a talk that is then given up, StopTalkAtCms releases
// it there, and the caller's message goes back with the code for that case.
void TransitModule::OnStartTalkResponse(RWSDKMessage* msg)
{
    auto* start = msg->Payload<StartTalkExMsg>();
    const int seq = start->m_nSequence;
    const int result = start->m_nResult;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnStartTalkResponse sessionId[%d] szId[%s]", seq,
              start->m_szId);
    wbl::DRefPtr<TalkSession> session = GetTalkSession(seq);
    if (!session || session->GetState() == MediaSession::STATE_STOPPED) {
        // Only a positive answer left a talk open at the CMS; after an error there is nothing to
        // stop.
        if (result == 0) {
            StopTalkAtCms(start->m_szId, start->m_nTalkType, start->m_nCmsSession);
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::OnStartTalkResponse StopTalk: sequence[%d],sessionForCMS[%d]",
                      seq, start->m_nCmsSession);
        }
        if (session) {
            DelTalkSession(session->m_rtspMdlId, seq);
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::OnStartTalkResponse DelTalkSession: sequence[%d]", seq);
        } else {
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::OnStartTalkResponse DelTalkSession Session is NULL: sequence[%d]",
                seq);
        }
        ReturnMsg(msg, RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    if (result != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnStartTalkResponse failed : sequence[%d], step[%d], retVal[%d]",
                  seq, session->m_mediaStep, result);
        DelTalkSession(session->m_rtspMdlId, seq);
        ReturnMsg(msg, result);
        return;
    }
    if (session->m_mediaStep >= MediaSession::MEDIA_STEP_RTSP) {
        // A second answer for a talk under way: that one stands, this one is
        // refused. Removing the talk and answering 0 would have the caller
        // believe in a talk that is gone.
        StopTalkAtCms(start->m_szId, session->m_talkType, start->m_nCmsSession);
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "[WSDK] TransitModule::OnStartTalkResponse m_mediaStep > MEDIA_STEP_REQTOCMS : "
                  "sessionId[%d],sessionForCMS[%d]",
                  seq, start->m_nCmsSession);
        ReturnMsg(msg, RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    // SendAudioData hands buffers on without converting them, so the granted format must equal the
    // requested one. If 8000 samples per second were asked for and 16000 come back, the talk ends
    // here.
    if (start->m_nAudioType != session->m_audioType || start->m_nAudioBits != session->m_bitsPerSample ||
        start->m_nSampleRate != session->m_samplesPerSecond) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnStartTalkResponse InnvalidParam szId[%s]",
                  start->m_szId);
        StopTalkAtCms(start->m_szId, session->m_talkType, start->m_nCmsSession);
        DelTalkSession(session->m_rtspMdlId, seq);
        ReturnMsg(msg, RWSDK_RET_TALK_INNVALIDPARAM);
        return;
    }
    // HandleStopTalk reports this number, and HandleTalkStoppedByServer finds the session by it.
    session->m_sessionForCMS = start->m_nCmsSession;
    ServerAddrs addrs = ServerAddrs::Parse(start->m_strUrl);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnStartTalkResponse CreateRtspClientCommMdl");
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp =
        StartStreamRtsp(*session, addrs, StreamTransport(start->m_nTransportType), false, "talkRtspMdl");
    int localPort = 0;
    int last = 0;
    if (PrepareReceiver(*session, *rtsp, addrs.ipv6, &localPort, &last) != 0) {
        StopTalkAtCms(start->m_szId, session->m_talkType, start->m_nCmsSession);
        DelTalkSession(session->m_rtspMdlId, seq);
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::RTP listen failed");
        ReturnMsg(msg, RWSDK_RET_RTP_LISTEN_FAILED);
        return;
    }
    if (rtsp->GetTransport() == RTP_TRANSPORT_UDP)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::RTP listen end");
    session->m_rtspUrl = start->m_strUrl;
    session->m_token = static_cast<uint32_t>(start->m_nToken);
    // Set before SETUP is sent, so that a second CMS answer arriving in the meantime is refused by
    // the step check above.
    session->m_mediaStep = MediaSession::MEDIA_STEP_RTSP;

    wbl::DRefPtr<RWSDKMessage> step = NewStep(*session, RtstMsg::STEP_SETUP);
    step->Payload<RtstMsg>()->m_nLocalRtpPort = localPort;
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] TransitModule::OnStartTalkResponse sendMsg to RtspMdl : sessionId[%d],RtspMdl[%d]", seq,
              session->m_rtspMdlId);
    // The caller's message goes along with the step, because OnTalkSetupResponse needs it back to
    // find the session and to answer the caller.
    SendStep(msg, step.get(), rtsp.get(), *session);
}

// Two numbers are in play: the step's sequence finds the waiting request, and the request's
// sequence is the session id. If no request is waiting, there is nobody to answer and the step is
// dropped. From then on each failure returns the request with a code.
void TransitModule::OnTalkSetupResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnTalkSetupResponse PopWaitingMsg not found: sequence[%d]",
                  step->m_nSequence);
        return;
    }
    const int seq = request->GetPayload()->m_nSequence;
    wbl::DRefPtr<TalkSession> session = GetTalkSession(seq);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnTalkSetupResponse pTalkSession is NULL: sequence[%d]", seq);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] TransitModule::OnPlaybackSetupResponse  rtsp not Find RtspMdl[%d]",
                  session->m_rtspMdlId);
        // Answered, so that no caller waits for a talk that cannot come.
        CloseSession(session.get());
        ReturnMsg(request.get(), RWSDK_RET_RTSPMDL_NOT_FIND);
        return;
    }
    int result = step->m_nResult;
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnStartTalkResponse : m_retVal[%d],session[%d]", result,
              seq);
    if (result == 0) {
        // An RTSP session header may carry parameters after a semicolon, and only the id before it
        // is kept: "4711;timeout=60" becomes "4711". Without a semicolon find gives npos and the
        // whole text stays.
        session->m_rtspSession = step->m_strSession.substr(0, step->m_strSession.find(';'));
        session->m_mediaStep = MediaSession::MEDIA_STEP_SETUP;
        // The receiver's result takes the place of the step's, so a refused SETUP and a receiver
        // that cannot be connected share the clean-up below.
        result = ConnectReceiver(*session, *rtsp, *step);
    }
    if (result != 0) {
        CloseSession(session.get());
        ReturnMsg(request.get(), result);
        return;
    }
    PlayAfterSetup(request.get(), stepMsg, *session, rtsp);
}

void TransitModule::OnTalkPlayResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnTalkPlayResponse PopWaitingMsg not found: sequence[%d]",
                  step->m_nSequence);
        return;
    }
    const int seq = request->GetPayload()->m_nSequence;
    wbl::DRefPtr<TalkSession> session = GetTalkSession(seq);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnTalkPlayResponse pTalkSession is NULL: sequence[%d]", seq);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    if (step->m_nResult != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnTalkPlayResponse failed: sequence[%d], retVal[%d]",
                  seq, step->m_nResult);
        CloseSession(session.get());
        ReturnMsg(request.get(), step->m_nResult);
        return;
    }
    // Set before the caller is answered; audio sent right after the answer would otherwise be
    // skipped by SendAudioData.
    session->m_mediaStep = MediaSession::MEDIA_STEP_PLAY;
    ReturnMsg(request.get(), 0);
}

// Marks the talk paused only after PAUSE was accepted; a refusal leaves the state as it was. The
// session is found by the step's session id and not through a waiting request, since
// HandlePauseResumeTalk has already answered its caller.
void TransitModule::OnTalkPauseResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    if (step->m_nResult != 0)
        return;
    if (wbl::DRefPtr<TalkSession> session = GetTalkSession(step->m_nSessionId))
        session->SetState(MediaSession::STATE_PAUSED);
}

// Closes the talk and returns the message completed from the session. The call blocks its thread
// for about 300 ms unless SetSleep has put another function in place. An unknown session id is
// refused at once, without the pause.
int TransitModule::HandleStopTalk(RWSDKMessage* msg)
{
    auto* stop = msg->Payload<StopTalkExMsg>();
    if (!stop)
        return RWSDK_RET_MSG_EMPTY;
    if (stop->m_nTalkType == RWSDK_TALK_BROADCAST)
        stop->m_nTalkType = RWSDK_TALK_DEVICE;
    wbl::DRefPtr<TalkSession> session = GetTalkSession(stop->m_nSessionId);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] TransitModule::HandleStopTalk pTalkSession is NULL: sessionId[%d]",
                  stop->m_nSessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    // The CMS number travels in m_nReserved. Type and camera id are taken from the session, so
    // whatever the caller put there is overwritten.
    stop->m_nReserved = session->m_sessionForCMS;
    stop->m_nTalkType = session->m_talkType;
    snprintf(stop->m_szId, sizeof stop->m_szId, "%s", session->m_cameraId.c_str());
    CloseSession(session.get());
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::HandleStopTalk: sessionId[%d],sessionForCMS[%d]",
              stop->m_nSessionId, session->m_sessionForCMS);
    // The device is given time to let its speaker go before the caller goes on.
    if (m_sleep)
        m_sleep(300);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ReturnMsg(msg, 0);
    return 0;
}

// Replaces the wait in HandleStopTalk; the function receives the time in milliseconds. An empty
// one brings back the real sleep.
void TransitModule::SetSleep(Sleep sleep)
{
    m_sleep = std::move(sleep);
}

// Posts a PAUSE or PLAY step for a running talk and answers the caller straight away, so a result
// of 0 does not say that the device has followed.
int TransitModule::HandlePauseResumeTalk(RWSDKMessage* msg, bool pause)
{
    // One routine serves both message types, and the payload that matches supplies the id. If
    // neither does, the id stays 0 and the lookup decides.
    int sessionId = 0;
    if (auto* p = msg->Payload<PauseTalkMsg>())
        sessionId = p->m_nSessionId;
    else if (auto* r = msg->Payload<ResumeTalkMsg>())
        sessionId = r->m_nSessionId;
    wbl::DRefPtr<TalkSession> session = GetTalkSession(sessionId);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  pause ? "[WSDK] TransitModule::HandlePauseTalk pTalkSession is NULL: sessionId[%d]"
                        : "[WSDK] TransitModule::HandleResumeTalk pTalkSession is NULL: sessionId[%d]",
                  sessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  pause ? "[WSDK] TransitModule::HandlePauseTalk RtspMdl not found: MdlId[%d]"
                        : "[WSDK] TransitModule::HandleResumeTalk RtspMdl not found: MdlId[%d]",
                  session->m_rtspMdlId);
        return RWSDK_RET_RTSPMDL_NOT_FIND;
    }
    // A resume counts from the request on, while a pause counts only from its answer in
    // OnTalkPauseResponse.
    if (!pause)
        session->SetState(MediaSession::STATE_RUNNING);
    wbl::DRefPtr<RWSDKMessage> step = NewStep(*session, pause ? RtstMsg::STEP_PAUSE : RtstMsg::STEP_PLAY);
    PostMsg(this, step.get(), rtsp, true);
    ReturnMsg(msg, 0);
    return 0;
}

// The notice names the talk by its CMS number, while the table is keyed by session id, so the
// entries are searched one by one. For session 7 with CMS number 42, the notice arrives with 42 in
// m_nValue2 and reaches the caller with 7. A number that matches no talk returns 0 and no callback
// is made.
int TransitModule::HandleTalkStoppedByServer(RWSDKMessage* msg)
{
    auto* notice = msg->Payload<TalkExpctionMsg>();
    if (!notice)
        return -1;
    wbl::DRefPtr<TalkSession> found;
    {
        wbl::DMutexGuard guard(m_talkMutex);
        for (auto& s : m_talkSessions) {
            if (s.second->m_sessionForCMS == notice->m_nValue2) {
                // The reference lets CloseSession run after the lock is released, and the session
                // is still there to fill in the notice.
                found = s.second;
                break;
            }
        }
    }
    if (!found)
        return 0;
    CloseSession(found.get());
    snprintf(notice->m_szId, sizeof notice->m_szId, "%s", found->m_cameraId.c_str());
    // The CMS number gives way to the session id the caller knows.
    notice->m_nSessionId = found->GetSessionId();
    notice->m_nValue2 = found->GetSessionId();
    notice->m_nTalkType = found->m_talkType;
    PushCallback(msg);
    return 0;
}

}  // namespace RWSdk
