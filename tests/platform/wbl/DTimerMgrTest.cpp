#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "wbl/sync/DEvent.h"
#include "wbl/timer/DTimerMgr.h"

using wbl::DTimerMgr;
using Clock = std::chrono::steady_clock;

namespace {
class CountingHandler : public wbl::DTimerHandler {
public:
    void OnTimer(int timerId) override
    {
        m_lastId = timerId;
        m_inside = true;
        if (m_holdMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_holdMs));
        if (m_onTimer)
            m_onTimer(timerId);
        m_inside = false;
        ++m_count;
        m_fired.Set();
    }
    std::atomic<int> m_count{0};
    std::atomic<int> m_lastId{0};
    std::atomic<bool> m_inside{false};
    int m_holdMs = 0;
    std::function<void(int)> m_onTimer;
    wbl::DEvent m_fired;
};
}  // namespace

TEST(DTimerMgr, FiresPeriodicallyAndPauses)
{
    CountingHandler handler;  // outlives the manager's thread
    DTimerMgr mgr;
    int id = mgr.CreateTimer(&handler);
    ASSERT_GE(id, 1);
    auto start = Clock::now();
    ASSERT_EQ(0, mgr.StartTimer(id, 20));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, handler.m_fired.Wait(5000));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(59));
    EXPECT_EQ(id, handler.m_lastId.load());

    ASSERT_EQ(0, mgr.PauseTimer(id));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // let a call that was under way end
    int paused = handler.m_count;
    handler.m_fired.Reset();
    EXPECT_EQ(-1, handler.m_fired.Wait(80));
    EXPECT_EQ(paused, handler.m_count.load());

    ASSERT_EQ(0, mgr.StartTimer(id, 10)) << "a paused timer starts again";
    EXPECT_EQ(0, handler.m_fired.Wait(5000));
    EXPECT_EQ(0, mgr.DestroyTimer(id));
}

TEST(DTimerMgr, RefusesUnknownTimersAndBadPeriods)
{
    CountingHandler handler;  // outlives the manager's thread
    DTimerMgr mgr;
    EXPECT_EQ(-1, mgr.CreateTimer(nullptr));
    int id = mgr.CreateTimer(&handler);
    EXPECT_EQ(-1, mgr.StartTimer(id, 0));
    EXPECT_EQ(-1, mgr.StartTimer(id, -5));
    EXPECT_EQ(-1, mgr.StartTimer(id + 100, 10));
    EXPECT_EQ(-1, mgr.PauseTimer(id + 100));
    EXPECT_EQ(0, mgr.DestroyTimer(id));
    EXPECT_EQ(-1, mgr.DestroyTimer(id));
    EXPECT_EQ(-1, mgr.StartTimer(id, 10));
}

TEST(DTimerMgr, DestroyWaitsForARunningCall)
{
    CountingHandler handler;  // outlives the manager's thread
    DTimerMgr mgr;
    handler.m_holdMs = 100;
    int id = mgr.CreateTimer(&handler);
    ASSERT_EQ(0, mgr.StartTimer(id, 5));
    while (!handler.m_inside)
        std::this_thread::yield();
    EXPECT_EQ(0, mgr.DestroyTimer(id));
    EXPECT_FALSE(handler.m_inside.load());
    int count = handler.m_count;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(count, handler.m_count.load()) << "no call after destroy";
}

TEST(DTimerMgr, AHandlerMayDestroyItsOwnTimer)
{
    CountingHandler handler;  // outlives the manager's thread
    DTimerMgr mgr;
    int id = mgr.CreateTimer(&handler);
    handler.m_onTimer = [&](int timerId) { EXPECT_EQ(0, mgr.DestroyTimer(timerId)); };
    ASSERT_EQ(0, mgr.StartTimer(id, 5));
    ASSERT_EQ(0, handler.m_fired.Wait(5000));
    EXPECT_EQ(-1, handler.m_fired.Wait(50));
    EXPECT_EQ(1, handler.m_count.load());
}
