#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "Module/IRTPCommListener.h"
#include "Module/MediaSession.h"
#include "Module/RWSDKModule.h"
#include "Src/RWSDKFacadeServices.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/sync/DMutex.h"

class CRTPPacket;
class CRTPServerBase;

namespace RWSdk {
class IMediaGatewayAddrs;
}

namespace RWSdk {

class CRTPCommUnit;
class TransitPollThread;
class MulticastServerbase;
class CRTSPClientCommMdl;
class RtstMsg;
class OpenVideoMsg;
class OpenVideoExMsg;
class VideoExpctionMsg;
class SSExpctionMsg;
struct ServerAddrs;

// Media transit ("transitMdl"): carries the live streams. It asks the CMS
// module for a channel's media URL, makes a session and an RTSP module per
// stream, receives RTP on its shared poll threads and answers the caller once
// the stream plays. Requests it does not serve are answered with
// RWSDK_RET_MSG_INVALID_CMD.
class TransitModule : public RWSDKModule,
                      public IRWSDKLiveSessions,
                      public IRWSDKTalkSessions,
                      public IRWSDKCallSessions,
                      public IMediaSessListener,
                      public ITalkRelay {
public:
    explicit TransitModule(IRWSDKHost* host);
    ~TransitModule() override;

    // The poll threads, the RTSP modules, then the queue thread.
    int Start() override;
    // Stops the poll threads and RTSP modules, empties the maps, then stops
    // the queue thread. 0.
    int Stop() override;

    // The live session with that id, with a reference, or none.
    wbl::DRefPtr<RealSession> GetRealSession(int sessionId);
    // Registers a session under its id (replacing one registered there).
    int AddRealSession(RealSession* session);
    // Removes the RTSP module of that id, then the session: 0, or -1 when the
    // session was not registered.
    int DelRealSession(int rtspMdlId, int sessionId);
    int SetRealSessionState(int sessionId, int state) override;

    wbl::DRefPtr<PlaybackSession> GetPbSession(int sessionId);
    int DelPbSession(int rtspMdlId, int sessionId);

    wbl::DRefPtr<TalkSession> GetTalkSession(int sessionId);
    int DelTalkSession(int rtspMdlId, int sessionId);
    int SetTalkSessionState(int sessionId, int state) override;
    // Sends the audio on every talking session: 0, or -1 at the first one
    // whose RTSP connection is missing or down.
    int SendAudioData(const unsigned char* data, int length) override;

    // A new RTSP module under the next id, not yet started.
    wbl::DRefPtr<CRTSPClientCommMdl> AddRtspMdl(int transport, bool oneConnPerStream, bool multicast);
    // Without a reference: modules live until DelRtspMdl or Stop.
    CRTSPClientCommMdl* GetRtspMdl(int moduleId);
    int DelRtspMdl(int moduleId);
    size_t GetRtspMdlCount();
    // The first module whose four server addresses are these, or none;
    // modules in skip are passed over.
    wbl::DRefPtr<CRTSPClientCommMdl> FindRtspMdl(const ServerAddrs& addrs, const std::set<int>& skip = {});

    // Enters a receive unit in its poll server: the slot, or -1.
    int RegisterRtp(CRTPCommUnit* unit);
    int UnregisterRtp(CRTPCommUnit* unit);
    // Ends one stream (see the close paths); 0, or -1 without a session.
    int CloseSession(MediaSession* session);

    int OnMediaSessNotify(int kind, MediaSession* session) override;

    // Calls (TransitModuleCalls.cpp).
    wbl::DRefPtr<CallSession> GetCallSession(int sessionId);
    // Removes the call (its unit's thread stopped): 0, or -1 when unknown.
    int DelCallSession(int sessionId);
    // Our audio behind the call header on every call in state 2; 0.
    int SendCallAudio(const unsigned char* data, int length) override;
    // The keep-alive of every individual call and every group call in state 3.
    void SendCallKeepAlives();
    // The 16-byte call header: 0xFF 0x01, six zero bytes, 128 and the
    // channel number as 32-bit little-endian values.
    static void CallHeader(const std::string& channel, unsigned char out[16]);
    // One RTP packet (second header byte 0x80) carrying the record; nothing
    // for a record whose first byte is 0.
    static int SendCallKeepAlive(CRTPCommUnit* unit, const unsigned char record[16]);

    // Talk relaying (TransitModuleRelay.cpp).
    void QueueRelayPacket(int sessionId, CRTPPacket* packet) override;
    // The oldest packet queued for the session, with its reference, or null.
    CRTPPacket* PopRelayPacket(int sessionId);
    void PostRelayNotice(int sessionId) override;
    int RelayFromSession(CRTPPacket* packet, bool speaker, int sessionId, bool group) override;
    void DropRelayPackets(int sessionId) override;
    size_t RelayQueuedCount(int sessionId);
    // Sends bytes as RTP on the unit's session in its transport; 0 or negative.
    static int SendOnUnit(CRTPCommUnit* unit, const void* data, int length);
    static void SendPayload(CRTPCommUnit* unit, CRTPPacket* packet);

    // The gateway's form of a channel id: "<device code>$<channel index>",
    // at signs and "$" escaped.
    static std::string GatewayCameraId(const std::string& channelId);

    // How the module waits a given time on its own thread (the pause after a
    // talk's stop); a test hands its own to see the wait without taking it.
    using Sleep = std::function<void(int ms)>;
    void SetSleep(Sleep sleep);

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;
    // The JSON requests about a call, on their way to the SCS module.
    int DealWithSendJson(RWSDKMessage* msg) override;

private:
    int HandleOpenVideo(RWSDKMessage* msg);
    // Live video that the media server sends to another destination.
    int HandleOpenVideoEx(RWSDKMessage* msg);
    // A live session for the open request, at its first step.
    wbl::DRefPtr<RealSession> NewRealSession(const OpenVideoMsg& open);
    // Registers the session and asks the CMS module for its URL: 0, or a
    // failure code once the session is gone again.
    int AskCmsForStream(RWSDKMessage* msg, RealSession* session);
    int HandleCloseVideo(RWSDKMessage* msg);
    int HandlePauseResume(RWSDKMessage* msg, bool pause);
    void OnOpenVideoResponse(RWSDKMessage* msg);
    void OnOpenVideoResponseEx(RWSDKMessage* msg);
    // The checks every CMS answer to a live open passes first: the session to
    // go on with, or none once the answer is dealt with.
    wbl::DRefPtr<RealSession> AcceptOpenAnswer(RWSDKMessage* msg, int cmsSession);
    // The RTSP module and receiver of an answered open, and its SETUP step;
    // none once the caller has been answered with the listen failure.
    wbl::DRefPtr<RWSDKMessage> PrepareRealStream(RWSDKMessage* msg, RealSession& session,
                                                 const std::string& url, int32_t token, int transport,
                                                 bool multicast, wbl::DRefPtr<CRTSPClientCommMdl>* rtsp);
    void OnRtstResponse(RWSDKMessage* msg);
    void OnExtendedStepResponse(RWSDKMessage* msg);
    void OnRealSetupResponse(RWSDKMessage* step);
    // What the SETUP answer of a forwarded stream says of it, written into
    // the open request: 0, or RWSDK_RET_PARSE_TRANSPORT_FAILED.
    int ReadForwardedStream(RWSDKMessage* request, CRTSPClientCommMdl& rtsp, const RtstMsg& step);
    void OnRealPlayResponse(RWSDKMessage* step);
    int HandleVideoRtspDisconnect(RWSDKMessage* msg);
    // Stream failures the CMS reports (TransitModuleFailures.cpp).
    int HandleVideoException(RWSDKMessage* msg);
    void HandleMediaServerFailure(const VideoExpctionMsg& notice);
    void HandleCmsSessionFailure(RWSDKMessage* msg);
    void HandleStorageServerException(RWSDKMessage* msg);
    void HandleStorageServerFailure(const SSExpctionMsg& notice);
    // A talk exception: of a media server (kind 0) or of one talk (kind 1);
    // the storage-server failure of its text follows either.
    int HandleTalkException(RWSDKMessage* msg);
    // The server list: the CMS's part, then the PCS's.
    int HandleQueryServerList(RWSDKMessage* msg);
    void OnQueryServerListResponse(RWSDKMessage* msg);
    // The call keep-alive timer's tick becomes a CheckHBMsg on the queue.
    void OnTimer(int timerId) override;

    // Set-up steps every stream kind shares (TransitModuleSetup.cpp).
    int StreamTransport(int requested) const;
    // A started RTSP module for the servers; its id goes into the session.
    wbl::DRefPtr<CRTSPClientCommMdl> StartStreamRtsp(MediaSession& session, const ServerAddrs& addrs,
                                                     int transport, bool multicast, const char* threadName);
    // The session's receiver in the module's transport: a multicast receiver,
    // one linked to the RTSP connection, or one listening on a fresh local
    // port (*localPort). 0, or RWSDK_RET_RTP_LISTEN_FAILED.
    int PrepareReceiver(MediaSession& session, CRTSPClientCommMdl& rtsp, bool ipv6, int* localPort,
                        int* lastPort);
    // A step of the session's stream with the session's URL, RTSP session
    // and token, under a new sequence number.
    wbl::DRefPtr<RWSDKMessage> NewStep(const MediaSession& session, int stepNo);
    // Posts the step with the request waiting for its answer. A step that
    // cannot be posted closes the session and answers the request: false.
    bool SendStep(RWSDKMessage* request, RWSDKMessage* stepMsg, CRTSPClientCommMdl* rtsp,
                  MediaSession& session);
    // Whether the organisation still knows the device or channel.
    bool OrganisationKnows(const char* code, bool isDevice);
    // For a channel of the camera type that asks for it, the server manager
    // is to learn the device's server from the CMS.
    void LearnDeviceServer(const char* channelId);
    // On a SETUP answer: the receiver joins the group or opens towards the
    // server's ports, and is entered in its poll server. 0 or a failure code.
    int ConnectReceiver(MediaSession& session, CRTSPClientCommMdl& rtsp, const RtstMsg& step);
    // After a successful SETUP: the answer goes back as PLAY (true), or a
    // paused session's request is answered at once.
    bool PlayAfterSetup(RWSDKMessage* request, RWSDKMessage* stepMsg, MediaSession& session,
                        CRTSPClientCommMdl* rtsp);

    // Talk (TransitModuleTalk.cpp).
    int HandleStartTalk(RWSDKMessage* msg);
    int HandleStopTalk(RWSDKMessage* msg);
    int HandlePauseResumeTalk(RWSDKMessage* msg, bool pause);
    void OnStartTalkResponse(RWSDKMessage* msg);
    void OnTalkSetupResponse(RWSDKMessage* step);
    void OnTalkPlayResponse(RWSDKMessage* step);
    void OnTalkPauseResponse(RWSDKMessage* step);
    int HandleTalkStoppedByServer(RWSDKMessage* msg);
    int HandleStartCall(RWSDKMessage* msg);
    void OnStartCallResponse(RWSDKMessage* msg);
    int HandleInviteCall(RWSDKMessage* msg);
    int HandleStopOrBye(RWSDKMessage* msg, bool bye);
    int HandleModifyCallStatus(RWSDKMessage* msg);
    void OnCallJsonResponse(RWSDKMessage* msg);
    void AddCallSession(CallSession* session);
    void StopCallAtScs(const char* group, int firstId, int secondId);
    // Starts the keep-alive timer, or starts it again.
    void StartCallTimer();
    // Listens for the call's media on up to four fresh ports; the port or -1.
    int ListenCall(CallSession& session, const char* failText);
    // A relay notice: forwards a packet queued for another relay session.
    int RelayTalkPacket(RWSDKMessage* msg);
    void StopTalkAtCms(const char* channelId, int talkType, int sessionForCms);

    // Stream URLs (TransitModuleUrls.cpp).
    int HandelGetExternalStreamUrl(RWSDKMessage* msg);
    int HandelGetStreamUrl(RWSDKMessage* msg);
    void OnGetStreamUrlResponse(RWSDKMessage* msg);
    int HandelCloseStreamUrl(RWSDKMessage* msg);
    IMediaGatewayAddrs* GatewayAddrs();
    // The media gateway (TransitModuleGateway.cpp).
    int HandleOpenVideoExMgw(RWSDKMessage* msg);
    void OnOpenVideoReDirectResponse(RWSDKMessage* step);
    wbl::DRefPtr<RealSession> NewGatewaySession(OpenVideoExMsg& open);
    // The answer of a TEARDOWN sent to a module that goes after it: the
    // module is removed (true), or it was no such module (false).
    bool OnClosingRtspResponse(int moduleId);
    void SweepClosingRtsp();
    // The RTSP module, receiver and first step of a live stream at url.
    void StartRealRtsp(RWSDKMessage* msg, RealSession& session, const std::string& url, uint32_t token,
                       int stepNo);
    // Shared RTSP URLs, by the central server's handle.
    int HandlePlayRtspUrl(RWSDKMessage* msg);
    void OnRtspUrlResponse(RWSDKMessage* step);
    int HandleTeardownRtspUrl(RWSDKMessage* msg);
    void DropUrlStream(int sessionId);

    // Playback and download (TransitModulePlayback.cpp).
    // The Ex forms (redirect) are those whose server sends the stream to
    // the destination the caller names.
    template <class Start>
    int HandleStartPlayback(RWSDKMessage* msg, bool byTime, bool ex);
    template <class Start>
    void OnStartPlaybackResponse(RWSDKMessage* msg);
    void OnPlaybackSetupResponse(RWSDKMessage* step);
    // After SETUP: a UDP stream's receiver is entered in its poll server. 0
    // or a failure code.
    int ReceivePlayback(PlaybackSession& session, CRTSPClientCommMdl& rtsp);
    // After the SETUP of a redirected stream: what the answer says of it goes
    // into the start request, and the PLAY takes the request's speed. 0 or
    // RWSDK_RET_PARSE_TRANSPORT_FAILED.
    int ReadRedirectedStream(RWSDKMessage* request, CRTSPClientCommMdl& rtsp, RtstMsg& step);
    // The start request waiting for the answer of a playback step, and its
    // session; false once the answer is dealt with.
    bool TakePlaybackStart(RWSDKMessage* stepMsg, wbl::DRefPtr<RWSDKMessage>& request,
                           wbl::DRefPtr<PlaybackSession>& session, CRTSPClientCommMdl** rtsp);
    void OnPlaybackPlayResponse(RWSDKMessage* step);
    int HandelOptionPlayback(RWSDKMessage* msg);
    void OnOptionPresponse(RWSDKMessage* step);
    void OnPlaybackPauseResponse(RWSDKMessage* step);
    int HandleStopPlayback(RWSDKMessage* msg);
    int HandlePlaybackControl(RWSDKMessage* msg);
    void NotifyPlaybackOver(RWSDKMessage* msg);
    // A step of a playback session's stream, filled from the session.
    wbl::DRefPtr<RWSDKMessage> PlaybackStep(PlaybackSession& session, int step);
    void CloseCmsPlayback(int sessionForCms);
    // Tells the CMS module to end its media session, while logged in.
    void CloseCmsSession(int sessionForCms);
    bool CmsLogined();
    // Posts a notification to the callback queue through its filter.
    void PushCallback(RWSDKMessage* msg);

    std::mutex m_relayQueueMutex;
    std::map<int, std::deque<CRTPPacket*>> m_relayQueues;  // each packet with a reference
    wbl::DMutex m_realMutex;  // re-entrant: a walk of the map may close a session of it
    std::map<int, wbl::DRefPtr<RealSession>> m_realSessions;
    wbl::DMutex m_pbMutex;
    std::map<int, wbl::DRefPtr<PlaybackSession>> m_pbSessions;
    wbl::DMutex m_talkMutex;
    std::map<int, wbl::DRefPtr<TalkSession>> m_talkSessions;
    wbl::DMutex m_callMutex;
    std::map<int, wbl::DRefPtr<CallSession>> m_callSessions;
    wbl::DMutex m_urlMutex;
    std::map<int, int> m_urlStreams;  // handle -> live session id
    wbl::DMutex m_rtspMutex;
    std::map<int, wbl::DRefPtr<CRTSPClientCommMdl>> m_rtspMdls;
    // Modules whose TEARDOWN is under way, with the session whose receiver
    // they may still feed; under m_rtspMutex.
    struct ClosingRtsp {
        wbl::DRefPtr<RealSession> session;
        std::chrono::steady_clock::time_point since;
    };
    static constexpr int kClosingRtspSeconds = 10;
    std::map<int, ClosingRtsp> m_closingRtsp;
    std::unique_ptr<CRTPServerBase> m_tcpServer;
    std::unique_ptr<CRTPServerBase> m_udpServer;
    std::unique_ptr<MulticastServerbase> m_mcastServer;
    std::unique_ptr<TransitPollThread> m_tcpThread;
    std::unique_ptr<TransitPollThread> m_udpThread;
    std::unique_ptr<TransitPollThread> m_mcastThread;
    Sleep m_sleep;
    const bool m_bOneConnPerStream = true;
    std::atomic<int> m_callTimer{-1};
};

}  // namespace RWSdk
