/*
 * Carries media streams from a caller's request, through the CMS, to an RTSP client module and an
 * RTP poll server. A live open is posted to the CMS; its answer leads to a SETUP step and then a
 * PLAY step on an RTSP module, and the caller's message is returned when PLAY is answered or
 * something fails on the way. Live, playback, talk and call sessions sit in maps by id, with a
 * mutex for each map. CloseSession undoes an open stream, and Stop empties the maps. Between steps
 * a session is looked up again by id, so a session closed meanwhile is noticed at the next answer.
 */
#include "Module/TransitModule.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "AX_API/AX_Mutex.h"
#include "Module/CRTPCommUnit.h"
#include "Module/MulticastServerbase.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitPollThread.h"
#include "RTP/CRTPServerBase.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/RtstMsg.h"
#include "Src/msg/ServerInfoMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "Src/msg/TalkMsg.h"

namespace RWSdk {

namespace {

// Shared by the whole process, so ids stay distinct even between several TransitModule objects. It
// is incremented before use, so the first module gets 1 and 0 can stand for no module.
std::atomic<int> g_rtspMdlId{0};

}  // namespace

TransitModule::TransitModule(IRWSDKHost* host)
    : RWSDKModule(RWSDK_MDL_TRANSIT, host),
      m_tcpServer(new CRTPServerBase(new CThreadMutex(), CRTPServerBase::SOCKET_OBJECT)),
      m_udpServer(new CRTPServerBase(new CThreadMutex(), CRTPServerBase::DATAGRAM)),
      m_mcastServer(new MulticastServerbase())
{
    // Each poll thread waits without wake-ups while its server is empty.
    CRTPServerBase* tcp = m_tcpServer.get();
    CRTPServerBase* udp = m_udpServer.get();
    MulticastServerbase* mcast = m_mcastServer.get();
    // The lambdas hold raw pointers, so a poll thread must not run on after its server is
    // destroyed; the destructor calls Stop before any member goes. The second lambda lets the
    // thread sleep while there are no sessions, so whoever adds one must also call Wake.
    m_tcpThread.reset(
        new TransitPollThread([tcp] { return tcp->Poll(); }, [tcp] { return tcp->GetSessionCount() == 0; }));
    m_udpThread.reset(
        new TransitPollThread([udp] { return udp->Poll(); }, [udp] { return udp->GetSessionCount() == 0; }));
    m_mcastThread.reset(new TransitPollThread([mcast] { return mcast->Poll(); },
                                              [mcast] { return mcast->GetSessionCount() == 0; }));
}

TransitModule::~TransitModule()
{
    Stop();
}

// Starts the RTSP modules that are in the map at this moment. AddRtspMdl only stores a module and
// does not start it, so one added later needs its own Start.
int TransitModule::Start()
{
    m_tcpThread->Start();
    m_udpThread->Start();
    m_mcastThread->Start();
    {
        wbl::DMutexGuard guard(m_rtspMutex);
        for (auto& m : m_rtspMdls)
            m.second->Start();
    }
    return RWSDKModule::Start();
}

// Each map is swapped into a local one under its mutex and worked through once the mutex is free,
// so no Stop of a module or unit runs with a map locked, and lookups find nothing from the swap
// on. A second call finds timer -1 and empty maps and tears no session down twice.
int TransitModule::Stop()
{
    // The keep-alive timer first: its tick posts to this module.
    const int timer = m_callTimer.exchange(-1);
    if (timer >= 0 && GetHost())
        GetHost()->DestroyTimer(timer);
    m_tcpThread->Stop();
    m_udpThread->Stop();
    m_mcastThread->Stop();
    std::map<int, wbl::DRefPtr<CRTSPClientCommMdl>> modules;
    {
        wbl::DMutexGuard guard(m_rtspMutex);
        modules.swap(m_rtspMdls);
    }
    // The modules are stopped before the sessions below are taken apart. They are already out of
    // the map, so GetRtspMdl no longer returns them, and the local references keep them alive
    // until this function ends.
    for (auto& m : modules)
        m.second->Stop();
    std::map<int, ClosingRtsp> closing;
    {
        wbl::DMutexGuard guard(m_rtspMutex);
        closing.swap(m_closingRtsp);
    }
    // Clearing here, and not at the end of the function, releases these entries before the
    // sessions are handled, and does so with the mutex free.
    closing.clear();
    std::map<int, wbl::DRefPtr<RealSession>> sessions;
    {
        wbl::DMutexGuard guard(m_realMutex);
        sessions.swap(m_realSessions);
    }
    for (auto& s : sessions) {
        UnregisterRtp(s.second->GetRtpUnit());
        // Code that fetched the session earlier may still hold a reference to it after the map is
        // emptied. The state tells such a holder that the session is over; AcceptOpenAnswer tests
        // for it.
        s.second->SetState(MediaSession::STATE_STOPPED);
    }
    std::map<int, wbl::DRefPtr<PlaybackSession>> playbacks;
    {
        wbl::DMutexGuard guard(m_pbMutex);
        playbacks.swap(m_pbSessions);
    }
    for (auto& s : playbacks)
        UnregisterRtp(s.second->GetRtpUnit());
    std::map<int, wbl::DRefPtr<TalkSession>> talks;
    {
        wbl::DMutexGuard guard(m_talkMutex);
        talks.swap(m_talkSessions);
    }
    for (auto& s : talks) {
        UnregisterRtp(s.second->GetRtpUnit());
        s.second->StopRelay();
    }
    std::map<int, wbl::DRefPtr<CallSession>> calls;
    {
        wbl::DMutexGuard guard(m_callMutex);
        calls.swap(m_callSessions);
    }
    // A call's unit is stopped directly, where the other kinds have theirs taken out of a poll
    // server.
    for (auto& s : calls)
        s.second->GetRtpUnit()->Stop();
    return RWSDKModule::Stop();
}

// The reference is taken while the mutex is held, so the session stays valid for the caller even
// if DelRealSession erases its entry right afterwards. An unknown id gives an empty reference.
wbl::DRefPtr<RealSession> TransitModule::GetRealSession(int sessionId)
{
    wbl::DMutexGuard guard(m_realMutex);
    auto it = m_realSessions.find(sessionId);
    return it == m_realSessions.end() ? wbl::DRefPtr<RealSession>() : it->second;
}

int TransitModule::AddRealSession(RealSession* session)
{
    if (!session)
        return -1;
    wbl::DMutexGuard guard(m_realMutex);
    // The session id is the key, so adding a session under an id already in use replaces the
    // earlier entry. From here on the map's reference keeps the session alive between messages.
    m_realSessions[session->GetSessionId()] = session;
    return 0;
}

// A module that serves one stream goes with its session, while a shared module stays for the
// others. The module is removed before m_realMutex is taken, so its Stop does not run under that
// mutex. A module id of 0 removes no module, and the return value tells only whether the session
// was in the map.
int TransitModule::DelRealSession(int rtspMdlId, int sessionId)
{
    CRTSPClientCommMdl* module = GetRtspMdl(rtspMdlId);
    if (module && module->IsOneConnPerStream())
        DelRtspMdl(rtspMdlId);
    wbl::DMutexGuard guard(m_realMutex);
    return m_realSessions.erase(sessionId) ? 0 : -1;
}

int TransitModule::SetRealSessionState(int sessionId, int state)
{
    wbl::DRefPtr<RealSession> session = GetRealSession(sessionId);
    if (!session)
        return -1;
    session->SetState(state);
    return 0;
}

wbl::DRefPtr<CRTSPClientCommMdl> TransitModule::AddRtspMdl(int transport, bool oneConnPerStream,
                                                           bool multicast)
{
    const int id = ++g_rtspMdlId;
    wbl::DRefPtr<CRTSPClientCommMdl> module(
        new CRTSPClientCommMdl(GetHost(), id, transport, oneConnPerStream, multicast));
    wbl::DMutexGuard guard(m_rtspMutex);
    m_rtspMdls[id] = module;
    return module;
}

// The pointer carries no reference of its own. It is good only as long as the map or another
// holder keeps the module, so it must not be used after a DelRtspMdl of the same id.
CRTSPClientCommMdl* TransitModule::GetRtspMdl(int moduleId)
{
    wbl::DMutexGuard guard(m_rtspMutex);
    auto it = m_rtspMdls.find(moduleId);
    return it == m_rtspMdls.end() ? nullptr : it->second.get();
}

int TransitModule::DelRtspMdl(int moduleId)
{
    wbl::DRefPtr<CRTSPClientCommMdl> module;
    {
        wbl::DMutexGuard guard(m_rtspMutex);
        auto it = m_rtspMdls.find(moduleId);
        if (it == m_rtspMdls.end())
            return 0;
        // This reference keeps the module alive once its entry is erased, which lets Stop run
        // after the mutex is released. An id that is not in the map counts as success, so deleting
        // twice is no error.
        module = it->second;
        m_rtspMdls.erase(it);
    }
    module->Stop();
    return 0;
}

size_t TransitModule::GetRtspMdlCount()
{
    wbl::DMutexGuard guard(m_rtspMutex);
    return m_rtspMdls.size();
}

// Looks for a connection that can be shared. Host and port must agree in each of the kMaxUrls
// places and in the same order, so a module with the same first server but a different second one
// does not match. Ids in skip are passed over, and of several matches the lowest id wins, as the
// map is ordered by id.
wbl::DRefPtr<CRTSPClientCommMdl> TransitModule::FindRtspMdl(const ServerAddrs& addrs,
                                                            const std::set<int>& skip)
{
    wbl::DMutexGuard guard(m_rtspMutex);
    for (auto& m : m_rtspMdls) {
        bool same = skip.count(m.first) == 0;
        for (int i = 0; i < ServerAddrs::kMaxUrls && same; ++i)
            same =
                m.second->GetServerHost(i) == addrs.hosts[i] && m.second->GetServerPort(i) == addrs.ports[i];
        if (same)
            return m.second;
    }
    return wbl::DRefPtr<CRTSPClientCommMdl>();
}

// Hands the unit to the poll server for its transport and stores the slot in the unit, where
// UnregisterRtp finds it again. For an interleaved unit -1 is the normal result and no failure,
// since its data arrives over the RTSP connection.
int TransitModule::RegisterRtp(CRTPCommUnit* unit)
{
    if (unit && unit->IsMulticast() && unit->GetMulticastSession()) {
        int slot = m_mcastServer->AddSession(unit->GetMulticastSession());
        unit->SetPollSlot(slot);
        // Wake has to follow AddSession: the thread sleeps while its server has no sessions, and
        // if woken earlier it could find the server still empty and go back to sleep.
        m_mcastThread->Wake();
        return slot;
    }
    if (!unit || !unit->GetRtpSession())
        return -1;
    CRTPServerBase* server = nullptr;
    if (unit->GetTransport() == RTP_TRANSPORT_TCP)
        server = m_tcpServer.get();
    else if (unit->GetTransport() == RTP_TRANSPORT_UDP)
        server = m_udpServer.get();
    if (!server)
        return -1;  // interleaved: read by the RTSP connection
    int slot = server->AddSession(unit->GetRtpSession());
    unit->SetPollSlot(slot);
    (server == m_tcpServer.get() ? m_tcpThread : m_udpThread)->Wake();
    return slot;
}

// A slot below 0 marks a unit that is not polled. Resetting the slot after removal makes a second
// call return -1 without touching a server, so a close and a later Stop can both come through
// here.
int TransitModule::UnregisterRtp(CRTPCommUnit* unit)
{
    if (!unit || unit->GetPollSlot() < 0)
        return -1;
    if (unit->IsMulticast()) {
        m_mcastServer->RemoveSession(unit->GetPollSlot());
        unit->SetPollSlot(-1);
        return 0;
    }
    // RegisterRtp gives no slot to an interleaved unit, so a unit that gets this far and is not
    // TCP is taken to be UDP.
    CRTPServerBase* server =
        unit->GetTransport() == RTP_TRANSPORT_TCP ? m_tcpServer.get() : m_udpServer.get();
    server->RemoveSession(unit->GetPollSlot());
    unit->SetPollSlot(-1);
    return 0;
}

// A dynamic_cast of a null pointer gives null, so a missing host, a missing CMS module and a
// module without this interface all count as not logged in.
bool TransitModule::CmsLogined()
{
    auto* cms = dynamic_cast<IRWSDKCmsState*>(GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr);
    return cms && cms->IsLogined();
}

void TransitModule::CloseCmsSession(int sessionForCms)
{
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    // A number of 0 means that the CMS never opened a session for this stream, so there is nothing
    // to close there.
    if (!cms || sessionForCms == 0)
        return;
    wbl::DRefPtr<RWSDKMessage> close(new RWSDKMessage(RWSDK_CMD_CLOSE_VIDEO));
    auto* p = close->Payload<CloseVideoMsg>();
    if (!p)
        return;
    // The notice carries the CMS's own media session number.
    p->m_nSessionId = sessionForCms;
    PostMsg(nullptr, close.get(), cms, true);
}

// Without a host or a callback queue the message is dropped without a word to the sender, so
// nothing may depend on its delivery.
void TransitModule::PushCallback(RWSDKMessage* msg)
{
    IRWSDKModule* callback = GetHost() ? GetHost()->GetCallbackQueue() : nullptr;
    if (callback)
        PostMsg(nullptr, msg, callback, true);
}

// Takes a stream apart in a fixed order: polling ends first, then the CMS is told, then the RTSP
// module is unlinked, and the map entry goes last. The caller must hold its own reference, because
// erasing the entry drops the map's while the session may still be needed. Without a CMS login
// only the notice is skipped; the local cleanup still runs.
int TransitModule::CloseSession(MediaSession* session)
{
    if (!session)
        return -1;
    if (CRTPCommUnit* unit = session->GetRtpUnit())
        UnregisterRtp(unit);
    if (!CmsLogined()) {
        // Nobody at the CMS to tell.
    } else if (session->GetMediaType() == RWSDK_MEDIA_TALK) {
        // The media type decides the cast, so RWSDK_MEDIA_TALK may be reported only by a
        // TalkSession. Talk is stopped by camera and talk type as well as by number, and so is
        // reported even when the CMS number is 0.
        auto* talk = static_cast<TalkSession*>(session);
        StopTalkAtCms(talk->m_cameraId.c_str(), talk->m_talkType, talk->m_sessionForCMS);
    } else if (session->m_sessionForCMS != 0) {
        if (session->GetMediaType() == RWSDK_MEDIA_PLAYBACK)
            CloseCmsPlayback(session->m_sessionForCMS);
        else
            CloseCmsSession(session->m_sessionForCMS);
    }
    // This must come before the deletions below: DelRealSession may remove a module that serves
    // this one stream, and the plain pointer would then have nothing to keep it valid.
    if (CRTSPClientCommMdl* module = GetRtspMdl(session->m_rtspMdlId))
        module->UnlinkTcpSession();
    if (session->GetMediaType() == RWSDK_MEDIA_REAL)
        DelRealSession(session->m_rtspMdlId, session->GetSessionId());
    else if (session->GetMediaType() == RWSDK_MEDIA_PLAYBACK)
        DelPbSession(session->m_rtspMdlId, session->GetSessionId());
    else if (session->GetMediaType() == RWSDK_MEDIA_TALK)
        DelTalkSession(session->m_rtspMdlId, session->GetSessionId());
    return 0;
}

// NewRealSession registers this module as the session's listener, which is how the notice gets
// here. Kind 0 becomes a first-data message on the callback queue; other kinds are accepted and
// have no effect.
int TransitModule::OnMediaSessNotify(int kind, MediaSession* session)
{
    if (!session)
        return -1;
    if (kind == 0) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_VIDEO_FIRST_DATA));
        if (auto* p = msg->Payload<VideoReceiveFirstDataMsg>()) {
            p->m_nSessionId = session->GetSessionId();
            p->m_nSessionKind = session->GetMediaType();
            PushCallback(msg.get());
        }
    }
    return 0;
}

// HandleOpenVideo and HandleCloseVideo show the convention for handlers. A non-zero code is
// returned without calling ReturnMsg, while 0 means that the message has been answered already or
// has been passed on and will be answered later. A handler does one or the other for a request.
int TransitModule::DealWithOneRequest(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return RWSDK_RET_MSG_EMPTY;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_OPEN_VIDEO:
            return HandleOpenVideo(msg);
        case RWSDK_CMD_CLOSE_VIDEO:
            return HandleCloseVideo(msg);
        case RWSDK_CMD_PAUSE_VIDEO:
            return HandlePauseResume(msg, true);
        case RWSDK_CMD_RESUME_VIDEO:
            return HandlePauseResume(msg, false);
        case RWSDK_CMD_OPEN_VIDEO_EX:
            return HandleOpenVideoEx(msg);
        // The template argument must be the payload type that belongs to the command. The first
        // flag is true for the two by-time commands, the second for the two whose names end in
        // EX_EX.
        case RWSDK_CMD_START_PB_BY_FILE_EX:
            return HandleStartPlayback<StartPbByFileExMsg>(msg, false, false);
        case RWSDK_CMD_START_PB_BY_TIME_EX:
            return HandleStartPlayback<StartPbByTimeExMsg>(msg, true, false);
        case RWSDK_CMD_START_PB_BY_FILE_EX_EX:
            return HandleStartPlayback<StartPbByFileExMsgEx>(msg, false, true);
        case RWSDK_CMD_START_PB_BY_TIME_EX_EX:
            return HandleStartPlayback<StartPbByTimeExMsgEx>(msg, true, true);
        case RWSDK_CMD_OPTION_PLAYBACK:
            return HandelOptionPlayback(msg);
        case RWSDK_CMD_STOP_PLAYBACK_EX:
            return HandleStopPlayback(msg);
        case RWSDK_CMD_GET_EXTERNAL_STREAM_URL:
            return HandelGetExternalStreamUrl(msg);
        case RWSDK_CMD_GET_STREAM_URL:
            return HandelGetStreamUrl(msg);
        case RWSDK_CMD_PLAY_RTSP_URL:
            return HandlePlayRtspUrl(msg);
        case RWSDK_CMD_OPEN_VIDEO_MGW:
            return HandleOpenVideoExMgw(msg);
        case RWSDK_CMD_TEARDOWN_RTSP_URL:
            return HandleTeardownRtspUrl(msg);
        case RWSDK_CMD_CLOSE_STREAM_URL:
            return HandelCloseStreamUrl(msg);
        case RWSDK_CMD_QUERY_SERVER_LIST:
            return HandleQueryServerList(msg);
        case RWSDK_CMD_START_CALL:
            return HandleStartCall(msg);
        case RWSDK_CMD_STOP_CALL:
            return HandleStopOrBye(msg, false);
        case RWSDK_CMD_BYE_CALL:
            return HandleStopOrBye(msg, true);
        case RWSDK_CMD_INVITE_CALL:
            return HandleInviteCall(msg);
        case RWSDK_CMD_MODIFY_CALL_STATUS:
            return HandleModifyCallStatus(msg);
        case RWSDK_CMD_START_TALK_EX:
            return HandleStartTalk(msg);
        case RWSDK_CMD_STOP_TALK_EX:
            return HandleStopTalk(msg);
        case RWSDK_CMD_PAUSE_TALK:
            return HandlePauseResumeTalk(msg, true);
        case RWSDK_CMD_RESUME_TALK:
            return HandlePauseResumeTalk(msg, false);
        case RWSDK_CMD_SEEK_PLAYBACK:
        case RWSDK_CMD_PAUSE_PLAYBACK:
        case RWSDK_CMD_RESUME_PLAYBACK:
        case RWSDK_CMD_SET_SPEED_PLAYBACK:
            return HandlePlaybackControl(msg);
        default:
            return RWSDK_RET_MSG_INVALID_CMD;
    }
}

// Routes an answer by its type id. The 0 returned here says only that the answer found its
// handler, not that the operation succeeded; the outcome is in the payload's m_nResult, which the
// handlers pass on to the caller.
int TransitModule::DealWithOneResponse(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return -1;
    switch (payload->m_nTypeId) {
        case RWSDK_CMD_OPEN_VIDEO:
            OnOpenVideoResponse(msg);
            return 0;
        case RWSDK_CMD_OPEN_VIDEO_EX:
            OnOpenVideoResponseEx(msg);
            return 0;
        case RWSDK_CMD_START_PB_BY_FILE_EX_EX:
            OnStartPlaybackResponse<StartPbByFileExMsgEx>(msg);
            return 0;
        case RWSDK_CMD_START_PB_BY_TIME_EX_EX:
            OnStartPlaybackResponse<StartPbByTimeExMsgEx>(msg);
            return 0;
        case RWSDK_CMD_START_PB_BY_FILE_EX:
            OnStartPlaybackResponse<StartPbByFileExMsg>(msg);
            return 0;
        case RWSDK_CMD_START_PB_BY_TIME_EX:
            OnStartPlaybackResponse<StartPbByTimeExMsg>(msg);
            return 0;
        case RWSDK_CMD_START_TALK_EX:
            OnStartTalkResponse(msg);
            return 0;
        case RWSDK_CMD_GET_STREAM_URL:
            OnGetStreamUrlResponse(msg);
            return 0;
        case RWSDK_CMD_CLOSE_STREAM_URL:
            ReturnMsg(msg, msg->GetPayload()->m_nResult);
            return 0;
        case RWSDK_CMD_RTST:
            OnRtstResponse(msg);
            return 0;
        case RWSDK_CMD_QUERY_SERVER_LIST:
            OnQueryServerListResponse(msg);
            return 0;
        case RWSDK_CMD_START_CALL:
            OnStartCallResponse(msg);
            return 0;
        case RWSDK_CMD_GENERAL_JSON_TRANSPORT:
            OnCallJsonResponse(msg);
            return 0;
        default:
            return -1;
    }
}

// Handles notices that expect no answer. Some branches return their handler's value, while the
// others carry on to the final 0, which does no harm because the type ids differ and no later test
// matches. A missing payload also gives 0 here, where DealWithOneRequest reports an error.
int TransitModule::DealWithOneMsg(RWSDKMessage* msg)
{
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (payload && payload->m_nTypeId == RWSDK_CMD_VIDEO_RTSP_DISCONNECT)
        return HandleVideoRtspDisconnect(msg);
    if (payload && payload->m_nTypeId == RWSDK_CMD_TALK_EXPCTION)
        return HandleTalkException(msg);
    if (payload && payload->m_nTypeId == RWSDK_CMD_DATA_OVER)
        NotifyPlaybackOver(msg);
    if (payload && payload->m_nTypeId == RWSDK_CMD_VIDEO_EXCEPTION)
        return HandleVideoException(msg);
    if (payload && payload->m_nTypeId == RWSDK_CMD_SS_EXPCTION)
        HandleStorageServerException(msg);
    if (payload && payload->m_nTypeId == RWSDK_CMD_NOTIFY_MEDIA_TALK)
        return RelayTalkPacket(msg);
    if (payload && payload->m_nTypeId == RWSDK_CMD_CHECK_HB)
        SendCallKeepAlives();
    return 0;
}

int TransitModule::HandleOpenVideo(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoExMsg>();
    if (!open)
        return RWSDK_RET_MSG_EMPTY;
    // A camera that fails the local check is refused before a session exists, so there is nothing
    // to clean up. The check is left out when m_nNoCheck is 1, when the camera is opened by
    // device, or without a host.
    if (open->m_nNoCheck != 1 && !open->m_bByDevice && GetHost()) {
        int check = GetHost()->GetChannelInfo(open->m_szCameraId, 1, true);
        if (check != 0)
            return check;
    }
    wbl::DRefPtr<RealSession> session = NewRealSession(*open);
    session->SetDirect(open->m_nTransportType != RTP_TRANSPORT_UDP);
    session->SetRealOption(open->m_bMulticast);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::HandleOpenVideo: sessionId[%d],cameraId[%s]",
              open->m_nSequence, open->m_szCameraId);
    return AskCmsForStream(msg, session.get());
}

// The request's sequence number becomes the session id. AcceptOpenAnswer depends on this, since it
// finds the session by the sequence number of the CMS's answer. The media step starts at REQTOCMS,
// meaning that no RTSP work has begun.
wbl::DRefPtr<RealSession> TransitModule::NewRealSession(const OpenVideoMsg& open)
{
    wbl::DRefPtr<RealSession> session(new RealSession(open.m_nSequence));
    session->SetListener(this);
    session->SetDataCallback(open.m_pDataCallback, open.m_pUserData);
    session->m_cameraId = open.m_szCameraId;
    session->SetRealMode(open.m_nStreamType);
    session->m_mediaStep = MediaSession::MEDIA_STEP_REQTOCMS;
    return session;
}

int TransitModule::AskCmsForStream(RWSDKMessage* msg, RealSession* session)
{
    const int seq = session->GetSessionId();
    // The session has to be in the map before the message is posted, because AcceptOpenAnswer
    // looks it up there and would treat an answer that came sooner as cancelled.
    AddRealSession(session);
    if (auto* open = msg->Payload<OpenVideoMsg>())
        open->m_nSessionId = seq;
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    // No RTSP module has been chosen at this point, so a failure removes the session with module
    // id 0, which matches none because ids start at 1.
    if (!cms || PostMsg(this, msg, cms, false) != 0) {
        // Nobody would answer: the session goes and the caller hears it.
        DelRealSession(0, seq);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

// Decides whether the CMS's answer may lead on to RTSP. An empty result tells the caller to do
// nothing more with the message; otherwise the returned session already holds the CMS number.
wbl::DRefPtr<RealSession> TransitModule::AcceptOpenAnswer(RWSDKMessage* msg, int cmsSession)
{
    const int seq = msg->GetPayload()->m_nSequence;
    const int result = msg->GetPayload()->m_nResult;
    wbl::DRefPtr<RealSession> session = GetRealSession(seq);
    if (!session || session->GetState() == MediaSession::STATE_STOPPED) {
        // The stream was closed while the CMS was still working. If the CMS did open it, that
        // session must be closed there or it would stay open with no one using it; a failed answer
        // leaves nothing to close.
        if (result == 0) {
            CloseCmsSession(cmsSession);
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::OnOpenVideoResponse StopRealPlay: sequence[%d],sessionForCMS[%d]", seq,
                cmsSession);
        }
        if (session) {
            DelRealSession(session->m_rtspMdlId, seq);
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "[WSDK] TransitModule::OnOpenVideoResponse DelRealSession: sequence[%d], RtspMdlID[%d]",
                      seq, session->m_rtspMdlId);
        } else {
            RWSDK_LOG(
                RWSDK_LOG_INFO,
                "[WSDK] TransitModule::OnOpenVideoResponse DelRealSession Session is NULL: sequence[%d]",
                seq);
        }
        ReturnMsg(msg, RWSDK_RET_ALREADY_CANCELED);
        return wbl::DRefPtr<RealSession>();
    }
    if (result != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnOpenVideoResponse failed : sequence[%d], step[%d], retVal[%d]",
                  seq, session->m_mediaStep, result);
        if (session->m_mediaStep == MediaSession::MEDIA_STEP_REQTOCMS) {
            DelRealSession(session->m_rtspMdlId, seq);
            ReturnMsg(msg, result);
        }
        return wbl::DRefPtr<RealSession>();
    }
    if (session->m_mediaStep >= MediaSession::MEDIA_STEP_RTSP) {
        CloseCmsSession(cmsSession);
        DelRealSession(session->m_rtspMdlId, seq);
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "[WSDK] TransitModule::OnOpenVideoResponse m_mediaStep > MEDIA_STEP_REQTOCMS : "
                  "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
                  seq, cmsSession, session->m_rtspMdlId);
        ReturnMsg(msg, 0);
        return wbl::DRefPtr<RealSession>();
    }
    // Up to this point the CMS number is known only from the answer, which is why the refusals
    // above pass it to CloseCmsSession themselves. Once it is stored, CloseSession can release it.
    session->m_sessionForCMS = cmsSession;
    return session;
}

// Chooses the RTSP module, opens the local receiver and builds the SETUP step, which the caller
// completes and sends. An empty result means that the message has been answered and the session is
// gone. That result is what to test, since rtsp is filled in before the receiver can fail.
wbl::DRefPtr<RWSDKMessage> TransitModule::PrepareRealStream(RWSDKMessage* msg, RealSession& session,
                                                            const std::string& url, int32_t token,
                                                            int transport, bool multicast,
                                                            wbl::DRefPtr<CRTSPClientCommMdl>* rtsp)
{
    const int seq = session.GetSessionId();
    ServerAddrs addrs = ServerAddrs::Parse(url);
    *rtsp = StartStreamRtsp(session, addrs, transport, multicast, "realRtspMdl");
    int localPort = 0;
    int last = 0;
    if (PrepareReceiver(session, **rtsp, addrs.ipv6, &localPort, &last) != 0) {
        CloseCmsSession(session.m_sessionForCMS);
        DelRealSession(session.m_rtspMdlId, seq);
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "[WSDK] TransitModule::OnOpenVideoResponse rtp listen failed : "
                  "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d], RtpPort[%d]",
                  seq, session.m_sessionForCMS, session.m_rtspMdlId, last);
        ReturnMsg(msg, RWSDK_RET_RTP_LISTEN_FAILED);
        return wbl::DRefPtr<RWSDKMessage>();
    }
    session.m_rtspUrl = url;
    session.m_token = static_cast<uint32_t>(token);
    // From this step on AcceptOpenAnswer no longer lets a CMS answer through for this session, so
    // a second answer cannot start a second SETUP.
    session.m_mediaStep = MediaSession::MEDIA_STEP_RTSP;
    wbl::DRefPtr<RWSDKMessage> step = NewStep(session, RtstMsg::STEP_SETUP);
    step->Payload<RtstMsg>()->m_nLocalRtpPort = localPort;
    return step;
}

void TransitModule::OnOpenVideoResponse(RWSDKMessage* msg)
{
    auto* open = msg->Payload<OpenVideoExMsg>();
    wbl::DRefPtr<RealSession> session = AcceptOpenAnswer(msg, open->m_nCmsSession);
    if (!session)
        return;
    // AcceptOpenAnswer has stored the CMS number by now, so CloseSession also releases the stream
    // at the CMS when the device turns out to be unknown.
    if (open->m_nNoCheck != 1 && !OrganisationKnows(open->m_szCameraId, open->m_bByDevice != 0)) {
        CloseSession(session.get());
        ReturnMsg(msg, RWSDK_RET_UNKNOW_DEVICE);
        return;
    }
    const int seq = open->m_nSequence;
    const bool multicast = open->m_bMulticast != 0;
    // Multicast is carried over UDP whatever transport was requested; StreamTransport is consulted
    // only for unicast.
    const int transport =
        multicast ? static_cast<int>(RTP_TRANSPORT_UDP) : StreamTransport(open->m_nTransportType);
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp;
    wbl::DRefPtr<RWSDKMessage> step =
        PrepareRealStream(msg, *session, open->m_strUrl, open->m_nToken, transport, multicast, &rtsp);
    if (!step)
        return;
    auto* p = step->Payload<RtstMsg>();
    p->m_strUrlSuffix = std::to_string(open->m_nTrackId);
    RWSDK_LOG(RWSDK_LOG_INFO,
              "[WSDK] TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : "
              "sessionId[%d],sessionForCMS[%d],rtspMdlId[%d]",
              seq, open->m_nCmsSession, p->m_nSequence);
    if (SendStep(msg, step.get(), rtsp.get(), *session))
        LearnDeviceServer(open->m_szCameraId);
}

// The order of the tests matters. A teardown answer belongs to a connection being closed, not to
// an open request, so it leaves first. Extended steps and caller URLs also carry a stream kind and
// must be taken out before the kind is tested, or the ordinary live, playback and talk handlers
// would receive them.
void TransitModule::OnRtstResponse(RWSDKMessage* msg)
{
    auto* step = msg->Payload<RtstMsg>();
    if (!step)
        return;
    if (step->m_nStep == RtstMsg::STEP_TEARDOWN) {
        OnClosingRtspResponse(step->m_nRtspMdlId);
        return;
    }
    if (step->m_bExtended) {
        OnExtendedStepResponse(msg);
        return;
    }
    if (step->m_nStep == RtstMsg::STEP_OPTIONS) {
        OnOptionPresponse(msg);
        return;
    }
    if (step->m_bCallerUrl && step->m_nStreamKind == RWSDK_MEDIA_REAL &&
        (step->m_nStep == RtstMsg::STEP_SETUP || step->m_nStep == RtstMsg::STEP_PLAY)) {
        OnRtspUrlResponse(msg);
        return;
    }
    if (step->m_nStreamKind == RWSDK_MEDIA_PLAYBACK) {
        if (step->m_nStep == RtstMsg::STEP_SETUP)
            OnPlaybackSetupResponse(msg);
        else if (step->m_nStep == RtstMsg::STEP_PLAY)
            OnPlaybackPlayResponse(msg);
        else if (step->m_nStep == RtstMsg::STEP_PAUSE)
            OnPlaybackPauseResponse(msg);
        return;
    }
    if (step->m_nStreamKind == RWSDK_MEDIA_TALK) {
        if (step->m_nStep == RtstMsg::STEP_SETUP)
            OnTalkSetupResponse(msg);
        else if (step->m_nStep == RtstMsg::STEP_PLAY)
            OnTalkPlayResponse(msg);
        else if (step->m_nStep == RtstMsg::STEP_PAUSE)
            OnTalkPauseResponse(msg);
        return;
    }
    if (step->m_nStreamKind != RWSDK_MEDIA_REAL)
        return;
    if (step->m_nStep == RtstMsg::STEP_SETUP_TRACK)
        OnOpenVideoReDirectResponse(msg);
    else if (step->m_nStep == RtstMsg::STEP_SETUP)
        OnRealSetupResponse(msg);
    else if (step->m_nStep == RtstMsg::STEP_PLAY)
        OnRealPlayResponse(msg);
}

// The step's sequence number leads to the caller's waiting request, and the request's own sequence
// number leads to the session, so the two numbers must not be mixed up. Without a waiting request
// there is no one to answer, and the step is only logged.
void TransitModule::OnRealSetupResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnRealSetupResponse PopWaitingMsg not found: sequence[%d]",
                  step->m_nSequence);
        return;
    }
    const int seq = request->GetPayload()->m_nSequence;
    wbl::DRefPtr<RealSession> session = GetRealSession(seq);
    // This is how a close during SETUP shows up: HandleCloseVideo has removed the session, and the
    // open request, which is still waiting, is answered as cancelled.
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnRealSetupResponse pRealSession is NULL: sequence[%d]", seq);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnRealSetupResponse  rtsp not Find: sequence[%d], RtspMdlId[%d]",
                  seq, session->m_rtspMdlId);
        // Answered, so that no caller waits for a stream that cannot come.
        CloseSession(session.get());
        ReturnMsg(request.get(), RWSDK_RET_RTSPMDL_NOT_FIND);
        return;
    }
    // For steps that come through OnRtstResponse this is true, since extended ones branch off
    // there. An extended step has its stream details read from the answer first and skips some of
    // the logging.
    const bool plain = !step->m_bExtended;
    int result = step->m_nResult;
    if (result == 0) {
        // An RTSP Session header may carry parameters that are not part of the id:
        // "1234;timeout=60" is kept as "1234". Without a semicolon find returns npos, and substr
        // then keeps the whole text.
        session->m_rtspSession = step->m_strSession.substr(0, step->m_strSession.find(';'));
        session->m_mediaStep = MediaSession::MEDIA_STEP_SETUP;
        if (!plain)
            result = ReadForwardedStream(request.get(), *rtsp, *step);
        if (result == 0)
            result = ConnectReceiver(*session, *rtsp, *step);
    }
    // A failed SETUP, unreadable stream details and a receiver that cannot connect all end here,
    // so each of them closes the session and answers the caller exactly once.
    if (result != 0) {
        CloseSession(session.get());
        ReturnMsg(request.get(), result);
        if (plain)
            RWSDK_LOG(RWSDK_LOG_INFO,
                      "TransitModule::OnRealSetupResponse Failed : sessionId[%d],cameraId[%s],result[%d]",
                      seq, session->m_cameraId.c_str(), result);
        return;
    }
    // The request is not answered when PLAY goes out. It waits again, and OnRealPlayResponse finds
    // it and returns it.
    if (PlayAfterSetup(request.get(), stepMsg, *session, rtsp) && plain)
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "TransitModule::OnRealSetupResponse sendMsg to RtspMdl : "
                  "sessionId[%d],cameraId[%s],rtspMdlId[%d]",
                  seq, session->m_cameraId.c_str(), step->m_nSequence);
}

// Last step of a live open. The caller has heard nothing so far, so once the request is found,
// every path below ends in a single ReturnMsg.
void TransitModule::OnRealPlayResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    const bool plain = !step->m_bExtended;
    if (plain)
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnRealPlayResponse Receive Response: sequence[%d]",
                  step->m_nSequence);
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnRealPlayResponse PopWaitingMsg not found: sequence[%d]",
                  step->m_nSequence);
        return;
    }
    const int seq = request->GetPayload()->m_nSequence;
    wbl::DRefPtr<RealSession> session = GetRealSession(seq);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnRealPlayResponse pRealSession is NULL: sequence[%d]", seq);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    if (step->m_nResult != 0) {
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::OnRealPlayResponse failed: sequence[%d], retVal[%d]",
                  seq, step->m_nResult);
        // The session is closed before the answer goes out, so a caller that reacts by opening the
        // stream again does not run into the old one.
        CloseSession(session.get());
        ReturnMsg(request.get(), step->m_nResult);
        return;
    }
    session->m_mediaStep = MediaSession::MEDIA_STEP_PLAY;
    if (plain)
        RWSDK_LOG(RWSDK_LOG_INFO,
                  "[WSDK] TransitModule::OnRealPlayResponse succeeded and go back: sequence[%d]", seq);
    ReturnMsg(request.get(), 0);
}

int TransitModule::HandleCloseVideo(RWSDKMessage* msg)
{
    auto* close = msg->Payload<CloseVideoMsg>();
    if (!close)
        return RWSDK_RET_MSG_EMPTY;
    wbl::DRefPtr<RealSession> session = GetRealSession(close->m_nSessionId);
    // An unknown id is still answered with 0, so closing twice, or after a disconnect has already
    // removed the session, is no error. Closing also cancels an open in progress, whose next
    // answer finds no session.
    if (session) {
        // The CMS number goes to the CMS in CloseSession's own notice; the
        // request keeps the caller's session id, by which its answer is matched.
        CloseSession(session.get());
        RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] TransitModule::HandleCloseVideo: sessionId[%d],sessionForCMS[%d]",
                  close->m_nSessionId, session->m_sessionForCMS);
    }
    ReturnMsg(msg, 0);
    return 0;
}

// Serves both commands by trying one payload type after the other. The flag alone decides which
// step is sent, so it has to agree with the message type, as it does in DealWithOneRequest.
int TransitModule::HandlePauseResume(RWSDKMessage* msg, bool pause)
{
    int sessionId = 0;
    if (auto* p = msg->Payload<PauseVideoMsg>())
        sessionId = p->m_nSessionId;
    else if (auto* r = msg->Payload<ResumeVideoMsg>())
        sessionId = r->m_nSessionId;
    wbl::DRefPtr<RealSession> session = GetRealSession(sessionId);
    if (!session) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  pause ? "[WSDK] TransitModule::HandlePauseVideo pRealSession is NULL: sessionId[%d]"
                        : "[WSDK] TransitModule::HandleResumeVideo pRealSession is NULL: sessionId[%d]",
                  sessionId);
        return RWSDK_RET_UNKNOWN_SESSION;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    if (!rtsp) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  pause ? "[WSDK] TransitModule::HandlePauseVideo RtspMdl not found: MdlId[%d]"
                        : "[WSDK] TransitModule::HandleResumeVideo RtspMdl not found: MdlId[%d]",
                  session->m_rtspMdlId);
        return RWSDK_RET_RTSPMDL_NOT_FIND;
    }
    // Resuming is a PLAY step on the session that SETUP created. The caller gets 0 as soon as the
    // step is posted, which does not mean that the server has carried it out.
    wbl::DRefPtr<RWSDKMessage> step = NewStep(*session, pause ? RtstMsg::STEP_PAUSE : RtstMsg::STEP_PLAY);
    PostMsg(this, step.get(), rtsp, true);
    ReturnMsg(msg, 0);
    return 0;
}

int TransitModule::HandleVideoRtspDisconnect(RWSDKMessage* msg)
{
    auto* notice = msg->Payload<VideoRtspDisconnectMsg>();
    const int moduleId = notice->m_nSequence;  // the RTSP module's id
    // The first session of that module: live, then playback, then talk.
    auto find = [moduleId](wbl::DMutex& mutex, auto& sessions) {
        // The reference is taken under the mutex and the mutex is released on return. CloseSession
        // needs both: it locks the same map to erase the entry, and the session is still read
        // after that.
        wbl::DRefPtr<MediaSession> found;
        wbl::DMutexGuard guard(mutex);
        for (auto& s : sessions) {
            if (s.second->m_rtspMdlId == moduleId) {
                found = s.second.get();
                break;
            }
        }
        return found;
    };
    wbl::DRefPtr<MediaSession> session = find(m_realMutex, m_realSessions);
    if (session)
        DropUrlStream(session->GetSessionId());  // a shared URL's stream ends with it
    if (!session)
        session = find(m_pbMutex, m_pbSessions);
    if (!session)
        session = find(m_talkMutex, m_talkSessions);
    // No session uses this connection any more, for instance because it was closed first, so the
    // callback queue hears nothing.
    if (!session)
        return -1;
    CloseSession(session.get());
    // The notice arrives with the RTSP module's id and leaves with the session's id and kind,
    // which is what the receiver can match to a stream it opened. One notice closes one session.
    notice->m_nSessionId = session->GetSessionId();
    notice->m_nSessionKind = session->GetMediaType();
    PushCallback(msg);
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::HandleVideoRtspDisconnect Real: sessionId[%d]",
              session->GetSessionId());
    return 0;
}

int TransitModule::HandleQueryServerList(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryServerListMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    // The same message visits two servers in turn, and the stage records which of them is being
    // asked: 0 for the CMS, 1 for the PCS. It must be set before posting, because
    // OnQueryServerListResponse goes by it.
    query->m_nStage = 0;
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0)
        return RWSDK_RET_SENDDATA_FAILED;
    return 0;
}

void TransitModule::OnQueryServerListResponse(RWSDKMessage* msg)
{
    auto* query = msg->Payload<QueryServerListMsg>();
    if (query->m_nStage == 1) {
        // The PCS's part is a bonus: the caller has the CMS's list either way.
        ReturnMsg(msg, 0);
        return;
    }
    if (query->m_nStage != 0) {
        ReturnMsg(msg, -1);
        return;
    }
    // Without the CMS's list there is nothing to add to, so its error goes straight to the caller
    // and the PCS is not asked.
    if (query->m_nResult != 0) {
        ReturnMsg(msg, query->m_nResult);
        return;
    }
    // The stage has to change before the message is posted again; otherwise the PCS's answer would
    // be taken for the CMS's and sent to the PCS once more.
    query->m_nStage = 1;
    IRWSDKModule* pcs = GetHost() ? GetHost()->GetModule(RWSDK_MDL_PCS) : nullptr;
    if (!pcs || PostMsg(this, msg, pcs, false) != 0)
        ReturnMsg(msg, 0);
}

// Only posts a tick to this module; the keep-alives are sent when DealWithOneMsg handles it. A
// tick from a timer that is no longer current is ignored. The test for a negative id is needed as
// well, because Stop leaves -1 in m_callTimer and an id of -1 would otherwise match.
void TransitModule::OnTimer(int timerId)
{
    if (timerId < 0 || timerId != m_callTimer.load())
        return;
    wbl::DRefPtr<RWSDKMessage> tick(new RWSDKMessage(RWSDK_CMD_CHECK_HB));
    if (tick->GetPayload())
        PostMsg(nullptr, tick.get(), this, true);
}

}  // namespace RWSdk
