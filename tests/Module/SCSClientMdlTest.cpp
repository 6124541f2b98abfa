// The SCS module against sipp playing the call server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "Module/SCSClientMdl.h"
#include "Module/ScsTestHost.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/CallMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/GetServerListMsg.h"
#include "platform/sipua/SippPeer.h"
#include "sipua/SipStack.h"
#include "support/Process.h"
#include "support/WaitUntil.h"

namespace {

using kva_test::SippPeer;
using namespace RWSdk;
using rwsdktest::ScsTestHost;

// A file that cannot be opened gives an empty string, not an error. The polling loops below rely
// on this, since they may read the log before sipp has written it.
std::string ReadFile(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs a real SCSClientMdl thread against a test host. Tests feed the module through its message
// queue and read its answers and notices from host.Callback(), picking out by predicate the
// message they want.
class SCSClientMdlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The login info is set before Start(), so the thread has it from its first step. Tests
        // that need another CMS address call SetLoginInfo again before they give any servers.
        module.reset(new SCSClientMdl(&host));
        module->SetLoginInfo(5, "127.0.0.1", "127.0.0.1");
        module->SetThreadName("scsmdl");
        ASSERT_EQ(0, module->Start());
    }
    // Lets go of the module while the host it points to still exists.
    void TearDown() override { module.reset(); }

    // Plays the answer to a server list request by pushing it straight into the module's queue.
    // Each server gets a key of its own, "scs0", "scs1" and so on, in the order given. The
    // assertions here leave only this helper, so a failed push is recorded but the calling test
    // goes on.
    void GiveServers(const std::vector<std::pair<std::string, int>>& servers, int result = 0)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
        auto* list = msg->Payload<GetServerListMsg>();
        list->m_nKind = RWSDK_MSG_KIND_RESPONSE;
        list->m_nResult = result;
        list->m_nServerType = 28;
        int n = 0;
        for (const auto& s : servers) {
            ServerAddress a{};
            snprintf(a.szIp, sizeof a.szIp, "%s", s.first.c_str());
            a.nPort = s.second;
            list->m_addrs["scs" + std::to_string(n++)].push_back(a);
        }
        ASSERT_EQ(0, module->PushMsg(msg.get()));
    }

    // Posts a JSON request and waits for its answer; its result.
    int Json(const std::string& method, wbl::Json::Value* answer = nullptr)
    {
        // The two negative codes of this helper keep its own failures apart from the module's
        // results: -99 means the request could not be posted, -98 that no answer came back in
        // time. A module that refuses a request gives -1 in the tests below.
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
        auto* json = msg->Payload<GeneralJsonTransportMsg>();
        json->m_nSequence = host.NewSequence();
        json->m_request["method"] = method;
        json->m_request["params"]["GroupID"] = "100";
        const int seq = json->m_nSequence;
        if (PostMsg(&host.Callback(), msg.get(), module.get(), true) != 0)
            return -99;
        // Both type and sequence are compared, because status notices and answers to other
        // requests arrive in the same queue.
        auto back = host.Callback().Take([&](RWSDKMessage& m) {
            return m.GetPayload()->m_nTypeId == RWSDK_CMD_GENERAL_JSON_TRANSPORT &&
                   m.GetPayload()->m_nSequence == seq;
        });
        if (!back)
            return -98;
        if (answer)
            *answer = back->Payload<GeneralJsonTransportMsg>()->m_answer;
        return back->GetPayload()->m_nResult;
    }

    // Takes the Server.notifyScsStatus notice with the given status; the tests use 0 for reachable
    // and 1 for unreachable. The result is empty on timeout, so it can be used directly in an
    // assertion, also to show that no notice came.
    wbl::DRefPtr<RWSDKMessage> WaitStatus(int status, int timeoutMs = 30000)
    {
        return host.Callback().Take(
            [&](RWSDKMessage& m) {
                // Payload gives null for a message of another type, so n must be tested before its
                // JSON is read.
                auto* n = m.Payload<SCSMessageNotifyMsg>();
                return n && n->m_value["method"].asString() == "Server.notifyScsStatus" &&
                       n->m_value["params"]["status"].asInt() == status;
            },
            timeoutMs);
    }

    // The host is declared before the module, so it is built first and destroyed last; the module
    // keeps a pointer to it.
    ScsTestHost host;
    wbl::DRefPtr<SCSClientMdl> module;
};

// Goes through a whole session in order: register, JSON requests, a call placed and stopped, a
// call taken, and last the server's log. The log checks at the end depend on the traffic of all
// the steps before them.
TEST_F(SCSClientMdlTest, RegistersCarriesJsonAndPlacesAndTakesCalls)
{
    if (!SippPeer::Available())
        GTEST_SKIP() << "sipp is not installed";
    kva_test::TempDir dir;
    const int scsPort = SippPeer::FreeUdpPort();
    SippPeer scs;
    ASSERT_TRUE(scs.StartService("scs_server.xml", scsPort, dir.File("scs.log")));
    GiveServers({{"127.0.0.1", scsPort}});

    // The first check after the first successful REGISTER reports the SCS.
    ASSERT_TRUE(WaitStatus(0)) << scs.Log();
    EXPECT_TRUE(module->IsScsReachable());
    EXPECT_EQ("127.0.0.1", module->GetScsIp());

    wbl::Json::Value answer;
    EXPECT_EQ(0, Json("Test.Ok", &answer));
    EXPECT_EQ("ok", answer["params"]["Answer"].asString());
    // Two result ranges are told apart: 1008000 plus a code for a request that fails with an
    // answer, here 1008003, and 1008500 plus the SIP status when SIP itself refuses, here 1008904
    // for a 404.
    EXPECT_EQ(1008000 + 3, Json("Test.Fail"));
    EXPECT_EQ(1008500 + 404, Json("Test.NotFound"));
    EXPECT_EQ(0, Json("CallManager.uTxCeased"));

    // A placed individual call: the receive line's address wins.
    wbl::DRefPtr<RWSDKMessage> start(new RWSDKMessage(RWSDK_CMD_START_CALL));
    auto* call = start->Payload<StartCallMsg>();
    call->m_nSequence = host.NewSequence();
    call->m_nCallType = 0;
    snprintf(call->m_szGroupId, sizeof call->m_szGroupId, "7001");
    // Kept apart from the message because it is needed twice: to find the answer, and at the end
    // in the Subject line expected on the wire.
    const int seq = call->m_nSequence;
    ASSERT_EQ(0, PostMsg(&host.Callback(), start.get(), module.get(), true));
    auto placed = host.Callback().Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_START_CALL && m.GetPayload()->m_nSequence == seq;
    });
    ASSERT_TRUE(placed);
    // done points into the message held by placed, which must stay in scope until the stop request
    // below has copied the ids from it.
    auto* done = placed->Payload<StartCallMsg>();
    EXPECT_EQ(0, done->m_nResult);
    EXPECT_EQ("up01", done->m_strSendChannel);
    EXPECT_EQ("down01", done->m_strReceiveChannel);
    EXPECT_EQ("127.0.0.2", done->m_strRemoteAddr);
    EXPECT_EQ(30002, done->m_nRemotePort);
    EXPECT_EQ(2, done->m_nUnnamed[0]);
    EXPECT_EQ(16, done->m_nUnnamed[1]);
    EXPECT_EQ(8000, done->m_nUnnamed[2]);
    EXPECT_GT(done->m_nTransId, 0);
    EXPECT_GT(done->m_nDialogId, 0);

    wbl::DRefPtr<RWSDKMessage> stop(new RWSDKMessage(RWSDK_CMD_STOP_CALL));
    auto* s = stop->Payload<StopCallMsg>();
    ASSERT_NE(nullptr, s);
    snprintf(s->m_szGroupId, sizeof s->m_szGroupId, "7001");
    // The stop request names its call by the transaction and dialog ids that the answer to the
    // start request gave.
    s->m_nTransId = done->m_nTransId;
    s->m_nDialogId = done->m_nDialogId;
    // No reply queue is passed, so there is no answer to wait for. That the call was really ended
    // is seen later from the BYE in the server's log.
    ASSERT_EQ(0, PostMsg(nullptr, stop.get(), module.get(), true));

    // The SCS calls us: a group call from 1001.
    SippPeer caller;
    // The module's SIP port is asked for at run time, so the caller reaches whatever port it is
    // using.
    ASSERT_TRUE(caller.StartClient("uac_call.xml", "127.0.0.1:" + std::to_string(module->GetSipPort()),
                                   SippPeer::FreeUdpPort()));
    auto invite =
        host.Callback().Take([](RWSDKMessage& m) { return m.Payload<CallInviteNotifyMsg>() != nullptr; });
    ASSERT_TRUE(invite) << caller.Log();
    auto* n = invite->Payload<CallInviteNotifyMsg>();
    EXPECT_EQ(1, n->m_nGroupCall);
    EXPECT_EQ("1001", n->m_strCaller);
    EXPECT_EQ("1001", n->m_strTransmitParty);
    EXPECT_EQ("down07", n->m_strReceiveChannel);
    EXPECT_EQ("down07", n->m_strSendChannel);
    EXPECT_EQ("127.0.0.1", n->m_strSessionName);
    EXPECT_EQ(31000, n->m_nUnnamed);
    EXPECT_EQ(2, n->m_nRtpmap[0]);
    EXPECT_EQ(8000, n->m_nRtpmap[2]);
    wbl::DRefPtr<RWSDKMessage> accept(new RWSDKMessage(RWSDK_CMD_INVITE_CALL));
    auto* a = accept->Payload<InviteCallMsg>();
    // Accepting a call means handing back the three ids from the invite notice; n points into
    // invite, which is still in scope.
    a->m_nTransId = n->m_nTransId;
    a->m_nCallId = n->m_nCallId;
    a->m_nDialogId = n->m_nDialogId;
    snprintf(a->m_szAnswerParty, sizeof a->m_szAnswerParty, "1001");
    ASSERT_EQ(0, PostMsg(nullptr, accept.get(), module.get(), true));
    auto bye = host.Callback().Take([](RWSDKMessage& m) {
        auto* notice = m.Payload<SCSMessageNotifyMsg>();
        return notice && notice->m_value["method"].asString() == "Scs.NotifyBye";
    });
    ASSERT_TRUE(bye);
    // A reference into the message held by bye, with no copy made.
    const wbl::Json::Value& params = bye->Payload<SCSMessageNotifyMsg>()->m_value["params"];
    EXPECT_EQ("1001", params["CallerID"].asString());
    EXPECT_EQ("7001", params["GroupID"].asString());
    EXPECT_TRUE(params["TransID"].isInt());
    // sipp exits with 0 only if its scenario ran to the end, so this also checks the module's side
    // of the call as the caller saw it.
    EXPECT_EQ(0, caller.Wait()) << caller.Log();

    // What went over the wire, as the SCS saw it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string wire;
    // The log is written by another process and the stop request has no answer, so the file is
    // read again every 50 ms until the BYE shows up. After 30 s the loop just ends, and the
    // expectations below then report what is lacking.
    while (std::chrono::steady_clock::now() < deadline) {
        wire = ReadFile(dir.File("scs.log"));
        if (wire.find("BYE sip:") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_NE(std::string::npos, wire.find("BYE sip:scs@127.0.0.1:" + std::to_string(scsPort)));
    EXPECT_NE(std::string::npos, wire.find("User-Agent: DIZODerezo"));
    EXPECT_NE(std::string::npos,
              wire.find("From: <sip:5%23127.0.0.1@127.0.0.1:" + std::to_string(module->GetSipPort())));
    EXPECT_NE(std::string::npos, wire.find("Route: <sip:127.0.0.1:" + std::to_string(scsPort) + ";lr>"));
    EXPECT_NE(std::string::npos, wire.find("Subject: 7001:" + std::to_string(seq) +
                                           ",5#127.0.0.1:" + std::to_string(seq) + "\r"));
    // Messages go to two kinds of target, the bare server address and a user part of 100, which is
    // the GroupID that Json() puts in its params.
    EXPECT_NE(std::string::npos, wire.find("MESSAGE sip:127.0.0.1 SIP/2.0"));
    EXPECT_NE(std::string::npos, wire.find("MESSAGE sip:100@127.0.0.1 SIP/2.0"));
    EXPECT_NE(std::string::npos, wire.find("\"method\":\"User.subscribeUserStatus\""));
    // Belongs to the call placed with m_nCallType 0.
    EXPECT_NE(std::string::npos, wire.find("a=CallType: IndividualCall"));
    EXPECT_NE(std::string::npos, wire.find("Expires: 15"));
}

TEST_F(SCSClientMdlTest, BusyCalleeAndUnansweredRequestsGiveTheirSipCodes)
{
    if (!SippPeer::Available())
        GTEST_SKIP() << "sipp is not installed";
    // Shortens the wait for a silent server to 2 s, so the 408 comes back soon. It is set before
    // any server is given, so it holds from the first request on.
    ISip::Stack().SetTransactionTimeout(2000);
    kva_test::TempDir dir;
    const int scsPort = SippPeer::FreeUdpPort();
    SippPeer scs;
    ASSERT_TRUE(scs.StartService("scs_server.xml", scsPort, dir.File("scs.log")));
    GiveServers({{"127.0.0.1", scsPort}});
    ASSERT_TRUE(WaitStatus(0)) << scs.Log();

    // The server leaves this request unanswered; the timeout is reported as if SIP status 408 had
    // come, 1008908 in all.
    EXPECT_EQ(1008500 + 408, Json("Test.Silent"));
    wbl::DRefPtr<RWSDKMessage> start(new RWSDKMessage(RWSDK_CMD_START_CALL));
    auto* call = start->Payload<StartCallMsg>();
    call->m_nSequence = host.NewSequence();
    snprintf(call->m_szGroupId, sizeof call->m_szGroupId, "busy");
    const int seq = call->m_nSequence;
    ASSERT_EQ(0, PostMsg(&host.Callback(), start.get(), module.get(), true));
    auto back = host.Callback().Take([&](RWSDKMessage& m) {
        return m.GetPayload()->m_nTypeId == RWSDK_CMD_START_CALL && m.GetPayload()->m_nSequence == seq;
    });
    ASSERT_TRUE(back);
    // The answer still comes under the start command and its own sequence, now with the refusal:
    // 1008500 + 486 = 1008986.
    EXPECT_EQ(1008500 + 486, back->GetPayload()->m_nResult);
}

TEST_F(SCSClientMdlTest, BecomesUnreachableWhenTheScsGoesQuiet)
{
    if (!SippPeer::Available())
        GTEST_SKIP() << "sipp is not installed";
    kva_test::TempDir dir;
    const int scsPort = SippPeer::FreeUdpPort();
    // Held by pointer so that the server can be ended in the middle of the test while the log
    // directory stays.
    auto scs = std::make_unique<SippPeer>();
    ASSERT_TRUE(scs->StartService("scs_server.xml", scsPort, dir.File("scs.log")));
    GiveServers({{"127.0.0.1", scsPort}});
    ASSERT_TRUE(WaitStatus(0));
    scs.reset();
    // The module has to notice the silence by itself, so this wait is twice the default.
    ASSERT_TRUE(WaitStatus(1, 60000));
    EXPECT_FALSE(module->IsScsReachable());
    // Once the server counts as lost, a request is refused with -1 instead of running into a SIP
    // timeout.
    EXPECT_EQ(-1, Json("Test.Ok"));
    // Only one notice for the change.
    EXPECT_FALSE(WaitStatus(1, 7000));
}

TEST_F(SCSClientMdlTest, ServerNearestToTheCmsIsChosen)
{
    module->SetLoginInfo(5, "127.0.0.1", "10.1.2.3");
    GiveServers({{"11.1.2.3", 5060}, {"10.1.2.9", 5061}, {"10.2.2.3", 5062}});
    // The list is handled on the module's own thread, and the address stays empty until a server
    // has been chosen.
    kva_test::WaitUntil([&] { return !module->GetScsIp().empty(); }, 30000, 10);
    EXPECT_EQ("10.1.2.9", module->GetScsIp());
    EXPECT_EQ(5061, module->GetScsPort());
    // A later list changes nothing while an SCS is chosen.
    GiveServers({{"10.1.2.3", 5070}});
    EXPECT_EQ(-1, Json("Test.Ok"));  // a round trip through the module's queue
    EXPECT_EQ("10.1.2.9", module->GetScsIp());
}

// The module's timer never fires here, so every REGISTER after the first
// is one the module sent of its own accord.
class StillTimerHost : public ScsTestHost {
public:
    // Returns a timer id as if the start had worked, but the handler is dropped and so never
    // called.
    int StartTimer(wbl::DTimerHandler*, int) override { return 1; }
    int DestroyTimer(int) override { return 0; }
};

TEST(SCSClientMdlRegisterTest, RefusedRegisterIsSentAgainAtOnce)
{
    if (!SippPeer::Available())
        GTEST_SKIP() << "sipp is not installed";
    kva_test::TempDir dir;
    const int scsPort = SippPeer::FreeUdpPort();
    SippPeer scs;
    // The scenario refuses the first REGISTER with 400 and accepts the next.
    ASSERT_TRUE(scs.StartService("scs_register_400_once.xml", scsPort, dir.File("scs.log")));
    // Declared before the module, so that it is still there when the module is destroyed.
    StillTimerHost host;
    wbl::DRefPtr<SCSClientMdl> module(new SCSClientMdl(&host));
    module->SetLoginInfo(5, "127.0.0.1", "127.0.0.1");
    ASSERT_EQ(0, module->Start());
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GET_SERVER_LIST));
    auto* list = msg->Payload<GetServerListMsg>();
    list->m_nKind = RWSDK_MSG_KIND_RESPONSE;
    ServerAddress a{};
    snprintf(a.szIp, sizeof a.szIp, "127.0.0.1");
    a.nPort = scsPort;
    list->m_addrs["scs"].push_back(a);
    ASSERT_EQ(0, module->PushMsg(msg.get()));

    // The 400 to the first REGISTER draws a second one, answered 200, and
    // that is the end of it.
    auto count = [](const std::string& text, const std::string& what) {
        size_t n = 0;
        // Searching on from at + 1 finds every occurrence, and the loop ends when find returns
        // npos.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string wire;
    while (std::chrono::steady_clock::now() < deadline) {
        wire = ReadFile(dir.File("scs.log"));
        // Waits for the 200, not the 400, because only then are both exchanges in the log and
        // ready to be counted.
        if (count(wire, "SIP/2.0 200 OK") >= 1)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(1u, count(wire, "SIP/2.0 400 Bad Request")) << wire;
    EXPECT_EQ(1u, count(wire, "SIP/2.0 200 OK")) << wire;
    EXPECT_EQ(2u, count(wire, "REGISTER sip:127.0.0.1:" + std::to_string(scsPort) + " SIP/2.0")) << wire;
    module->Stop();
}

// The mask has one bit for each differing part of the address, the first part weighing most: a
// different first number gives 8, second 4, last 1, and all four together 15. A smaller mask
// therefore means a nearer address. Text that is not four numbers gives -1, which has to be kept
// apart from 0, an exact match.
TEST(SCSClientMdlMaskTest, AddressMasks)
{
    const struct {
        const char* a;
        const char* b;
        int mask;
    } cases[] = {{"10.1.2.3", "10.1.2.3", 0}, {"11.1.2.3", "10.1.2.3", 8},
                 {"10.1.2.4", "10.1.2.3", 1}, {"10.2.2.3", "10.1.2.3", 4},
                 {"9.9.9.9", "10.1.2.3", 15}, {"host", "10.1.2.3", -1},
                 {"10.1.2", "10.1.2.3", -1},  {"", "", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.mask, SCSClientMdl::AddressMask(c.a, c.b)) << c.a << " " << c.b;
}

TEST_F(SCSClientMdlTest, EarlierEntryWinsOnEqualMasksAndAFifthIsNeverLookedAt)
{
    module->SetLoginInfo(5, "127.0.0.1", "10.1.2.3");
    GiveServers({{"11.1.2.3", 1}, {"12.1.2.3", 2}, {"13.1.2.3", 3}, {"14.1.2.3", 4}, {"10.1.2.3", 5}});
    kva_test::WaitUntil([&] { return !module->GetScsIp().empty(); }, 30000, 10);
    EXPECT_EQ("11.1.2.3", module->GetScsIp());
}

TEST_F(SCSClientMdlTest, RequestsTheModuleDoesNotServeOrCannotSendNow)
{
    // No server list has been given here, so there is no SCS to send to.
    EXPECT_EQ(-1, Json("Test.Ok"));
    wbl::DRefPtr<RWSDKMessage> start(new RWSDKMessage(RWSDK_CMD_START_CALL));
    // A fixed number is enough, since the answer is looked up by sequence alone and no other
    // message in this test uses 77 or 78.
    start->GetPayload()->m_nSequence = 77;
    ASSERT_EQ(0, PostMsg(&host.Callback(), start.get(), module.get(), true));
    auto back = host.Callback().Take([](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == 77; });
    ASSERT_TRUE(back);
    // In the same state a call gets a different code from a JSON request, which gives plain -1.
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGOUT, back->GetPayload()->m_nResult);

    wbl::DRefPtr<RWSDKMessage> other(new RWSDKMessage(RWSDK_CMD_SCS_LOGIN));
    other->GetPayload()->m_nSequence = 78;
    ASSERT_EQ(0, PostMsg(&host.Callback(), other.get(), module.get(), true));
    back = host.Callback().Take([](RWSDKMessage& m) { return m.GetPayload()->m_nSequence == 78; });
    ASSERT_TRUE(back);
    // A command the module does not serve is still answered, so a caller waiting on its sequence
    // is not left hanging.
    EXPECT_EQ(RWSDK_RET_MSG_INVALID_CMD, back->GetPayload()->m_nResult);
}

}  // namespace
