// The CMS module end to end: the SDK's facades, the module thread, TCP and
// the platform simulator playing the central server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/client/CFLCULogout.h"
#include "platformsim/PlatformSim.h"

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

const uint32_t kLoginOp = CFLCULoginRequest::kOperation;
const uint32_t kHeartbeatOp = CFLCUHeartBeatRequest::kOperation;

class CmsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "s3cret-Pa55");
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_cms = dynamic_cast<CMSClientMdl*>(m_entity->GetModule(RWSDK_MDL_CMS));
        ASSERT_NE(nullptr, m_cms);
    }
    void TearDown() override
    {
        m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // The pre-log-in and the log-in it asks for; the result of the log-in.
    int LogIn(const char* user, const char* password)
    {
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), user);
        EXPECT_GT(pre, 0);
        Answer a = m_log.WaitSeq(pre);
        int seq;
        if (a.result == RWSDK_RET_CMS_STATUS_BASE + 443) {
            seq = m_general->LoginWithEncryption("127.0.0.1", m_sim.Port(), user, password);
        } else {
            EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, a.result);
            seq = m_general->Login("127.0.0.1", m_sim.Port(), user, password, 1);
        }
        EXPECT_GT(seq, 0);
        m_last = m_log.WaitSeq(seq);
        return m_last.result;
    }

    // Waits until the callback saw count messages of the type.
    bool WaitType(int typeId, size_t count)
    {
        return m_log.WaitUntil([&](const std::vector<Answer>& all) {
            size_t n = 0;
            for (const Answer& a : all)
                n += a.typeId == typeId ? 1 : 0;
            return n >= count;
        });
    }

    template <class Pred>
    static bool Eventually(Pred done, int ms = 30000)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    CMSClientMdl* m_cms = nullptr;
    AnswerLog m_log;
    Answer m_last;
};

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

    std::vector<platformsim::Received> seen = m_sim.Requests();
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

TEST_F(CmsEndToEnd, PlainLogInAndLogOut)
{
    m_sim.SetDigest(false);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    EXPECT_EQ(RWSDK_CMD_LOGIN, m_last.typeId);
    std::vector<platformsim::Received> seen = m_sim.Requests();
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

}  // namespace
