// Media transit: stream URLs for other players and stream URLs given back.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Module/CRTPCommUnit.h"
#include "Module/IMediaGatewayAddrs.h"
#include "Module/RTSPClientCommMdl.h"
#include "Module/ServerAddrs.h"
#include "Module/TransitModule.h"
#include "RTP/CRTPSession.h"
#include "Src/RWSDKLog.h"
#include "Src/msg/ExtraAMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/RtstMsg.h"

namespace RWSdk {

namespace {

// Hands out stream URLs and plays URLs that a caller brings along. An external URL is put together
// on the spot from the camera id and the gateway's address. Other URLs are requested from the CMS,
// with a session that remembers the CMS number until the URL is closed. A caller's own URL runs
// through SETUP and PLAY; m_urlStreams, guarded by m_urlMutex, leads from the request's m_nValue1
// to its session, so that a later teardown can find it and a failed start can remove it.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, because it would match at
    // every position and the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Only 2 and 3 are told apart; every other number gives "h264".
const char* CodecText(int codec)
{
    return codec == 2 ? "mpeg4" : codec == 3 ? "jpeg" : "h264";
}

// The numbers count from 1, so 3 gives "720P". Anything outside 1 to 8 gives "CIF".
const char* ResolutionText(int resolution)
{
    static const char* const kTexts[] = {"1080P", "130M", "720P", "D1", "CIF", "QCIF", "VGA", "QVGA"};
    return resolution >= 1 && resolution <= 8 ? kTexts[resolution - 1] : "CIF";
}

}  // namespace

// Builds the encoded id from the device code and the last field. "dev@x$1$0$2" has index 2, loses
// three fields to become "dev@x", is joined to "dev@x$2" and comes out as "dev%40x%242". An id
// without any '$' is kept whole and gets index 0.
std::string TransitModule::GatewayCameraId(const std::string& channelId)
{
    const size_t last = channelId.rfind('$');
    const int index = last == std::string::npos ? 0 : atoi(channelId.c_str() + last + 1);
    // The device code: the channel id without its last three fields.
    std::string device = channelId;
    for (int i = 0; i < 3; ++i) {
        const size_t at = device.rfind('$');
        if (at == std::string::npos)
            break;
        device.erase(at);
    }
    char id[64];
    snprintf(id, sizeof id, "%s$%d", device.c_str(), index);
    std::string out = id;
    ReplaceAll(out, "@", "%40");
    ReplaceAll(out, "$", "%24");
    return out;
}

// Null when there is no host, no CMS module, or a module that does not implement the interface;
// callers have to check.
IMediaGatewayAddrs* TransitModule::GatewayAddrs()
{
    return dynamic_cast<IMediaGatewayAddrs*>(GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr);
}

// Answers without a round trip to the CMS: the message is returned before the call ends. On a
// failure the message is not returned here, and the code is the return value alone.
int TransitModule::HandelGetExternalStreamUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<GetExternalStreamUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    IMediaGatewayAddrs* addrs = GatewayAddrs();
    // A missing gateway interface gives an empty host, so the check below also protects the later
    // use of addrs. The host is limited to 45 characters.
    const std::string host = addrs ? addrs->GetCmsServerHost().substr(0, 45) : "";
    if (host.empty())
        return RWSDK_RET_NO_FOUND_MGW;
    p->m_szCameraId[sizeof p->m_szCameraId - 1] = '\0';
    const std::string channel = p->m_szCameraId;
    const size_t last = channel.rfind('$');
    const size_t first = channel.find('$');
    if (last == std::string::npos || first == std::string::npos) {
        RWSDK_LOG(RWSDK_LOG_ERROR,
                  "TransitModule::HandelGetExternalStreamUrl failed : nIndex[%d],nStartIndex[%d].", -1, -1);
        return -1;
    }
    // Keeps what stands before the first '$' and after the last one: "cam$1$0$3" becomes
    // "cam%243". With a single '$' both searches meet at the same place, and "cam$3" gives the
    // same text.
    std::string camera = channel.substr(0, first) + "%24" + channel.substr(last + 1);
    ReplaceAll(camera, "@", "%40");
    const int port = addrs->GetGatewayPort();
    if (p->m_bUseVcs)
        snprintf(p->m_szUrl, sizeof p->m_szUrl,
                 "rtsp://%s:%d/kva/monitor/param?cameraid=%s&substream=%d&vcsvideocodec=%s&vcsresolution=%s"
                 "&vcsfps=%d&vcsbps=%d&usedvcs=%d&trackID=%d",
                 host.c_str(), port, camera.c_str(), p->m_nSubStream, CodecText(p->m_nVideoCodec),
                 ResolutionText(p->m_nResolution), p->m_nFrameRate, p->m_nBitRate, 1, p->m_nTrackId);
    else
        snprintf(p->m_szUrl, sizeof p->m_szUrl,
                 "rtsp://%s:%d/kva/monitor/param?cameraid=%s&substream=%d&trackID=%d", host.c_str(), port,
                 camera.c_str(), p->m_nSubStream, p->m_nTrackId);
    ReturnMsg(msg, p->m_nResult);
    return 0;
}

// The session is registered under the sequence number before the request is posted, because
// OnGetStreamUrlResponse looks it up by that number. If posting fails, it is removed again. The
// module id is 0, as no RTSP connection belongs to it.
int TransitModule::HandelGetStreamUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<GetStreamUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    p->m_szCameraId[sizeof p->m_szCameraId - 1] = '\0';
    const int seq = p->m_nSequence;
    // A session that only keeps the CMS number, for the give-back.
    wbl::DRefPtr<RealSession> session(new RealSession(seq));
    session->m_cameraId = p->m_szCameraId;
    AddRealSession(session.get());
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::HandelGetStreamUrl: sessionId[%d],cameraId[%s]", seq,
              p->m_szCameraId);
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0) {
        DelRealSession(0, seq);
        return RWSDK_RET_SENDDATA_FAILED;
    }
    return 0;
}

void TransitModule::OnGetStreamUrlResponse(RWSDKMessage* msg)
{
    auto* p = msg->Payload<GetStreamUrlMsg>();
    wbl::DRefPtr<RealSession> session = GetRealSession(p->m_nSequence);
    if (session)
        session->m_sessionForCMS = p->m_nCmsSession;
    if (p->m_nResult != 0)
        DelRealSession(0, p->m_nSequence);  // nothing to give back
    ReturnMsg(msg, p->m_nResult);
}

// The CMS knows the stream by its own number, so the session id is exchanged for it before the
// message goes on: with session 12 and CMS number 90, the CMS receives 90. An id not found here is
// passed on unchanged.
int TransitModule::HandelCloseStreamUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<CloseStreamUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    if (wbl::DRefPtr<RealSession> session = GetRealSession(p->m_nSessionId)) {
        p->m_nSessionId = session->m_sessionForCMS;
        DelRealSession(session->m_rtspMdlId, session->GetSessionId());
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "TransitModule::CloseStreamUrlMsg: sessionId[%d]", p->m_nSequence);
    IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr;
    if (!cms || PostMsg(this, msg, cms, false) != 0)
        return RWSDK_RET_SENDDATA_FAILED;
    return 0;
}

}  // namespace RWSdk

namespace RWSdk {

namespace {

// A list of RTSP URLs joined by "|", each "rtsp://..." without control
// characters.
bool IsPlainRtspUrlList(const std::string& list)
{
    if (list.empty())
        return false;
    size_t from = 0;
    for (;;) {
        // Without another '|' find gives npos, and min turns that into the end of the list, which
        // also ends the loop below.
        const size_t end = std::min(list.find('|', from), list.size());
        const std::string url = list.substr(from, end - from);
        // The scheme may be in upper or lower case, and at least one character must follow its
        // seven. An empty part, as left by "||" or a '|' at the end, fails here too.
        if (url.size() <= 7 || strncasecmp(url.c_str(), "rtsp://", 7) != 0)
            return false;
        // As unsigned values, bytes from 0x80 up count as 128 to 255 and pass; as signed ones they
        // could fall below 0x20.
        for (unsigned char c : url)
            if (c < 0x20 || c == 0x7f)
                return false;
        if (end == list.size())
            return true;
        from = end + 1;
    }
}

}  // namespace

// Starts a caller's URL without asking the CMS for one, so the session goes straight to SETUP.
// Media is taken interleaved, inside the RTSP connection. Unfit input is refused before a session
// or a map entry exists.
int TransitModule::HandlePlayRtspUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<PlayRtspUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    p->m_szUrl[sizeof p->m_szUrl - 1] = '\0';
    // The URLs come from another client: only RTSP URLs of plain text.
    if (!IsPlainRtspUrlList(p->m_szUrl))
        return RWSDK_RET_RTSPMSG_INVALID_CMD;
    const int seq = p->m_nSequence;
    wbl::DRefPtr<RealSession> session(new RealSession(seq));
    session->SetListener(this);
    session->SetDataCallback(p->m_pDataCallback, p->m_pUserData);
    session->SetRealMode(1);
    session->SetDirect(true);
    session->m_mediaStep = MediaSession::MEDIA_STEP_REQTOCMS;
    AddRealSession(session.get());
    p->m_nSessionId = seq;
    {
        wbl::DMutexGuard guard(m_urlMutex);
        // A teardown brings only m_nValue1, so this entry is its way to the session. It is made
        // before SETUP is sent, so an early teardown finds it as well.
        m_urlStreams[p->m_nValue1] = seq;
    }
    ServerAddrs addrs = ServerAddrs::Parse(p->m_szUrl);
    wbl::DRefPtr<CRTSPClientCommMdl> rtsp =
        StartStreamRtsp(*session, addrs, RTP_TRANSPORT_INTERLEAVED, false, "realRtspMdl");
    int localPort = 0;
    PrepareReceiver(*session, *rtsp, addrs.ipv6, &localPort, nullptr);
    session->m_rtspUrl = p->m_szUrl;
    session->m_token = static_cast<uint32_t>(p->m_nToken);
    session->m_mediaStep = MediaSession::MEDIA_STEP_RTSP;
    wbl::DRefPtr<RWSDKMessage> step = NewStep(*session, RtstMsg::STEP_SETUP);
    step->Payload<RtstMsg>()->m_bCallerUrl = 1;
    // A SETUP that was not sent brings no answer, so the entry has to go here and not in
    // OnRtspUrlResponse.
    if (!SendStep(msg, step.get(), rtsp.get(), *session))
        DropUrlStream(seq);
    return 0;
}

// Searches by value, as the map is keyed by m_nValue1. If a teardown has already taken the entry,
// nothing happens, so failure paths need no check first. The session itself is left to the caller.
void TransitModule::DropUrlStream(int sessionId)
{
    wbl::DMutexGuard guard(m_urlMutex);
    for (auto it = m_urlStreams.begin(); it != m_urlStreams.end(); ++it) {
        if (it->second == sessionId) {
            m_urlStreams.erase(it);
            return;
        }
    }
}

// Serves both steps of a caller's URL. The answer to SETUP is turned into the PLAY step in the
// same message, and the caller's request goes back to waiting; the answer to PLAY then arrives
// here again and ends the start.
void TransitModule::OnRtspUrlResponse(RWSDKMessage* stepMsg)
{
    auto* step = stepMsg->Payload<RtstMsg>();
    // Read now, because m_nStep is overwritten when the message is reused for PLAY.
    const bool setup = step->m_nStep == RtstMsg::STEP_SETUP;
    wbl::DRefPtr<RWSDKMessage> request;
    if (PopWaitingMsg(step->m_nSequence, request) != 0 || !request) {
        RWSDK_LOG(RWSDK_LOG_INFO,
                  setup ? "[WSDK] TransitModule::OnRealSetupResponse PopWaitingMsg not found: sequence[%d]"
                        : "[WSDK] TransitModule::OnRealPlayResponse PopWaitingMsg not found: sequence[%d]",
                  step->m_nSequence);
        return;
    }
    const int seq = request->GetPayload()->m_nSequence;
    wbl::DRefPtr<RealSession> session = GetRealSession(seq);
    if (!session) {
        DropUrlStream(seq);
        ReturnMsg(request.get(), RWSDK_RET_ALREADY_CANCELED);
        return;
    }
    CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId);
    int result = step->m_nResult;
    // A module that has gone counts as a failed step even if the answer says 0, and takes the same
    // clean-up.
    if (!rtsp)
        result = RWSDK_RET_RTSPMDL_NOT_FIND;
    if (result != 0) {
        DropUrlStream(seq);
        CloseSession(session.get());
        ReturnMsg(request.get(), result);
        return;
    }
    if (setup) {
        session->m_rtspSession = step->m_strSession.substr(0, step->m_strSession.find(';'));
        session->m_mediaStep = MediaSession::MEDIA_STEP_SETUP;
        step->m_nStep = RtstMsg::STEP_PLAY;
        // PLAY has to name the session that SETUP opened, and without the parameters that followed
        // the id.
        step->m_strSession = session->m_rtspSession;
        if (!SendStep(request.get(), stepMsg, rtsp, *session))
            DropUrlStream(seq);
        return;
    }
    session->m_mediaStep = MediaSession::MEDIA_STEP_PLAY;
    // The CMS module reports the shared stream as playing.
    if (IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr)
        PostMsg(nullptr, request.get(), cms, true);
}

// The entry is looked up and erased under one lock, so of two teardowns for the same stream only
// one gets the session. The message goes on to the CMS module either way.
int TransitModule::HandleTeardownRtspUrl(RWSDKMessage* msg)
{
    auto* p = msg->Payload<TeardownRtspUrlMsg>();
    if (!p)
        return RWSDK_RET_MSG_EMPTY;
    int sessionId = 0;
    {
        wbl::DMutexGuard guard(m_urlMutex);
        auto it = m_urlStreams.find(p->m_nValue1);
        if (it != m_urlStreams.end()) {
            sessionId = it->second;
            m_urlStreams.erase(it);
        }
    }
    if (wbl::DRefPtr<RealSession> session =
            sessionId ? GetRealSession(sessionId) : wbl::DRefPtr<RealSession>()) {
        // The receiver and the TCP link are released first, while the session and its module can
        // still be reached; DelRealSession comes last.
        UnregisterRtp(session->GetRtpUnit());
        if (CRTSPClientCommMdl* rtsp = GetRtspMdl(session->m_rtspMdlId))
            rtsp->UnlinkTcpSession();
        DelRealSession(session->m_rtspMdlId, sessionId);
    }
    if (IRWSDKModule* cms = GetHost() ? GetHost()->GetModule(RWSDK_MDL_CMS) : nullptr)
        PostMsg(nullptr, msg, cms, true);
    return 0;
}

}  // namespace RWSdk
