#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Module/IMediaGatewayAddrs.h"
#include "Module/RWSDKModule.h"
#include "Module/ServerSession.h"
#include "Src/RWSDKModuleServices.h"
#include "wbl/doc/Json.h"
#include "wbl/sync/DMutex.h"

class CFLMessage;
class CFLCUMessageRequest;

namespace RWSdk {

class GetGroupMsg;
class LoginMsg;
class StartPbByFileMsg;

// The central-server module ("cmsClient"): the TCP session to the CMS and a
// module thread at once. It logs in (pre-log-in, plain or digest), keeps the
// session with heartbeats, reconnects after a loss, and turns SDK requests
// into CFL requests through its request table (one row per request type) and
// the answers back through its answer table (one row per operation).
class CMSClientMdl : public ServerSession,
                     public RWSDKModule,
                     public IRWSDKCmsState,
                     public IMediaGatewayAddrs {
public:
    static constexpr int kUnit = 7;  // "OP_CLIENT"
    static constexpr int kReconnectMs = 10000;
    static constexpr int kWatchMs = 1000;
    // A log-in without an answer for this long is given up (result 3).
    static constexpr int64_t kLoginTimeoutMs = 15000;
    // A request without an answer for this long is answered with 2.
    static constexpr int64_t kRequestSpanMs = 60000;
    // Silence of this many heartbeat periods ends the connection.
    static constexpr int kSilentPeriods = 3;

    explicit CMSClientMdl(IRWSDKHost* host);
    ~CMSClientMdl() override;

    int Start() override;
    // Closes the connection and stops the thread; every request still
    // waiting for its answer is answered RWSDK_RET_NET_CONNECT_FAILED.
    int Stop() override;
    // A request while logged in (the log-in's own aside) is handled and sent
    // at once on the caller's thread when the module is idle; everything
    // else is queued.
    int PushMsg(wbl::DMessage* msg) override;

    bool IsLogined() const override { return m_bLogined.load(std::memory_order_acquire); }
    bool IsRestoringSession() const override;
    void GetLocalIp(char* buffer, int size) override;
    void TakeServerAddrs(std::list<std::string>& out) override;
    // The follow-up list: entries removed by RemoveFollowUp(16), added by AppendFollowUp(4).
    void RemoveFollowUp(int entry) override;
    void AppendFollowUp(int entry) override;
    std::list<int> GetFollowUps();
    std::list<int> GetServerListKinds();

    void OnTimer(int timerId) override;
    int OnData(int socketId, const char* data, int length) override;
    int DealWithNetClose(int socketId, int error) override;
    int32_t OnCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet) override;
    int32_t OnLargeCmd(int32_t firstId, int32_t connectionId, CFLMessage* packet, const char* body) override;

    // The result code of a CMS error status for an operation.
    static int MapErrorStatus(uint32_t operation, int status);
    // Lowercase hexadecimal MD5 of "user:realm:password", and of "ha1:nonce".
    static std::string DigestHa1(const std::string& user, const std::string& realm,
                                 const std::string& password);
    static std::string DigestResponse(const std::string& ha1, const std::string& nonce);
    // The port of the first "host[:port]" entry of a "|" list whose host is
    // host (80 without a port); -1 when none is.
    static int WebPortFor(const std::string& webAddrs, const std::string& host);
    // The clock offset of a synchronisation by the CMS: its times S1, S3 and
    // ours L1, L3 (seconds; each division rounded toward zero).
    static int64_t SyncOffset(int64_t s1, int64_t l1, int64_t s3, int64_t l3);

    // The reconnect period and the longest wait for an answer; tests shorten them.
    void SetReconnectPeriodMs(int ms) { m_nReconnectMs = ms; }
    void SetRequestSpanMs(int64_t ms) { m_nRequestSpanMs = ms; }
    int GetHeartbeatPeriodMs() const { return m_nHeartbeatMs.load(); }
    // 1: the organisation changes the CMS pushes are ignored (0 by default).
    void SetIgnoreOrgPushes(int ignore) { m_nIgnoreOrgPushes.store(ignore); }
    // The PCS module tells once it has its server: from then on every
    // organisation load asks it for the checkpoint devices' states.
    void SetPcsConfigured(bool configured) { m_bPcsConfigured.store(configured); }
    uint32_t GetSessionId() const { return m_nId; }
    // Runs on the module thread after each log-in, before the server lists
    // are asked for: the user id, the local address of the connection and
    // the CMS's address, for the modules that need them. Set before Start.
    using LoginHook =
        std::function<void(uint32_t userId, const std::string& localIp, const std::string& cmsIp)>;
    void AddLoginHook(LoginHook hook) { m_loginHooks.push_back(std::move(hook)); }

    // The addresses gateway URLs are built from (any thread): the CMS's host
    // of the last log-in, and the first media gateway of the server list.
    std::string GetCmsServerHost() override;
    std::string GetGatewayHost() override;
    int GetGatewayPort() override;

    // The user of the last log-in, for the server modules.
    // The server manager reads it from its own thread.
    std::string GetLoginUserName() const
    {
        std::lock_guard<std::mutex> guard(m_userNameLock);
        return m_strUserName;
    }

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;
    int DealWithSendJson(RWSDKMessage* msg) override;

    void SetLogined(bool logined) { m_bLogined.store(logined, std::memory_order_release); }
    void SetLocalIp(const char* ip);
    void AddServerAddr(const std::string& addr);

private:
    using RequestHandler = int (CMSClientMdl::*)(RWSDKMessage* msg);
    using AnswerParser = int (CMSClientMdl::*)(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // A row of the request table: the SDK type, its handler (which builds
    // the packet class of the request and sends it).
    struct RequestRow {
        int typeId;
        RequestHandler handler;
    };
    // A row of the answer table: the CFL operation and the parser of its
    // successful answer into the waiting request.
    struct AnswerRow {
        uint32_t operation;
        AnswerParser parser;
        // Set, the row serves only a waiting request of that type, ahead of
        // the operation's general row.
        int waitingType = 0;
    };
    static const RequestRow kRequestRows[];
    static const AnswerRow kAnswerRows[];
    // The organisation download's rows (CMSOrgTree.cpp), each ending with a null row.
    static const RequestRow kOrgRequestRows[];
    static const AnswerRow kOrgAnswerRows[];
    static RequestHandler FindHandler(int typeId);
    static AnswerParser FindParser(uint32_t operation);
    static AnswerParser FindParser(uint32_t operation, int waitingType);

    // Sends packet with a new sequence number; on 0 the message waits under
    // it. Unaddressed, the request line names no host (address empty, port 0).
    int SendAndWait(CFLMessage* packet, RWSDKMessage* msg, int* sequence = nullptr, bool addressed = true);
    void FillRequestLine(CFLMessage* packet, int sequence, bool addressed = true);

    // The log-in (CMSLogin.cpp).
    int HandlePreLogin(RWSDKMessage* msg);
    int HandleLogin(RWSDKMessage* msg);
    int HandleLoginWithEncryption(RWSDKMessage* msg);
    int HandleLogout(RWSDKMessage* msg);
    int HandleParkingLotChange(RWSDKMessage* msg);
    int StartLogin(LoginMsg* login, RWSDKMessage* msg, int auth, bool withPassword, bool digest);
    int OnLoginResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    void StartHeartbeat(int periodMs);
    void PostSelfLogin(int typeId);
    // A log-in the module queued for itself that a log-out has overtaken.
    bool IsSelfLoginAfterLogout(const RWSDKMessage* msg) const;

    // Server lists, server addresses, the device's DMS (CMSServerLists.cpp).
    int HandleGetServerList(RWSDKMessage* msg);
    int HandleGetServerInfo(RWSDKMessage* msg);
    int HandleQueryDevServer(RWSDKMessage* msg);
    int HandleSetSyncTime(RWSDKMessage* msg);
    int OnServerListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int OnDevDmsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // Asks for the lists of the server-list kinds, each for its module.
    void RequestServerLists();

    // Record requests (CMSRecords.cpp).
    int HandleQueryDateHasRecord(RWSDKMessage* msg);
    int HandleQueryRecord(RWSDKMessage* msg);
    int OnQueryRecordResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // The two-part camera id "device$channel" of a channel id: 0, or 9 for a
    // channel the organisation does not hold.
    int CameraIdOf(const char* channelId, bool fromId, char* cameraId, size_t size);
    int OnRecordStatusResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int HandleQueryAlarmRecord(RWSDKMessage* msg);
    int OnAlarmRecordResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);

    // Playback addresses, their closes, record deletion (CMSPlayback.cpp).
    int HandleStartPbByFile(RWSDKMessage* msg);
    int HandleStartPbByTime(RWSDKMessage* msg);
    int HandleGetPbByTimeUrl(RWSDKMessage* msg);
    int HandleClosePbByTimeUrl(RWSDKMessage* msg);
    int HandleDeleteRecord(RWSDKMessage* msg);
    void SendStopPlayback(RWSDKMessage* msg);
    int OnStartPlayBackResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int OnTimePlayResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // Record tags (CMSTags.cpp).
    int HandleQueryTagInfo(RWSDKMessage* msg);
    int HandleOperatorTagInfo(RWSDKMessage* msg);
    int OnQueryTagResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int OnOperateTagResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // The camera id of a playback's channel: four-part ids are cut without a
    // lookup (an id without "$" serves whole), others are looked up (9).
    int PlaybackCameraIdOf(char* channelId, size_t channelSize, bool fourPart, char* cameraId, size_t size);
    int SendPlaybackByFile(StartPbByFileMsg* pb, bool fourPart, RWSDKMessage* msg);
    int SendPlaybackByTime(char* channelId, size_t channelSize, bool fourPart, int source, int streamType,
                           int64_t begin, int64_t end, RWSDKMessage* msg);

    // Live video, stream addresses and talks (CMSMedia.cpp).
    int HandleOpenVideo(RWSDKMessage* msg);
    int HandleOpenVideoEx(RWSDKMessage* msg);
    int HandleGetStreamUrl(RWSDKMessage* msg);
    // Sends "cuRequestVideo" for a channel id that the organisation holds (9
    // when it does not); on 0 the message waits.
    int SendVideoOfChannel(char (&channelId)[64], int type, int streamType, RWSDKMessage* msg);
    int HandleCloseStreamUrl(RWSDKMessage* msg);
    int HandleStartTalk(RWSDKMessage* msg);
    // The one-way closes of a stream and a talk: no result travels back.
    void SendCloseVideo(RWSDKMessage* msg);
    void SendStopTalk(RWSDKMessage* msg);
    int OnVideoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int OnStartTalkResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // The device code and channel number of a talk's id: 0, or 9 when the
    // channel talk's channel is not in the organisation.
    int TalkTargetOf(const char* id, int talkType, std::string& device, int& channelNo);
    // Video lock, video-wall recording, talk records (CMSLockAndTalkRecords.cpp).
    int HandleLockVideo(RWSDKMessage* msg);
    int HandleVideoRecord(RWSDKMessage* msg);
    int HandleSaveTalkFileInfo(RWSDKMessage* msg);
    int HandleQueryTalkFileInfo(RWSDKMessage* msg);
    int OnQueryTalkRecordResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // The server's lock notice: 0, or -1 when its channel is unknown.
    int OnVideoLockNotify(CFLMessage* packet);
    // A "generalJsonTransport" answer or notice of the CMS (CMSJson.cpp).
    int OnJsonResponse(CFLMessage* packet, const char* body);
    // Time synchronisation and FTP configurations (CMSTimeAndFtp.cpp).
    int HandleSyncTimeToCms(RWSDKMessage* msg);
    int OnSyncTimeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int OnSyncTimeRequest(CFLMessage* packet);
    void RequestFtpConfigs();
    void SendFtpQuery(RWSDKMessage* msg);
    int OnFtpConfigResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // Sends packet without waiting for its answer: 0 when it went, else the
    // send result (5 while not logged in).
    int SendOneWay(CFLMessage* packet);

    // Pushed "cuFunMessage" notices (CMSPushes.cpp): one row per code range.
    using PushHandler = int (CMSClientMdl::*)(const CFLCUMessageRequest& push, int code);
    struct PushRow {
        int first;
        int last;
        PushHandler handler;
    };
    static const PushRow kPushRows[];

    // The handler groups (CMSClientMdl<Group>.cpp): each brings its request,
    // answer and "cuFunMessage" rows, and rows for the other operations the
    // CMS pushes; they are searched after the tables above.
    using NoticeHandler = int (CMSClientMdl::*)(CFLMessage* packet, const char* body);
    struct NoticeRow {
        uint32_t operation;
        NoticeHandler handler;
    };
    // The rows of one table of a group and their number, taken from the
    // array itself; empty for a table the group does not have.
    template <class Row>
    struct RowTable {
        constexpr RowTable() : rows(nullptr), count(0) {}
        template <size_t N>
        constexpr RowTable(const Row (&table)[N]) : rows(table), count(N)
        {
        }
        const Row* begin() const { return rows; }
        const Row* end() const { return rows + count; }
        const Row* rows;
        size_t count;
    };
    // A group's tables, written {kRequests, kAnswers, kPushes, kNotices};
    // tables at the end that it does not have are left out, one between is {}.
    struct RowGroup {
        constexpr RowGroup(RowTable<RequestRow> r, RowTable<AnswerRow> a = {}, RowTable<PushRow> p = {},
                           RowTable<NoticeRow> n = {})
            : requests(r), answers(a), pushes(p), notices(n)
        {
        }
        RowTable<RequestRow> requests;
        RowTable<AnswerRow> answers;
        RowTable<PushRow> pushes;
        RowTable<NoticeRow> notices;
    };
    using RowGroupOf = const RowGroup& (*)();
    static const RowGroupOf kRowGroups[];
    static const size_t kRowGroupCount;
    static NoticeHandler FindNoticeHandler(uint32_t operation);
    static PushHandler FindGroupPushHandler(int code);
#include "Module/CMSClientMdlGroups.inc"
    int OnMessageRequest(CFLMessage* packet);
    // Offers a notification to the callback module (to the caller) or to
    // the module of that kind; 0, or -1 when it was not taken.
    int Notify(RWSDKMessage* msg, int moduleKind = RWSDK_MDL_CALLBACK);
    int PushTransitText(const CFLCUMessageRequest& push, int code);
    int PushTransitCoded(const CFLCUMessageRequest& push, int code);
    int PushDecoderStatus(const CFLCUMessageRequest& push, int code);
    int PushUserData(const CFLCUMessageRequest& push, int code);
    int PushAreaOrRelation(const CFLCUMessageRequest& push, int code);
    int PushFtpChange(const CFLCUMessageRequest& push, int code);
    int OnServRegisterNotify(const CFLCUMessageRequest& push, int code);
    int PushRegisteredDeviceStatus(const CFLCUMessageRequest& push);
    int PushLinkedResource(const CFLCUMessageRequest& push, int code);
    int PushUserState(const CFLCUMessageRequest& push, int code);
    int PushOrgChanged(const CFLCUMessageRequest& push, int code);
    int PushCustomerRemoved(const CFLCUMessageRequest& push, int code);
    int PushServiceTimeout(const CFLCUMessageRequest& push, int code);
    int PushReDealTime(const CFLCUMessageRequest& push, int code);
    int PushMaxPlayWindows(const CFLCUMessageRequest& push, int code);
    int PushCustomCase(const CFLCUMessageRequest& push, int code);
    int PushOrgChange(const CFLCUMessageRequest& push, int code);
    int PushOrgItems(const CFLCUMessageRequest& push, int change);
    void PushLeaderAndImRef(const CFLCUMessageRequest& push, int code);
    int PushGroupChanged(const CFLCUMessageRequest& push, int code);
    int PushParkingLot(const CFLCUMessageRequest& push, int code);
    int PushSleepChange(const CFLCUMessageRequest& push, int code);
    // Asks for the user's organisation information again, answered to the caller.
    void RequestUserOrgInfo();

    // The organisation download (CMSOrgTree.cpp).
    int HandleGetGroup(RWSDKMessage* msg);
    int HandleGetGroupByType(RWSDKMessage* msg);
    int HandleOrgChange(RWSDKMessage* msg);
    int HandleGetDevicesInfo(RWSDKMessage* msg);
    // "cuGetOrgTree" of a department code with the request value.
    int GetOrgTree(const char* code, int value, RWSDKMessage* msg);
    // The device trees of the devices of parser n, in pages or as one XML
    // request; the message waits under every page sent.
    int RequestDeviceTrees(RWSDKMessage* msg, int parserIndex);
    int SendDevicePage(const std::vector<std::string>& codes, size_t first, size_t count, RWSDKMessage* msg);
    int SendDeviceTreeEx(const std::string& xml, RWSDKMessage* msg);
    void NotifyServerManager(int kind, const std::string& text);
    int OnGetTreeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // Base64 and zlib: 0 and the document, or 6.
    static int UncompressDocument(const char* text, int32_t length, std::vector<char>& document);
    void AfterDeviceTrees(RWSDKMessage* waiting, uint32_t operation);
    // Asks the PCS module, once it knows its server, for the states of the
    // checkpoint devices just loaded.
    void AskPcsBatchStatus(RWSDKMessage* waiting);
    void NotifyTreeLoaded(const GetGroupMsg& group);
    // File downloads, organisation information, first records (CMSFileAnswers.cpp).
    int HandleUserOrgInfo(RWSDKMessage* msg);
    int HandleFirstRecord(RWSDKMessage* msg);
    int OnQueryInformationResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    int OnOrgOptionResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body);
    // An organisation change the module asks of itself, answered to the
    // caller; 0 or -1.
    int PostOrgChange(int kind, const std::string& text, int flag);
    // The organisation change a pushed change code c asks for, and the one
    // for an item list that ends empty.
    void PostOrgChangeForPush(const CFLCUMessageRequest& push, int c);
    void PostTrailingOrgChange(const CFLCUMessageRequest& push, int c);

    // Connection loss and the watch tick.
    void HandleNetClose();
    void OnWatch();
    void DealWithCmd(CFLMessage* packet, const char* body);
    // On the receiving thread: true for an answer that only completes its
    // waiting request, which is then handled at once; once false, every
    // later packet of the same bytes goes to the module thread too.
    bool AnswersAtOnce(CFLMessage* packet);
    // Queues a decoded packet for the module thread; false when it cannot.
    bool DeferCmd(CFLMessage* packet, const char* body);
    static bool IsAtOnceParser(AnswerParser parser);
    void DealWithPush(CFLMessage* packet, const char* body);
    void StartOrRestartReconnect();

    std::atomic<bool> m_bLogined{false};
    wbl::DMutex m_mutex;  // the state that callers' threads read
    std::string m_strLocalIp;
    std::set<std::string> m_serverAddrs;
    std::list<int> m_followUps;
    // Kinds whose server lists follow every log-in; entity option 3 takes 16 out.
    std::list<int> m_serverListKinds{16, 12, 11, 103, 28, 105};

    // Timers (ids of the host's manager).
    std::atomic<int> m_nReconnectTimer{-1};
    std::atomic<int> m_nWatchTimer{-1};
    std::atomic<int> m_nHeartbeatTimerId{-1};
    std::atomic<int> m_nHeartbeatMs{0};
    int m_nReconnectMs = kReconnectMs;
    std::atomic<int64_t> m_nRequestSpanMs{kRequestSpanMs};
    std::atomic<int> m_nIgnoreOrgPushes{0};
    std::atomic<bool> m_bPcsConfigured{false};

    // Module thread only (or a thread in its place).
    bool m_bDeferring = false;  // a packet of the bytes at hand went to the queue
    int m_nLoginSeq = 0;
    int64_t m_nLoginSentMs = 0;  // monotonic
    int64_t m_nLastHeardMs = 0;  // monotonic: the last bytes from the server
    std::string m_strAdapterAddrs;
    int m_nLoginType = 0;
    std::string m_strRealm;        // the server's, empty when its challenge named none
    std::string m_strDigestRealm;  // the one the last digest log-in was made with
    std::string m_strNonce;
    bool m_bEncrypted = false;
    std::string m_strUserName;
    mutable std::mutex m_userNameLock;
    std::string m_strPassword;
    bool m_bOrgReceived = false;
    bool m_bSyncTime = false;
    int64_t m_nSyncS1 = 0;  // the CMS's time and ours at its step 1
    int64_t m_nSyncL1 = 0;
    struct KnownServer {
        std::string ip;
        int port = 0;
    };
    KnownServer m_mgw;
    std::vector<LoginHook> m_loginHooks;
    // Copies for other threads, under m_mutex.
    std::string m_strCmsHost;
    KnownServer m_gateway;
    std::map<int, KnownServer> m_serversByKind;
};

}  // namespace RWSdk
