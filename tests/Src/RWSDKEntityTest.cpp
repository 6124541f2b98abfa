#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <thread>
#include <vector>

#include "SdkTestEnv.h"
#include "client/data/DGP/DGroupParser.h"
#include "Src/RWSDKFactory.h"
#include "Src/RWSDKGeneral.h"
#include "Src/RWSDKReal.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace RWSdk {
// Reaches the sequence counter to test its wrap.
class RWSDKEntityTestPeer {
public:
    static void SetSequence(RWSDKEntityImpl& entity, int value) { entity.m_sequence.Set(value); }
};
}  // namespace RWSdk

TEST(RWSDKFactory, CreatesAndReleasesWithTheirLogLines)
{
    LogCapture log;
    int live = RWSDKEntityImpl::GetLiveCount();
    IRWSDKEntity* entity = RWSDKFactory::CreateSDKEntity(1);
    ASSERT_NE(nullptr, entity);
    EXPECT_EQ(live + 1, RWSDKEntityImpl::GetLiveCount());
    EXPECT_TRUE(log.Contains("[WSDK] crate RWSDKEntity 0x"));
    EXPECT_EQ(0, entity->Init());
    EXPECT_TRUE(log.Contains("[WSDK] init"));
    EXPECT_EQ(0, entity->UnInit());
    EXPECT_EQ(0, entity->UnInit()) << "stopping stopped queues is harmless";
    EXPECT_EQ(0, RWSDKFactory::ReleaseSDKEntity(entity));
    EXPECT_TRUE(log.Contains("[WSDK] release RWSDKEntity"));
    EXPECT_EQ(live, RWSDKEntityImpl::GetLiveCount());
    EXPECT_EQ(0, RWSDKFactory::ReleaseSDKEntity(nullptr));
}

TEST(RWSDKEntity, HandsOutOneFacadePerFunctionModule)
{
    RWSDKEntityImpl entity(1);
    for (int n : {0, 21, 31, 49, 51, -1})
        EXPECT_EQ(nullptr, entity.GetFuncMdl(n)) << n;
    IRWSDKFuncBase* general = entity.GetFuncMdl(RWSDK_FUNC_MDL_GENERAL);
    IRWSDKFuncBase* real = entity.GetFuncMdl(RWSDK_FUNC_MDL_REAL);
    ASSERT_NE(nullptr, general);
    ASSERT_NE(nullptr, real);
    EXPECT_EQ(1, general->GetFuncType());
    EXPECT_EQ(2, real->GetFuncType());
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKGeneral*>(general));
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKReal*>(real));
    EXPECT_EQ(nullptr, dynamic_cast<IRWSDKReal*>(general));

    std::vector<IRWSDKFuncBase*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = entity.GetFuncMdl(i % 2 ? 1 : 2); });
    for (auto& t : threads)
        t.join();
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(i % 2 ? general : real, seen[i]);
}

TEST(RWSDKEntity, SequenceNumbersStartAtOneAndNeverWrapNegative)
{
    RWSDKEntityImpl entity(1);
    EXPECT_EQ(1, entity.NewSequence());
    EXPECT_EQ(2, entity.NewSequence());
    RWSDKEntityTestPeer::SetSequence(entity, INT_MAX - 1);
    EXPECT_EQ(INT_MAX, entity.NewSequence());
    EXPECT_EQ(1, entity.NewSequence()) << "-1 would read as a failure";
}

TEST(RWSDKEntity, InitStartsTheModuleThreadsUnderTheirNames)
{
    SdkEnv env;
    env.LoginAdmin();
    for (const auto& seen : env.Cms()->Seen())
        EXPECT_EQ("cmsClient", seen.thread);
    for (const auto& a : env.m_generalLog.All())
        EXPECT_EQ("msgCallBack", a.thread);
    ASSERT_EQ(0, env.m_entity->UnInit());
    EXPECT_FALSE(env.Cms()->IsRunning());
    EXPECT_FALSE(env.Transit()->IsRunning());
    EXPECT_EQ(-1, env.m_general->AskForUserAuthority()) << "a stopped module refuses the post";
}

TEST(RWSDKEntity, OptionsReachTheParsersAndTheCmsModule)
{
    RWSDKEntityImpl entity(1);
    EXPECT_EQ(0, entity.SetOptions(0, 0, 0, 1));
    EXPECT_TRUE(entity.GetGroupParser(1)->IsAllIds());
    EXPECT_EQ((std::list<int>{4}), entity.GetCMSModule()->GetFollowUps());
    EXPECT_EQ(0, entity.SetOptions(1, 1, 0, 1));
    EXPECT_FALSE(entity.GetGroupParser(1)->IsAllIds());
    EXPECT_FALSE(entity.GetGroupParser(2)->IsAllIds());
    EXPECT_TRUE(entity.GetGroupParser(3)->IsAllIds());
    EXPECT_EQ(1, entity.GetOption(2));
    entity.GetCMSModule()->AppendFollowUp(16);
    EXPECT_EQ(0, entity.SetOptions(1, 0, 1, 0));
    EXPECT_EQ((std::list<int>{4, 4}), entity.GetCMSModule()->GetFollowUps()) << "every 16 removed";
    EXPECT_EQ(0, entity.SetDevInfoCompress(3));
    EXPECT_EQ(3, entity.GetDevInfoCompress());
    entity.SetFlag(true);
    EXPECT_TRUE(entity.GetFlag());
    EXPECT_EQ(nullptr, entity.GetGroupParser(5));
    EXPECT_EQ(5, entity.GetPtzLockValue());
}

TEST(RWSDKEntity, ChannelChecks)
{
    SdkEnv env;
    env.AddOrganisation();
    DGP::DGroupParser* org = env.m_entity->GetGroupParser(2);
    DGP::BayChannelInfo bay;
    bay.m_nRight = 8192;
    org->AddChannel("DEV1$1$0$9", "DEV1", bay);
    DGP::AlarmInChannelInfo alarm;
    alarm.m_nRight = 1;
    org->AddChannel("DEV1$3$0$1", "DEV1", alarm);

    struct Row {
        const char* id;
        int mask;
        bool online;
        int result;
    } rows[] = {
        {"", 1, true, 48},
        {nullptr, 1, true, 48},
        {"DEV1$9$0$1", -1, false, 9},  // unit type without a record class
        {"DEV9$1$0$1", -1, false, 9},  // unknown channel
        {"DEV1$1$0$1", 1, true, 0},
        {"DEV1$1$0$2", 1, false, 7},   // right 2 only
        {"DEV1$1$0$2", -1, false, 0},  // -1 never asks for a right
        {"DEV1$1$0$2", 3, false, 0},
        {"DEV2$1$0$1", 1, false, 0},
        {"DEV2$1$0$1", 1, true, 10},    // offline
        {"DEV1$1$0$9", 8192, true, 0},  // a bay channel
        {"DEV1$1$0$9", 1, false, 7},
        {"DEV1$3$0$1", 1, true, 0},    // alarm input
        {"DEV1$2$0$1", -1, false, 9},  // no such decoder channel
        {"nodollar", -1, false, 9},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.result, env.m_entity->GetChannelInfo(row.id, row.mask, row.online))
            << (row.id ? row.id : "(null)") << " mask " << row.mask;
}

TEST(RWSDKEntity, TimersRunOnTheModulesHandler)
{
    SdkEnv env;
    EXPECT_EQ(-1, env.m_entity->StartTimer(nullptr, 10));
    EXPECT_EQ(-1, env.m_entity->StartTimer(env.Cms(), -1));
    int id = env.m_entity->StartTimer(env.Cms(), 5);
    ASSERT_GE(id, 1);
    for (int i = 0; i < 500 && env.Cms()->m_timerCalls < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(env.Cms()->m_timerCalls.load(), 2);
    EXPECT_EQ(id, env.Cms()->m_lastTimerId.load());
    EXPECT_EQ(0, env.m_entity->PauseTimer(id));
    EXPECT_EQ(0, env.m_entity->RestartTimer(id, 1000));
    EXPECT_EQ(0, env.m_entity->DestroyTimer(id));
    EXPECT_EQ(-1, env.m_entity->DestroyTimer(id));
}
