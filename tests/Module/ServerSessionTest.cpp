// The server session's send rules against an engine that answers as told,
// the module filter's alarm rule, and the CMS module's pure helpers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModule.h"
#include "Module/ServerSession.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "cfl/CFLUnknownPacket.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "net/socket/SocketTestUtil.h"
#include "support/BlockedThread.h"
#include "wbl/net/DNetEngine.h"

using namespace RWSdk;

namespace {

// Answers Send from a script (0 when the script is used up) and notes the
// piece sizes.
class ScriptedEngine : public wbl::DNetEngine {
public:
    int Send(int, const char* data, int length) override
    {
        m_pieces.push_back(length);
        m_bytes.append(data, static_cast<size_t>(length));
        if (m_next < m_script.size())
            return m_script[m_next++];
        return m_always;
    }
    std::vector<int> m_script;
    size_t m_next = 0;
    int m_always = 0;
    std::vector<int> m_pieces;
    std::string m_bytes;
};

class PausedSession : public ServerSession {
public:
    PausedSession() : ServerSession(7) {}
    ~PausedSession() override { DetachSocketHandler(); }
    std::vector<int> m_pauses;
    using ServerSession::m_nId;
    using ServerSession::m_nSession;

protected:
    void PauseMs(int ms) override { m_pauses.push_back(ms); }
};

TEST(ServerSession, SendDataCutsPiecesAndBacksOffAsTheRulesSay)
{
    const int MiB = 1024 * 1024;
    std::vector<char> data(5 * MiB, 'x');
    struct Case {
        const char* name;
        int length;
        std::vector<int> script;
        int always;
        int result;
        std::vector<int> pieces;
        std::vector<int> pauses;
    } cases[] = {
        {"all accepted", 5 * MiB, {}, 0, 0, {2 * MiB, 2 * MiB, MiB}, {20, 30}},
        {"always would-block",
         3 * MiB,
         {},
         wbl::DNetEngine::ERR_WOULD_BLOCK,
         ServerSession::SEND_FAILED,
         {2 * MiB, MiB, MiB, MiB, MiB, MiB, MiB, MiB, MiB, MiB, MiB},
         {20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
        // The engine's codes never reach a caller: a closed socket or a lost
        // connection is a connection failure, anything else a failed send.
        {"connection lost on the second piece",
         3 * MiB,
         {0, wbl::DNetEngine::ERR_SEND},
         0,
         ServerSession::SEND_NOT_CONNECTED,
         {2 * MiB, MiB},
         {20}},
        {"socket closed just before",
         100,
         {wbl::DNetEngine::ERR_BAD_SOCKET},
         0,
         ServerSession::SEND_NOT_CONNECTED,
         {100},
         {}},
        {"bad argument", 100, {wbl::DNetEngine::ERR_BAD_ARG}, 0, ServerSession::SEND_FAILED, {100}, {}},
        {"no resource", 100, {wbl::DNetEngine::ERR_RESOURCE}, 0, ServerSession::SEND_FAILED, {100}, {}},
        {"would-block once", 100, {wbl::DNetEngine::ERR_WOULD_BLOCK}, 0, 0, {100, 100}, {20}},
    };
    for (const Case& c : cases) {
        ScriptedEngine engine;
        engine.m_script = c.script;
        engine.m_always = c.always;
        PausedSession session;
        session.SetNetEngine(&engine);
        EXPECT_EQ(c.result, session.SendData(data.data(), c.length)) << c.name;
        EXPECT_EQ(c.pieces, engine.m_pieces) << c.name;
        EXPECT_EQ(c.pauses, session.m_pauses) << c.name;
    }
    PausedSession session;
    EXPECT_EQ(ServerSession::SEND_FAILED, session.SendData(data.data(), 10));  // no engine
    ScriptedEngine engine;
    session.SetNetEngine(&engine);
    EXPECT_EQ(ServerSession::SEND_FAILED, session.SendData(data.data(), 0));
    EXPECT_EQ(ServerSession::SEND_EMPTY, session.SendPacket(nullptr));
    EXPECT_EQ(ServerSession::SEND_EMPTY, session.SendLargePacket(nullptr, "x", 1));
}

TEST(ServerSession, PacketsCarryTheSessionValuesAndLargeBodiesFollowTheHead)
{
    ScriptedEngine engine;
    PausedSession session;
    session.SetNetEngine(&engine);
    session.m_nId = 77;
    session.m_nSession = 5001;
    CFLCUHeartBeatRequest* beat = new CFLCUHeartBeatRequest;
    beat->AddRef();
    beat->m_nSequence = 9;
    ASSERT_EQ(0, session.SendPacket(beat));
    EXPECT_EQ(7u, beat->m_nUnit);
    EXPECT_EQ(5001u, beat->m_nSession);
    EXPECT_EQ(77u, beat->m_nId);
    EXPECT_NE(std::string::npos, engine.m_bytes.find("CFL_Asynch"));
    beat->Release();

    // A body below 8192 bytes travels inside the packet, a larger one after
    // the head in the same buffer; both with content type 5.
    for (int length : {8191, 8192, 20000}) {
        ScriptedEngine large;
        session.SetNetEngine(&large);
        std::string body(static_cast<size_t>(length), 'b');
        CFLUnknownPacketRequest* packet = new CFLUnknownPacketRequest;
        packet->AddRef();
        packet->m_nOperation = 2215;
        ASSERT_EQ(0, session.SendLargePacket(packet, body.data(), length)) << length;
        const std::string& sent = large.m_bytes;
        ASSERT_GT(sent.size(), static_cast<size_t>(length));
        EXPECT_EQ(body, sent.substr(sent.size() - static_cast<size_t>(length))) << length;
        EXPECT_NE(std::string::npos, sent.find("Content-Length: " + std::to_string(length))) << length;
        EXPECT_NE(std::string::npos, sent.find("application/octet-stream")) << length;
        EXPECT_EQ(1u, large.m_pieces.size());
        packet->Release();
    }
}

// A module whose queue is never started, so posts pile up.
class IdleModule : public RWSDKModule {
public:
    IdleModule() : RWSDKModule(RWSDK_MDL_EXTRA, nullptr) {}
    ~IdleModule() override { Stop(); }
};

// The connect runs without the session mutex: a close from another thread
// (the engine's close reports take the same mutex) answers at once while a
// connect waits on a server that never answers, and the connect then fails.
TEST(ServerSession, CloseAnswersWhileAConnectWaits)
{
    socktest::SilentPort silent;
    ASSERT_TRUE(silent.IsSilent());
    wbl::DNetEngine engine;
    PausedSession session;
    session.SetNetEngine(&engine);
    std::atomic<int> result{0};
    std::atomic<bool> done{false};
    std::atomic<pid_t> tid{0};
    std::thread connecting([&] {
        tid = kva_test::ThisThreadId();
        result = session.ConnectServer("127.0.0.1", silent.Port());
        done = true;
    });
    // The connect waits for the silent port's answer.
    ASSERT_TRUE(kva_test::WaitUntilSleepingIn(tid, kva_test::SocketWaits()));
    session.CloseSocket();
    // The close answered while the connect still waited (ServerSession::kConnectTimeoutMs): one
    // that waited for the session mutex would answer only once the connect had ended.
    EXPECT_FALSE(done.load()) << "the close answered during the connect";
    connecting.join();
    EXPECT_NE(0, result.load());
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(-1, session.GetSocketId());
}

TEST(MsgFiltStrategy, AlarmReportsAreRefusedFromTenThousandQueued)
{
    IdleModule module;
    wbl::DRefPtr<ADSReportAlarmMsg> alarm(new ADSReportAlarmMsg);
    wbl::DRefPtr<ADSPeccancyAlarmMsg> peccancy(new ADSPeccancyAlarmMsg);
    wbl::DRefPtr<OpenVideoExMsg> open(new OpenVideoExMsg);
    for (int i = 0; i < 9999; ++i) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_CHECK_HB));
        ASSERT_EQ(0, module.PushMsg(msg.get()));
    }
    EXPECT_TRUE(module.Accept(alarm.get()));
    EXPECT_TRUE(module.Accept(peccancy.get()));
    wbl::DRefPtr<RWSDKMessage> one(new RWSDKMessage(RWSDK_CMD_CHECK_HB));
    ASSERT_EQ(0, module.PushMsg(one.get()));
    EXPECT_FALSE(module.Accept(alarm.get()));
    EXPECT_FALSE(module.Accept(peccancy.get()));
    EXPECT_TRUE(module.Accept(open.get()));
}

TEST(CMSClientMdl, ErrorStatusesMapAsTheServerDefinesThem)
{
    const struct {
        uint32_t operation;
        int status;
        int result;
    } cases[] = {
        {41, 443, 1000443},     {41, 424, 1000424},     {46, 421, 1000421}, {46, 420, 65},
        {46, 444, 65},          {46, 521, 1000521},     {46, 572, 1000572}, {46, 573, 65},
        {46, 201, 1000201},     {46, 400, 70},          {46, 500, 65},      {52, 5600, 1005600},
        {45, 5521, 1005521},    {98, 5999, 1005999},    {46, 5600, 65},     {52, 5520, 65},
        {46, 1002000, 1002000}, {46, 1003000, 1003000}, {46, 1003001, 65},  {46, 1007001, 1007001},
        {46, 1007999, 1007999}, {46, 1007000, 65},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, CMSClientMdl::MapErrorStatus(c.operation, c.status))
            << c.operation << " " << c.status;
}

TEST(CMSClientMdl, DigestIsLowercaseHexOfHa1ColonNonce)
{
    // Reference values from Python's hashlib.
    std::string ha1 = CMSClientMdl::DigestHa1("admin", "kva", "s3cret");
    EXPECT_EQ("a466a6cd7691b2fdb5406d2cff4141fe", ha1);
    EXPECT_EQ("f660a864ec88221668832166f34bf097", CMSClientMdl::DigestResponse(ha1, "abc123"));
    std::string upper = ha1;
    for (char& c : upper)
        c = static_cast<char>(toupper(c));
    EXPECT_NE("f660a864ec88221668832166f34bf097", CMSClientMdl::DigestResponse(upper, "abc123"));
}

TEST(CMSClientMdl, WebPortComesFromTheEntryOfTheServersHost)
{
    const struct {
        const char* list;
        const char* host;
        int port;
    } cases[] = {
        {"10.0.0.9:8080|127.0.0.1", "127.0.0.1", 80}, {"10.0.0.9:8080|127.0.0.1:", "127.0.0.1", 80},
        {"127.0.0.1:8443", "127.0.0.1", 8443},        {"||127.0.0.1:81||", "127.0.0.1", 81},
        {"10.0.0.9:8080", "127.0.0.1", -1},           {"", "127.0.0.1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.port, CMSClientMdl::WebPortFor(c.list, c.host)) << c.list;
}

}  // namespace
