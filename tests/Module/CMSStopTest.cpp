// The CMS module stopping with requests still waiting for their answers:
// each is answered, and the module is freed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/msg/LoginMsg.h"
#include "support/WaitUntil.h"

#include "CmsEndToEnd.h"

using namespace RWSdk;
using namespace cmstest;

namespace {

// The SDK's own modules, the CMS module one that counts its destructions.
class CountingCmsFactory : public IRWSDKModuleFactory {
public:
    IRWSDKModule* CreateModule(int kind, IRWSDKHost* host) override
    {
        if (kind == RWSDK_MDL_CMS)
            return new Counted(host, &m_nDestroyed);
        return GetDefaultModuleFactory().CreateModule(kind, host);
    }
    void OnLastEntityGone() override { GetDefaultModuleFactory().OnLastEntityGone(); }
    int Destroyed() const { return m_nDestroyed.load(); }

private:
    class Counted : public CMSClientMdl {
    public:
        Counted(IRWSDKHost* host, std::atomic<int>* destroyed) : CMSClientMdl(host), m_pDestroyed(destroyed)
        {
        }
        ~Counted() override { ++*m_pDestroyed; }

    private:
        std::atomic<int>* m_pDestroyed;
    };
    std::atomic<int> m_nDestroyed{0};
};

class CmsCountedOnADrivenClock : public CmsEndToEnd {
protected:
    CmsCountedOnADrivenClock()
    {
        m_bDrivenClock = true;
        m_pFactory = &m_factory;
    }
    CountingCmsFactory m_factory;
};

// The program ends while the module's own log-in of a reconnect waits for
// an answer the server never sends: the module goes all the same.
TEST_F(CmsCountedOnADrivenClock, AModuleStoppedWhileItsOwnLogInWaitsIsFreed)
{
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    const int logins = m_sim.CountOf(kLoginOp);
    m_sim.SetNoAnswer(kLoginOp, true);
    m_sim.DropConnections();
    ASSERT_TRUE(WaitType(RWSDK_CMD_CMS_CLOSE, 1));
    EXPECT_GT(m_clock->Advance(CMSClientMdl::kReconnectMs), 0);
    ASSERT_TRUE(m_sim.WaitForCount(kLoginOp, logins + 1));  // sent, never answered
    EXPECT_TRUE(m_cms->IsConnected());

    m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    m_entity.reset();
    EXPECT_EQ(1, m_factory.Destroyed());
}

// Requests still waiting when the module stops are answered as failed, so
// that no caller waits for ever.
TEST_F(CmsCountedOnADrivenClock, RequestsWaitingWhenTheModuleStopsAreAnsweredFailed)
{
    m_sim.SetDeviceDms("DEV1", "dms-7", "127.0.0.1:9100");
    m_sim.SetNoAnswer(kDevDmsOp, true);
    ASSERT_EQ(0, LogIn("admin", "s3cret-Pa55"));
    wbl::DRefPtr<ReplyCollector> reply(new ReplyCollector);
    ASSERT_EQ(0, AskDevDms(m_cms, reply.get(), 1, "DEV1"));
    ASSERT_TRUE(m_sim.WaitForCount(kDevDmsOp, 1));

    m_cms->Stop();
    ASSERT_TRUE(reply->WaitTotal(1, 60000)) << "the request was never answered";
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, reply->Answers()[1].result);
    EXPECT_FALSE(m_cms->IsLogined());
    m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    m_entity.reset();
    EXPECT_EQ(1, m_factory.Destroyed());
    EXPECT_EQ(1, reply->Answers()[1].count);  // and only once
}

// The module stops while its thread hands a log-in its answer: the stop
// waits for that handler, and the log-in gets its own answer alone.
TEST_F(CmsCountedOnADrivenClock, AStopWaitsForTheLogInAnswerBeingHandled)
{
    m_sim.SetDigest(false);
    wbl::DRefPtr<ThreadGate> gate(new ThreadGate);
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_LOGIN));
    auto* login = msg->Payload<LoginMsg>();
    ASSERT_NE(nullptr, login);
    login->m_nTypeId = RWSDK_CMD_LOGIN;
    snprintf(login->m_szServerIp, sizeof login->m_szServerIp, "%s", "127.0.0.1");
    login->m_nPort = m_sim.Port();
    snprintf(login->m_szUserName, sizeof login->m_szUserName, "%s", "admin");
    snprintf(login->m_szPassword, sizeof login->m_szPassword, "%s", "s3cret-Pa55");
    ASSERT_EQ(0, PostMsg(gate.get(), msg.get(), m_cms, true));
    ASSERT_TRUE(kva_test::WaitUntil([&] { return gate->Entered(); }));

    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        m_cms->Stop();
        stopped = true;
    });
    ASSERT_TRUE(kva_test::WaitUntil([&] { return !m_cms->IsRunning(); }));  // the stop is under way
    EXPECT_FALSE(stopped.load()) << "the stop did not wait for the handler";
    gate->Open();
    stopper.join();
    EXPECT_EQ(1, gate->Answers());
    EXPECT_EQ(0, gate->LastResult());
    EXPECT_FALSE(m_cms->IsLogined());

    m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
    m_entity.reset();
    EXPECT_EQ(1, m_factory.Destroyed());
}

}  // namespace
