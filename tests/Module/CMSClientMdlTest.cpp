// The CMS module end to end: the SDK's facades, the module thread, TCP and
// the platform simulator playing the central server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetServerListMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "Src/msg/QueryDevServerMsg.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "platformsim/PlatformSim.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"
#include "support/WaitUntil.h"
#include "wbl/timer/DTimerMgr.h"

#include "CmsEndToEnd.h"

using namespace RWSdk;
using namespace cmstest;

namespace {

TEST_F(CmsEndToEnd, DigestLogInSendsTheChallengeAnswerAndNoPassword)
{
    m_sim.SetWebAddrs("10.1.1.1:8080|127.0.0.1:8088");
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    EXPECT_TRUE(m_cms->IsLogined());
    EXPECT_EQ(RWSDK_CMD_LOGIN_ENCRYPT, m_last.typeId);
    EXPECT_EQ(100, m_last.login.m_nUserId);
    EXPECT_STREQ("3.2.1", m_last.login.m_szClientVersion);
    EXPECT_STREQ("9.1.0", m_last.login.m_szPlatformVersion);
    EXPECT_EQ(8088, m_last.login.m_nWebPort);
    EXPECT_TRUE(Eventually([&] { return m_cms->GetHeartbeatPeriodMs() == 15000; }));  // 60 s keep-alive / 4
    char local[46] = {};
    m_cms->GetLocalIp(local, sizeof local);
    EXPECT_STREQ("127.0.0.1", local);

    std::vector<platformsim::Received> seen = LogIns();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("1", seen[0].fields["auth"]);
    EXPECT_EQ("0", seen[0].fields["password set"]);
    EXPECT_EQ("0", seen[0].fields["response set"]);
    EXPECT_EQ("admin", seen[1].fields["username"]);
    EXPECT_EQ("1", seen[1].fields["auth"]);
    EXPECT_EQ("kva", seen[1].fields["realm"]);
    EXPECT_EQ("0", seen[1].fields["password set"]);
    EXPECT_EQ("1", seen[1].fields["response set"]);
    EXPECT_NE(seen[0].connection, seen[1].connection);  // the refusal closed the first one
}

TEST_F(CmsEndToEnd, NoPasswordOrDigestReachesTheLog)
{
    rwsdktest::LogCapture capture;
    m_sim.SetCapture(true);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    int out = m_general->Logout();
    ASSERT_GT(out, 0);
    EXPECT_EQ(0, m_log.WaitSeq(out).result);
    m_sim.SetDigest(false);
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, LogIn("admin", "wr0ng-Secret"));
    std::string response;
    for (const platformsim::Chunk& c : m_sim.Captured()) {
        size_t at = c.bytes.find("response=");
        if (c.toServer && at != std::string::npos && c.bytes.compare(at + 9, 1, "&") != 0)
            response = c.bytes.substr(at + 9, 32);
    }
    ASSERT_EQ(32u, response.size());
    EXPECT_FALSE(capture.Lines().empty());
    for (const std::string& line : capture.Lines()) {
        EXPECT_EQ(std::string::npos, line.find("s3cret-Pa55")) << line;
        EXPECT_EQ(std::string::npos, line.find("wr0ng-Secret")) << line;
        EXPECT_EQ(std::string::npos, line.find(response)) << line;
    }
}

TEST_F(CmsEndToEnd, PlainLogInAndLogOut)
{
    m_sim.SetDigest(false);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    EXPECT_EQ(RWSDK_CMD_LOGIN, m_last.typeId);
    std::vector<platformsim::Received> seen = LogIns();
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("0", seen[1].fields["auth"]);
    EXPECT_EQ("1", seen[1].fields["password set"]);
    EXPECT_EQ("1", seen[1].fields["loginType"]);

    int out = m_general->Logout();
    ASSERT_GT(out, 0);
    EXPECT_EQ(0, m_log.WaitSeq(out).result);
    EXPECT_FALSE(m_cms->IsLogined());
    EXPECT_TRUE(m_sim.WaitForCount(CFLCULogoutRequest::kOperation, 1));
}

TEST_F(CmsEndToEnd, WrongPasswordGivesTheMappedErrorInBothForms)
{
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, LogIn("admin", "wrong"));
    EXPECT_FALSE(m_cms->IsLogined());
    m_sim.SetDigest(false);
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, LogIn("admin", "wrong"));
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, LogIn("nobody", "x"));
    EXPECT_FALSE(m_cms->IsLogined());
    EXPECT_EQ(0, LogIn("admin", "s3cret-Pa55"));
}

TEST_F(CmsEndToEnd, ANoServerAddressFailsWithConnectFailed)
{
    int port = m_sim.Port();
    m_sim.Stop();
    int pre = m_general->PreLogin("127.0.0.1", port, "admin");
    ASSERT_GT(pre, 0);
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, m_log.WaitSeq(pre).result);
}

TEST_F(CmsEndToEnd, AConnectionLostDuringTheLogInFailsIt)
{
    m_sim.SetDigest(false);
    m_sim.SetHalfWrite(kLoginOp, true);
    int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
    ASSERT_GT(pre, 0);
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, m_log.WaitSeq(pre).result);
}

TEST_F(CmsEndToEnd, HeartbeatsCarryTheSessionAndGrowingSeconds)
{
    m_sim.SetExpires(4);  // 1 s heartbeats
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    EXPECT_TRUE(Eventually([&] { return m_cms->GetHeartbeatPeriodMs() == 1000; }));
    ASSERT_TRUE(m_sim.WaitForCount(kHeartbeatOp, 3));
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == kHeartbeatOp) {
            EXPECT_EQ("100", r.fields.at("id"));
            EXPECT_EQ(100u, r.id);
        }
}

TEST_F(CmsEndToEnd, AKeepAliveOfZeroGivesTheDefaultHeartbeat)
{
    m_sim.SetExpires(0);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    EXPECT_TRUE(Eventually([&] { return m_cms->GetHeartbeatPeriodMs() == 30000; }));
}

TEST_F(CmsEndToEnd, ALostConnectionIsReportedOnceAndTheSessionComesBack)
{
    m_cms->SetReconnectPeriodMs(300);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    m_sim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 1));
    // The module logs in again by itself and tells the caller.
    ASSERT_TRUE(m_log.WaitUntil([](const std::vector<Answer>& all) {
        for (const Answer& a : all)
            if (a.typeId == RWSDK_CMD_LOGIN_ENCRYPT && a.kind == RWSDK_MSG_KIND_NOTIFY)
                return true;
        return false;
    }));
    EXPECT_TRUE(Eventually([&] { return m_cms->IsLogined(); }));
    EXPECT_EQ(2, m_sim.LoginCount());
    // A second loss restarts the same timer and the session comes back again.
    m_sim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 2));
    EXPECT_TRUE(Eventually([&] { return m_sim.LoginCount() == 3 && m_cms->IsLogined(); }));
}

TEST_F(CmsEndToEnd, ACloseReportOfAnOldSocketLeavesTheConnectionAlone)
{
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    const int current = m_cms->GetSocketId();
    {
        wbl::DMutexGuard guard(m_cms->m_sessionMutex);
        m_cms->DealWithNetClose(current - 1, 104);  // the pre-log-in's socket
    }
    wbl::DRefPtr<ReplyCollector> reply(new ReplyCollector);
    m_sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 1, "DEV1"));
    ASSERT_TRUE(reply->WaitTotal(1));
    EXPECT_EQ(0, reply->Answers()[1].result);
    EXPECT_TRUE(m_cms->IsLogined());
    EXPECT_TRUE(m_cms->IsConnected());
    EXPECT_EQ(current, m_cms->GetSocketId());
    for (const Answer& a : m_log.All())
        EXPECT_NE(RWSDK_CMD_CMS_CLOSE, a.typeId);
}

TEST_F(CmsEndToEnd, ARequestWithoutAnswerFailsAfterItsSpan)
{
    m_sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
    m_sim.SetNoAnswer(kDevDmsOp, true);
    m_cms->SetRequestSpanMs(1000);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    wbl::DRefPtr<ReplyCollector> reply(new ReplyCollector);
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 1, "DEV1"));
    ASSERT_TRUE(reply->WaitTotal(1));
    EXPECT_EQ(RWSDK_RET_SENDDATA_FAILED, reply->Answers()[1].result);
    EXPECT_TRUE(m_cms->IsLogined());  // the session itself stays
}

TEST_F(CmsEndToEnd, ReconnectKeepsTryingWhileTheServerIsGone)
{
    m_cms->SetReconnectPeriodMs(200);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    rwsdktest::LogCapture capture;
    const int port = m_sim.Port();
    m_sim.Stop();
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 1));
    // Several reconnects are refused first.
    EXPECT_TRUE(Eventually([&] {
        int refused = 0;
        for (const std::string& line : capture.Lines())
            refused += line.find("StartTcpClient failed") != std::string::npos ? 1 : 0;
        return refused >= 3;
    }));
    EXPECT_FALSE(m_cms->IsLogined());
    platformsim::PlatformSim back;
    back.SetUser("admin", "s3cret-Pa55");
    ASSERT_EQ(0, back.Start(port));
    EXPECT_TRUE(Eventually([&] { return back.LoginCount() == 1 && m_cms->IsLogined(); }));
    back.Stop();
    EXPECT_EQ(std::vector<std::string>{}, back.Failures());
}

TEST_F(CmsEndToEnd, AnExpiredSessionAndASilentServerEndInAReconnect)
{
    m_sim.SetExpires(4);
    m_cms->SetReconnectPeriodMs(300);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    m_sim.ExpireSessions();  // the next heartbeat is refused
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 1));
    EXPECT_TRUE(Eventually([&] { return m_sim.LoginCount() == 2 && m_cms->IsLogined(); }));

    m_sim.SetNoAnswer(kHeartbeatOp, true);  // the server keeps the socket but stops answering
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 2));
    EXPECT_TRUE(Eventually([&] { return m_sim.LoginCount() == 3 && m_cms->IsLogined(); }));
}

TEST_F(CmsEndToEnd, AnUnansweredLogInIsGivenUp)
{
    m_sim.SetDigest(false);
    m_sim.SetNoAnswer(kLoginOp, true);
    int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
    ASSERT_GT(pre, 0);
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, m_log.WaitSeq(pre).result);
}

TEST_F(CmsEndToEnd, APlainLogInOnAConnectedSocketBeforeTheLogInIsRefused)
{
    m_sim.SetNoAnswer(kLoginOp, true);
    int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
    ASSERT_GT(pre, 0);
    ASSERT_TRUE(m_sim.WaitForCount(kLoginOp, 1));
    // Connected by the waiting pre-log-in, not logged in: nothing is sent.
    int plain = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "s3cret-Pa55", 1);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGIN, m_log.WaitSeq(plain).result);
    EXPECT_EQ(1, m_sim.CountOf(kLoginOp));
}

// A reconnect tick handled between a lost connection and the operator's
// log-out queues the module's own log-in behind the log-out: once the
// log-out has run, that log-in is dropped and the session stays ended.
TEST_F(CmsOnADrivenClock, ALogInQueuedByAReconnectTickBeforeALogOutIsDroppedAfterIt)
{
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    const int logins = m_sim.CountOf(kLoginOp);
    // A log-in that got through would stay connected, waiting for its answer.
    m_sim.SetNoAnswer(kLoginOp, true);
    m_sim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 1));
    ASSERT_TRUE(m_cms->IsRestoringSession());

    // The module's thread answers a request while logged out: held there, it
    // takes the reconnect tick and the log-out in that order once let go.
    wbl::DRefPtr<ThreadGate> gate(new ThreadGate);
    ASSERT_EQ(0, AskDevDms(m_cms, gate.get(), 1, "DEV1"));
    ASSERT_TRUE(kva_test::WaitUntil([&] { return gate->Entered(); }));
    EXPECT_GT(m_clock->Advance(CMSClientMdl::kReconnectMs), 0);
    const int out = m_general->Logout();
    gate->Open();
    ASSERT_GT(out, 0);
    EXPECT_EQ(0, m_log.WaitSeq(out).result);
    wbl::DRefPtr<RWSDKMessage> probe(new RWSDKMessage(RWSDK_CMD_CHECK_CONN));
    ASSERT_TRUE(kva_test::WaitUntil([&] { return m_cms->DispatchAtOnce(probe.get()); }))
        << "the module's queue never emptied";
    EXPECT_FALSE(m_cms->IsConnected()) << "the module logged in again after the log-out";
    EXPECT_FALSE(m_cms->IsLogined());
    EXPECT_FALSE(m_cms->IsRestoringSession());
    EXPECT_EQ(logins, m_sim.CountOf(kLoginOp));

    // The operator's own log-in after it goes through.
    m_sim.SetNoAnswer(kLoginOp, false);
    EXPECT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    EXPECT_TRUE(m_cms->IsLogined());
}

// tshark reads the log-in exchange as well-formed HTTP, and no password or
// digest of it crosses in the clear.
TEST_F(CmsEndToEnd, TheLogInExchangeDissectsAsHttp)
{
    if (!kva_test::Tshark::Available())
        GTEST_SKIP() << "tshark is not installed";
    m_sim.SetCapture(true);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    m_sim.SetCapture(false);
    kva_test::TempDir dir;
    const std::string pcap = dir.File("login.pcap");
    kva_test::PcapWriter writer;
    ASSERT_TRUE(writer.Open(pcap));
    std::map<int, int> flows;
    const uint16_t port = static_cast<uint16_t>(m_sim.Port());
    for (const platformsim::Chunk& c : m_sim.Captured()) {
        EXPECT_EQ(std::string::npos, c.bytes.find("s3cret-Pa55"));
        if (!flows.count(c.connection))
            flows[c.connection] = writer.OpenTcp(static_cast<uint16_t>(40000 + c.connection), port);
        ASSERT_TRUE(writer.SendTcp(flows[c.connection],
                                   c.toServer ? kva_test::kToServer : kva_test::kToClient, c.bytes));
    }
    for (const auto& f : flows)
        writer.CloseTcp(f.second);
    ASSERT_TRUE(writer.Close());
    kva_test::Tshark tshark(pcap);
    tshark.DecodeAs("tcp.port==" + std::to_string(port) + ",http");
    // The server lists follow the log-in at once; only the log-in is checked here.
    auto requests =
        tshark.Fields("http.request.uri contains \"cuLogin\"", {"http.request.method", "http.request.uri"});
    ASSERT_EQ(2u, requests.size()) << tshark.Error();
    for (const auto& r : requests) {
        EXPECT_EQ("POST", r.at(0));
        EXPECT_NE(std::string::npos, r.at(1).find("/cuLogin")) << r.at(1);
    }
    auto answers = tshark.Fields("http.response", {"http.response.code"});
    ASSERT_GE(answers.size(), 2u);
    EXPECT_EQ("443", answers[0].at(0));
    EXPECT_EQ("200", answers[1].at(0));
    EXPECT_EQ(std::vector<std::string>{}, tshark.Problems());
}

// Pushed notices reach the caller, or make the module ask for what changed.
TEST_F(CmsEndToEnd, PushedMessagesBecomeNotices)
{
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    ASSERT_TRUE(m_sim.WaitForCount(kServerListOp, 6));
    auto askedOf = [&](uint32_t operation, const char* type) {
        std::vector<platformsim::Received> asked;
        for (platformsim::Received& r : m_sim.Requests())
            if (r.operation == operation && r.fields["type"] == type)
                asked.push_back(r);
        return asked.size();
    };
    const size_t orgInfoBefore = askedOf(CFLCUGetFileRequest::kOperation, "101");
    auto push = [&](int code, uint64_t param1, const char* msg1) {
        auto* packet = new CFLCUMessageRequest;
        packet->AddRef();
        packet->m_nCode = static_cast<int16_t>(code);
        packet->m_nParam1 = param1;
        snprintf(packet->m_szMsg1, sizeof packet->m_szMsg1, "%s", msg1);
        snprintf(packet->m_szMsg2, sizeof packet->m_szMsg2, "%s", "name");
        packet->m_nSequence = 1;
        EXPECT_EQ(1, m_sim.Push(packet));
        packet->Release();
    };
    push(1000, 0, "");  // no handler: nothing
    push(400, 77, "");
    push(401, 77, "");
    push(9, 0, "ORG-1");
    push(90, 4, "");   // a new DMS: its list is fetched for the server manager
    push(90, 12, "");  // nothing for that kind
    push(158, 0, "G-1");
    push(541, 0, "lot-");
    push(1, 0, "");  // a leader change
    ASSERT_TRUE(WaitType(RWSDK_CMD_USER_STATE_NOTIFY, 2));
    ASSERT_TRUE(WaitType(RWSDK_CMD_KVAT_GROUP_CHANGED, 1));
    ASSERT_TRUE(WaitType(RWSDK_CMD_PARKING_LOT_CHANGE, 1));
    ASSERT_TRUE(WaitType(RWSDK_CMD_NOIFY_MODIFY_LEADER, 1));
    for (const Answer& a : m_log.All())
        if (a.typeId == RWSDK_CMD_PARKING_LOT_CHANGE) {
            EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, a.kind);  // answered by the module itself
            EXPECT_EQ(0, a.result);
        }
    ASSERT_TRUE(WaitType(RWSDK_CMD_USER_ORG_CHANGED_NOTIFY, 1));
    ASSERT_TRUE(m_sim.WaitForCount(kServerListOp, 7));
    std::vector<int> states;
    for (const Answer& a : m_log.All())
        if (a.typeId == RWSDK_CMD_USER_STATE_NOTIFY)
            states.push_back(a.kind);
    EXPECT_EQ(2u, states.size());
    // The list asked after the pushes is the new DMS's.
    EXPECT_EQ(1u, askedOf(kServerListOp, "4"));
    EXPECT_EQ(7, m_sim.CountOf(kServerListOp));
    // Codes 9 and 1 ask for the user's organisation again, in no fixed order with that list.
    EXPECT_TRUE(Eventually([&] {
        return askedOf(CFLCUGetFileRequest::kOperation, "101") == orgInfoBefore + 2;
    })) << askedOf(CFLCUGetFileRequest::kOperation, "101")
        << " organisation requests after " << orgInfoBefore;
}

TEST_F(CmsEndToEnd, TheMonthMapOfRecordsIsAskedForTheChannelsDevice)
{
    rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
    m_sim.SetRecordDays("1,2,17");
    auto* playback = dynamic_cast<IRWSDKPlayback*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PLAYBACK));
    ASSERT_NE(nullptr, playback);
    AnswerLog log;
    ASSERT_EQ(0, playback->AddCallbackInfo(AnswerLog::OnMsg, &log));
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    const int64_t march2026 = 1773900000;  // 2026-03-19, any zone
    int seq = playback->QueryDateHasRecord("DEV1$1$0$2", 2, 0, march2026, march2026 + 86400);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, log.WaitSeq(seq).result);
    seq = playback->QueryDateHasRecord("NOPE$1$0$1", 1, 0, march2026, march2026 + 86400);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, log.WaitSeq(seq).result);
    EXPECT_EQ(0, playback->DelCallbackInfo(AnswerLog::OnMsg, &log));
    std::vector<platformsim::Received> asked;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == CFLCUGetRecordStatusRequest::kOperation)
            asked.push_back(r);
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ("DEV1", asked[0].fields["id"]);
    EXPECT_EQ("2", asked[0].fields["channelno"]);
    EXPECT_EQ("2", asked[0].fields["type"]);
    EXPECT_EQ("202603", asked[0].fields["data"]);
}

// A server record of the 240-byte (plain) or 264-byte (extended) layout.
std::string WireRecord(bool extended, int i)
{
    std::string r(extended ? 264 : 240, '\0');
    auto put = [&](size_t at, int32_t v) {
        for (int b = 0; b < 4; ++b)
            r[at + b] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xff);
    };
    auto text = [&](size_t at, const std::string& t) { r.replace(at, t.size(), t); };
    put(12, 1000 + i);  // begin
    put(16, 2000 + i);  // end
    put(88, 8);
    put(92, 9);
    put(96, 10 + i);  // storage id
    text(168, "text" + std::to_string(i));
    put(232, 14);
    if (extended) {
        r[4] = 2;
        put(8, 7);
        put(20, 6);
        text(24, "file" + std::to_string(i));
        put(100, 300 + i);  // handle
        text(104, "disk" + std::to_string(i));
        put(236, i % 2);  // locked
    } else {
        r[0] = 2;
        put(4, 7);
        text(20, "file" + std::to_string(i));
        put(84, 6);
        text(100, "disk" + std::to_string(i));
        put(164, 300 + i);
        text(236, "42x");
    }
    return r;
}

// Keeps the records of the record query answers.
struct RecordLog {
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        auto* log = static_cast<RecordLog*>(user);
        if (auto* q = dynamic_cast<QueryRecordMsg*>(payload)) {
            std::lock_guard<std::mutex> g(log->mutex);
            log->answers[q->m_nSequence] = {q->m_nResult, q->m_records};
            log->cond.notify_all();
        }
        return 0;
    }
    std::pair<int, std::vector<RecordQueryItem>> Wait(int seq)
    {
        std::unique_lock<std::mutex> l(mutex);
        EXPECT_TRUE(cond.wait_for(l, std::chrono::seconds(30), [&] { return answers.count(seq) > 0; }));
        return answers[seq];
    }
    std::mutex mutex;
    std::condition_variable cond;
    std::map<int, std::pair<int, std::vector<RecordQueryItem>>> answers;
};

TEST_F(CmsEndToEnd, RecordQueriesReadTheServersRecordLayouts)
{
    rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
    auto* playback = dynamic_cast<IRWSDKPlayback*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_PLAYBACK));
    RecordLog log;
    ASSERT_EQ(0, playback->AddCallbackInfo(RecordLog::OnMsg, &log));
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));

    // Plain layout, 500 bytes: two records, the last 20 bytes ignored.
    m_sim.SetRecordQueryBody(WireRecord(false, 0) + WireRecord(false, 1) + std::string(20, 'z'));
    int seq = playback->QueryRecord("D1$1$0$7", 1, 3, 100, 200, 1, 0, "", 0, {1, 5, 9});
    ASSERT_GT(seq, 0);
    auto plain = log.Wait(seq);
    EXPECT_EQ(0, plain.first);
    ASSERT_EQ(2u, plain.second.size());
    const RecordQueryItem& p1 = plain.second[1];
    EXPECT_EQ(2, p1.nSource);
    EXPECT_EQ(7, p1.nValue1);
    EXPECT_EQ(1001, p1.nBeginTime);
    EXPECT_EQ(2001, p1.nEndTime);
    EXPECT_STREQ("file1", p1.szFileName);
    EXPECT_EQ(6, p1.nValue2);
    EXPECT_EQ(42, p1.nValue3);
    EXPECT_EQ(11, p1.nSsId);
    EXPECT_STREQ("disk1", p1.szDiskId);
    EXPECT_EQ(301, p1.nHandle);
    EXPECT_STREQ("text1", p1.szText);
    EXPECT_EQ(14, p1.nValue6);
    EXPECT_EQ(0, p1.bLock);

    // Extended layout, 40 records: a body above 8192 bytes, apart from the head.
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += WireRecord(true, i);
    m_sim.SetRecordQueryBody(many);
    seq = playback->QueryRecord("DEV1$1$0$2", 2, 0, 100, 200, 0, 1, "", 1, {});
    ASSERT_GT(seq, 0);
    auto extended = log.Wait(seq);
    EXPECT_EQ(0, extended.first);
    ASSERT_EQ(40u, extended.second.size());
    const RecordQueryItem& e = extended.second[39];
    EXPECT_EQ(2, e.nSource);
    EXPECT_EQ(1039, e.nBeginTime);
    EXPECT_STREQ("file39", e.szFileName);
    EXPECT_EQ(6, e.nValue2);
    EXPECT_EQ(0, e.nValue3);
    EXPECT_STREQ("disk39", e.szDiskId);
    EXPECT_EQ(339, e.nHandle);
    EXPECT_EQ(1, e.bLock);
    EXPECT_EQ(0, extended.second[38].bLock);

    // Without the direct-id flag the channel must be known.
    seq = playback->QueryRecord("D1$1$0$7", 1, 0, 100, 200, 0, 0, "", 0, {});
    ASSERT_GT(seq, 0);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, log.Wait(seq).first);
    EXPECT_EQ(0, playback->DelCallbackInfo(RecordLog::OnMsg, &log));

    std::vector<platformsim::Received> asked;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == CFLCUQueryRecordRequest::kOperation)
            asked.push_back(r);
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ("D1$7", asked[0].fields["cameraid"]);
    EXPECT_EQ("1,5,9,", asked[0].fields["recordTypeList"]);
    EXPECT_EQ("0", asked[0].fields["flag"]);
    EXPECT_EQ("DEV1$2", asked[1].fields["cameraid"]);
    EXPECT_EQ("1", asked[1].fields["flag"]);
    EXPECT_EQ("100", asked[1].fields["id"]);
}

TEST_F(CmsEndToEnd, ServerListsAreFetchedAfterTheLogInAndFeedTheAddressQuestions)
{
    m_sim.SetServers(103, {{"mgw-1", "127.0.0.1:7100"}});
    m_sim.SetServers(16, {{"ads-1", "127.0.0.2:7200|127.0.0.3:7201"}});
    m_sim.SetServers(105, {{"dgw-1", "127.0.0.4:7300"}});
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    ASSERT_TRUE(m_sim.WaitForCount(kServerListOp, 6));
    std::vector<std::string> types;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == kServerListOp)
            types.push_back(r.fields.at("type"));
    EXPECT_EQ((std::vector<std::string>{"16", "12", "11", "103", "28", "105"}), types);
    // The gateway list also reaches the caller.
    ASSERT_TRUE(WaitType(RWSDK_CMD_SPM_SERVER_LIST, 1));

    int info = m_general->GetServerInfo(103);
    ASSERT_GT(info, 0);
    EXPECT_EQ(0, m_log.WaitSeq(info).result);
    info = m_general->GetServerInfo(4);  // never listed
    ASSERT_GT(info, 0);
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 524, m_log.WaitSeq(info).result);
    std::list<std::string> seen;
    EXPECT_TRUE(Eventually([&] {
        m_cms->TakeServerAddrs(seen);
        return seen.size() >= 2;
    }));
    EXPECT_EQ((std::list<std::string>{"127.0.0.2", "127.0.0.3"}), seen);
}

TEST_F(CmsEndToEnd, TheThirdEntityOptionLeavesTheAlarmServerListOut)
{
    ASSERT_EQ(0, m_entity->SetOptions(0, 0, 1, 0));
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    ASSERT_TRUE(m_sim.WaitForCount(kServerListOp, 5));
    std::vector<std::string> types;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == kServerListOp)
            types.push_back(r.fields.at("type"));
    EXPECT_EQ((std::vector<std::string>{"12", "11", "103", "28", "105"}), types);
}

TEST_F(CmsEndToEnd, TheDeviceServerQuestionIsAnsweredOrMappedToItsError)
{
    m_sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
    wbl::DRefPtr<ReplyCollector> reply(new ReplyCollector);
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 3, "DEV1"));  // before the log-in
    ASSERT_TRUE(reply->WaitTotal(1));
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGOUT, reply->Answers()[3].result);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 1, "DEV1"));
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 2, "DEV2"));
    ASSERT_TRUE(reply->WaitTotal(3));
    auto answers = reply->Answers();
    EXPECT_EQ(0, answers[1].result);
    EXPECT_EQ("dms-7", answers[1].dmsId);
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 524, answers[2].result);
}

// 10,000 requests from 8 threads while the server drops the connection at
// random requests: each gets exactly one answer, and the session comes back.
TEST_F(CmsEndToEnd, DropsDuringManyRequestsGiveEachRequestExactlyOneResult)
{
    const int kThreads = 8;
    const int kPerThread = 1250;
    m_sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
    m_cms->SetReconnectPeriodMs(200);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    m_sim.SetDropProbability(0.002, 7);
    wbl::DRefPtr<ReplyCollector> reply(new ReplyCollector);
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                int seq = t * kPerThread + i + 1;
                if (AskDevDms(m_cms, reply.get(), seq, "DEV1") != 0)
                    ++refused;
                if (i % 50 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(0, refused.load());
    ASSERT_TRUE(reply->WaitTotal(kThreads * kPerThread));
    auto answers = reply->Answers();
    EXPECT_EQ(static_cast<size_t>(kThreads * kPerThread), answers.size());
    int ok = 0;
    int failed = 0;
    for (const auto& a : answers) {
        EXPECT_EQ(1, a.second.count) << "sequence " << a.first;
        if (a.second.result == 0)
            ++ok;
        else
            ++failed;
    }
    EXPECT_GT(m_sim.DroppedCount(), 0);
    EXPECT_GT(ok, 0);
    m_sim.SetDropProbability(0);
    // Back within one reconnect period (and the log-in's own time).
    EXPECT_TRUE(Eventually([&] { return m_cms->IsLogined(); }, 30000));
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 999999, "DEV1"));
    ASSERT_TRUE(reply->WaitTotal(kThreads * kPerThread + 1));
    EXPECT_EQ(0, reply->Answers()[999999].result);
    RecordProperty("failed", failed);
    RecordProperty("drops", m_sim.DroppedCount());
}

}  // namespace

namespace {

// A reply queue that notes the sequence numbers of its answers in arrival order.
class OrderCollector : public IRWSDKModule {
public:
    OrderCollector() : IRWSDKModule(1, 65536) { Start(); }
    ~OrderCollector() override { Stop(); }
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    std::vector<int> Order()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_order;
    }
    bool WaitTotal(size_t total)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::seconds(60), [&] { return m_order.size() >= total; });
    }

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
        if (!payload)
            return;
        std::lock_guard<std::mutex> g(m_mutex);
        m_order.push_back(payload->m_nSequence);
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<int> m_order;
};

// Server-list answers are handled on the module's thread, device-server
// answers where they arrive; one caller still gets its answers in the order
// it asked, as the server gave them.
TEST_F(CmsEndToEnd, AnswersKeepTheirOrderWhereverTheyAreHandled)
{
    const int kPairs = 300;
    m_sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    ASSERT_TRUE(m_sim.WaitForCount(kServerListOp, 6));
    wbl::DRefPtr<OrderCollector> reply(new OrderCollector);
    std::vector<int> asked;
    for (int i = 0; i < kPairs; ++i) {
        wbl::DRefPtr<RWSDKMessage> list(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
        list->Payload<GetServerListMsg>()->m_nServerType = 4;
        list->Payload<GetServerListMsg>()->m_nSequence = 2 * i + 1;
        list->Payload<GetServerListMsg>()->m_nFlag = 1;
        ASSERT_EQ(0, PostMsg(reply.get(), list.get(), m_cms, true));
        ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 2 * i + 2, "DEV1"));
        asked.push_back(2 * i + 1);
        asked.push_back(2 * i + 2);
    }
    ASSERT_TRUE(reply->WaitTotal(asked.size()));
    EXPECT_EQ(asked, reply->Order());
}

}  // namespace
