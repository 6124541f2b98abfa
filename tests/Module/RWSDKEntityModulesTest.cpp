/*
 * The entity is driven with fake modules in place of real ones, to check its threads, its options
 * and its timers. The first and last tests use a full SdkEnv, while the options test builds an
 * entity directly on a FakeModuleFactory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <thread>

#include "Module/SdkEnv.h"

using namespace RWSdk;
using namespace rwsdktest;

// The entity with stand-in modules made by the module factory.

TEST(RWSDKEntity, InitStartsTheModuleThreadsUnderTheirNames)
{
    SdkEnv env;
    env.LoginAdmin();
    // The thread name recorded with each message shows which thread handled it: the CMS module's
    // own, or the one that delivers callbacks.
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
    FakeModuleFactory modules;
    RWSDKEntityImpl entity(1, &modules);
    EXPECT_EQ(0, entity.SetOptions(0, 0, 0, 1));
    EXPECT_TRUE(entity.GetGroupParser(1)->IsAllIds());
    EXPECT_EQ((std::list<int>{4}), modules.m_cms->GetFollowUps());
    EXPECT_EQ(0, entity.SetOptions(1, 1, 0, 1));
    // The first three options belong to parsers 1 to 3 in turn: a 1 turns off "all ids" and a 0
    // leaves it on.
    EXPECT_FALSE(entity.GetGroupParser(1)->IsAllIds());
    EXPECT_FALSE(entity.GetGroupParser(2)->IsAllIds());
    EXPECT_TRUE(entity.GetGroupParser(3)->IsAllIds());
    EXPECT_EQ(1, entity.GetOption(2));
    modules.m_cms->AppendFollowUp(16);
    EXPECT_EQ(0, entity.SetOptions(1, 0, 1, 0));
    // Both earlier calls with a fourth argument of 1 left a 4 behind, hence two of them; the
    // appended 16 is gone after this call.
    EXPECT_EQ((std::list<int>{4, 4}), modules.m_cms->GetFollowUps()) << "every 16 removed";
    EXPECT_EQ(0, entity.SetDevInfoCompress(3));
    EXPECT_EQ(3, entity.GetDevInfoCompress());
    entity.SetFlag(true);
    EXPECT_TRUE(entity.GetFlag());
    EXPECT_EQ(nullptr, entity.GetGroupParser(5));
    EXPECT_EQ(5, entity.GetPtzLockValue());
}

TEST(RWSDKEntity, TimersRunOnTheModulesHandler)
{
    SdkEnv env;
    EXPECT_EQ(-1, env.m_entity->StartTimer(nullptr, 10));
    EXPECT_EQ(-1, env.m_entity->StartTimer(env.Cms(), -1));
    int id = env.m_entity->StartTimer(env.Cms(), 5);
    ASSERT_GE(id, 1);
    // Polls for at most 500 * 10 ms = 5 seconds and stops early at the second tick, which proves
    // that the timer repeats.
    for (int i = 0; i < 500 && env.Cms()->m_timerCalls < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(env.Cms()->m_timerCalls.load(), 2);
    EXPECT_EQ(id, env.Cms()->m_lastTimerId.load());
    EXPECT_EQ(0, env.m_entity->PauseTimer(id));
    EXPECT_EQ(0, env.m_entity->RestartTimer(id, 1000));
    EXPECT_EQ(0, env.m_entity->DestroyTimer(id));
    // The id is gone after the first destroy, so a second one fails.
    EXPECT_EQ(-1, env.m_entity->DestroyTimer(id));
}
