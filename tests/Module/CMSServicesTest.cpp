// The CMS module's time synchronisation, FTP configuration queries and JSON
// channel against the platform simulator.
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/ResultQueue.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKTime.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/LoginMsg.h"
#include "cfl/further/CFLCUQueryFTPConfig.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/server/CFLSyncTime.h"
#include "platformsim/PlatformSim.h"
#include "support/WaitUntil.h"

using namespace RWSdk;
using rwsdktest::AnswerLog;
using rwsdktest::ResultQueue;

namespace {

TEST(CmsSyncOffset, HalvesTheRoundTripAndRoundsTowardZero)
{
    EXPECT_EQ(104, CMSClientMdl::SyncOffset(1000, 900, 1010, 912));
    EXPECT_EQ(0, CMSClientMdl::SyncOffset(1000, 1000, 1000, 1000));
    // (1 + 2) / 4 = 0 and (-3) / 2 = -1, both toward zero.
    EXPECT_EQ(-1, CMSClientMdl::SyncOffset(100, 101, 101, 103));
}

class CmsServices : public ::testing::Test {
protected:
    void SetUp() override
    {
        RWSDKTime::SetClockOffset(0);
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        m_sim.SetDigest(false);
        m_sim.SetFtpConfig(6, "ftp://10.0.0.6:2121/pics", "pics", "pics-pass");
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_cms = m_entity->GetModule(RWSDK_MDL_CMS);
        ASSERT_NE(nullptr, m_cms);
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, m_log.WaitSeq(pre).result);
        int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);
    }
    void TearDown() override
    {
        m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        RWSDKTime::SetClockOffset(0);
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    void EnableSync(bool enable)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_SET_SYNC_TIME));
        msg->Payload<SetSyncTimeMsg>()->m_bEnable = enable ? 1 : 0;
        msg->GetPayload()->m_nSequence = 4343;
        wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
        ASSERT_EQ(0, PostMsg(reply.get(), msg.get(), m_cms, true));
        ASSERT_EQ(0, reply->Wait(4343));
    }
    // A time step of the CMS with the time t; waits for the client's answer.
    std::string CmsStep(uint32_t step, uint32_t t, size_t answersBefore)
    {
        auto* push = new CFLSyncTimeRequest;
        push->AddRef();
        push->m_nStep = step;
        push->m_nTime = t;
        push->m_nSequence = 800 + step;
        EXPECT_EQ(1, m_sim.Push(push));
        push->Release();
        EXPECT_TRUE(m_sim.WaitForPushAnswers(answersBefore + 1));
        auto answers = m_sim.PushAnswers();
        return answers.size() > answersBefore ? answers[answersBefore].fields["step"] : "";
    }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKModule* m_cms = nullptr;
    AnswerLog m_log;
};

TEST_F(CmsServices, TheFiveFtpKindsAreAskedAfterTheLogIn)
{
    const uint32_t op = CFLCUQueryFTPConfigRequest::kOperation;
    ASSERT_TRUE(m_sim.WaitForCount(op, 5));
    std::vector<std::string> kinds;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == op)
            kinds.push_back(r.fields.at("picType"));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "6", "47"}), kinds);
}

TEST_F(CmsServices, TheClientsSynchronisationRunsBothSteps)
{
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_SYNC_TIME_TO_CMS));
    auto* sync = msg->Payload<SyncTimeToCmsMsg>();
    ASSERT_NE(nullptr, sync);
    sync->m_nSequence = 4242;
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    ASSERT_EQ(0, PostMsg(reply.get(), msg.get(), m_cms, true));
    EXPECT_EQ(0, reply->Wait(4242));
    std::vector<std::string> steps;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == CFLSyncTimeRequest::kOperation)
            steps.push_back(r.fields.at("step"));
    EXPECT_EQ((std::vector<std::string>{"1", "3"}), steps);
}

TEST_F(CmsServices, TheCmsSynchronisationMovesTheSdkClockOnlyWhenEnabled)
{
    const uint32_t now = static_cast<uint32_t>(time(nullptr));
    EXPECT_EQ("4", CmsStep(1, now + 1000, 0));
    EXPECT_EQ("4", CmsStep(3, now + 1000, 1));
    EXPECT_EQ(0, RWSDKTime::GetClockOffset());

    EnableSync(true);
    EXPECT_EQ("2", CmsStep(1, now + 1000, 2));
    EXPECT_EQ("4", CmsStep(3, now + 1000, 3));
    // About (S1 + S3 - L1 - L3) / 2 = 1000 s, give or take the seconds the run took.
    kva_test::WaitUntil([&] { return RWSDKTime::GetClockOffset() != 0; }, 30000);
    EXPECT_NEAR(1000000, RWSDKTime::GetClockOffset(), 10000);
}

TEST_F(CmsServices, JsonRequestsCarryTheirSequenceAsIdAndGetTheAnswer)
{
    wbl::DRefPtr<ResultQueue> reply(new ResultQueue);
    auto post = [&](int seq, int kind) {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
        auto* json = msg->Payload<GeneralJsonTransportMsg>();
        json->m_nSequence = seq;
        json->m_nTransportType = kind;
        json->m_request["method"] = "echo";
        json->m_request["params"]["a"] = seq;
        EXPECT_EQ(0, PostMsg(reply.get(), msg.get(), m_cms, true));
    };
    post(5151, RWSDK_JSON_REQUEST);
    ASSERT_EQ(0, reply->Wait(5151));
    EXPECT_EQ("{\"id\":5151,\"params\":{\"a\":5151},\"result\":true}", reply->AnswerOf(5151));
    auto last = [&] {
        std::map<std::string, std::string> out;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLGeneralJsonTransportRequest::kOperation)
                out = r.fields;
        return out;
    };
    EXPECT_EQ("echo", last()["method"]);
    EXPECT_EQ("5151", last()["id"]);

    // Without an answer wanted the request goes out and nothing waits; a kind
    // the channel does not know fails at once.
    post(5252, RWSDK_JSON_NO_ANSWER);
    ASSERT_TRUE(m_sim.WaitForCount(CFLGeneralJsonTransportRequest::kOperation, 2));
    post(5353, 9);
    EXPECT_EQ(-1, reply->Wait(5353));
    EXPECT_EQ(2, m_sim.CountOf(CFLGeneralJsonTransportRequest::kOperation));
}

}  // namespace
