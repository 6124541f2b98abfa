#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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

// Waits for the calls of a timer of its own started now, at a period of periodMs.
// The manager has one thread, firing the earliest due first: by then a call of
// another timer that was under way has ended, and one due earlier has run.
::testing::AssertionResult RunThrough(DTimerMgr& mgr, CountingHandler& marker, int calls, int periodMs)
{
    const int id = mgr.CreateTimer(&marker);
    const int before = marker.m_count;
    if (id < 1 || mgr.StartTimer(id, periodMs) != 0)
        return ::testing::AssertionFailure() << "the marker timer did not start";
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (marker.m_count < before + calls && Clock::now() < deadline)
        marker.m_fired.Wait(100);
    mgr.DestroyTimer(id);
    if (marker.m_count < before + calls)
        return ::testing::AssertionFailure()
               << "the marker timer fired " << marker.m_count - before << " times";
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST(DTimerMgr, FiresPeriodicallyAndPauses)
{
    CountingHandler handler;  // outlives the manager's thread
    CountingHandler marker;
    DTimerMgr mgr;
    int id = mgr.CreateTimer(&handler);
    ASSERT_GE(id, 1);
    auto start = Clock::now();
    ASSERT_EQ(0, mgr.StartTimer(id, 20));
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, handler.m_fired.Wait(30000));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(59));
    EXPECT_EQ(id, handler.m_lastId.load());

    ASSERT_EQ(0, mgr.PauseTimer(id));
    ASSERT_TRUE(RunThrough(mgr, marker, 1, 10)) << "a call that was under way has ended";
    int paused = handler.m_count;
    // Three calls at 10 ms: a 20 ms timer still running would have fallen due before the last.
    ASSERT_TRUE(RunThrough(mgr, marker, 3, 10));
    EXPECT_EQ(paused, handler.m_count.load());

    ASSERT_EQ(0, mgr.StartTimer(id, 10)) << "a paused timer starts again";
    EXPECT_EQ(0, handler.m_fired.Wait(30000));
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
    CountingHandler marker;
    DTimerMgr mgr;
    handler.m_holdMs = 100;
    int id = mgr.CreateTimer(&handler);
    ASSERT_EQ(0, mgr.StartTimer(id, 5));
    while (!handler.m_inside)
        std::this_thread::yield();
    EXPECT_EQ(0, mgr.DestroyTimer(id));
    EXPECT_FALSE(handler.m_inside.load());
    int count = handler.m_count;
    // Two calls at 10 ms: a 5 ms timer still there would have fallen due before the last.
    ASSERT_TRUE(RunThrough(mgr, marker, 2, 10));
    EXPECT_EQ(count, handler.m_count.load()) << "no call after destroy";
}

TEST(DTimerMgr, AHandlerMayDestroyItsOwnTimer)
{
    CountingHandler handler;  // outlives the manager's thread
    CountingHandler marker;
    DTimerMgr mgr;
    int id = mgr.CreateTimer(&handler);
    handler.m_onTimer = [&](int timerId) { EXPECT_EQ(0, mgr.DestroyTimer(timerId)); };
    ASSERT_EQ(0, mgr.StartTimer(id, 5));
    ASSERT_EQ(0, handler.m_fired.Wait(30000));
    ASSERT_TRUE(RunThrough(mgr, marker, 2, 10));
    EXPECT_EQ(1, handler.m_count.load());
}

// A driven manager fires only when its time is moved on, on the caller's thread, earliest first.
TEST(DTimerMgr, ADrivenManagerFiresWhatFallsDueAsItsTimeMovesOn)
{
    CountingHandler fast;
    CountingHandler slow;
    DTimerMgr mgr{DTimerMgr::Driven{}};
    const int fastId = mgr.CreateTimer(&fast);
    const int slowId = mgr.CreateTimer(&slow);
    ASSERT_EQ(0, mgr.StartTimer(fastId, 300));
    ASSERT_EQ(0, mgr.StartTimer(slowId, 1000));
    std::vector<int> order;
    const std::thread::id caller = std::this_thread::get_id();
    bool onCaller = true;
    for (CountingHandler* h : {&fast, &slow})
        h->m_onTimer = [&](int id) {
            order.push_back(id);
            onCaller = onCaller && std::this_thread::get_id() == caller;
        };
    EXPECT_EQ(0, mgr.Advance(299));
    EXPECT_EQ(1, mgr.Advance(1)) << "due at 300";
    EXPECT_EQ(3, mgr.Advance(700)) << "600, 900 and 1000";
    EXPECT_EQ((std::vector<int>{fastId, fastId, fastId, slowId}), order);
    EXPECT_TRUE(onCaller);

    ASSERT_EQ(0, mgr.PauseTimer(fastId));
    EXPECT_EQ(10, mgr.Advance(10000)) << "the slow timer alone";
    EXPECT_EQ(3, fast.m_count.load());
    ASSERT_EQ(0, mgr.StartTimer(fastId, 50)) << "restarted from the driven time";
    EXPECT_EQ(0, mgr.Advance(49));
    EXPECT_EQ(1, mgr.Advance(1));
    // A handler that destroys its own timer ends its expiries within the same advance.
    fast.m_onTimer = [&](int id) { mgr.DestroyTimer(id); };
    EXPECT_EQ(1, mgr.Advance(450)) << "the fast timer's last";
    EXPECT_EQ(-1, mgr.PauseTimer(fastId));
    EXPECT_EQ(-1, mgr.Advance(-1));
    EXPECT_EQ(0, mgr.DestroyTimer(slowId));
    EXPECT_EQ(0, mgr.Advance(60000));

    DTimerMgr own;
    EXPECT_EQ(-1, own.Advance(10)) << "a manager on its own clock is not driven";
}
