/*
 * Checks reference counting, atomic counters, locks, events and threads, partly on one thread and
 * partly with real contention. Threads are joined before the data they wrote without
 * synchronisation is read. Where a test waits for other threads it uses long limits, so a slow
 * machine delays it rather than failing it.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>
#include <vector>

#include "wbl/ref/DRefObj.h"
#include "wbl/sync/DAtomic.h"
#include "wbl/sync/DEvent.h"
#include "wbl/sync/DMutex.h"
#include "wbl/thread/DThread.h"

namespace {
// Reports its own destruction through a flag owned by the test, which can still be read once the
// object is gone.
struct Tracked : wbl::DRefObj {
    explicit Tracked(bool* gone) : m_gone(gone) {}
    ~Tracked() override { *m_gone = true; }
    bool* m_gone;
};
}  // namespace

TEST(DRefObj, TheLastReleaseDestroys)
{
    bool gone = false;
    auto* obj = new Tracked(&gone);
    // A plain new object starts at zero, so the first DRefPtr built from it brings the count to 1.
    EXPECT_EQ(0, obj->refcount());
    {
        wbl::DRefPtr<Tracked> a(obj);
        wbl::DRefPtr<Tracked> b = a;
        EXPECT_EQ(2, obj->refcount());
        // Moving hands over the reference held by b: b becomes empty and the count stays at 2.
        wbl::DRefPtr<Tracked> c(std::move(b));
        EXPECT_FALSE(b);
        EXPECT_EQ(2, obj->refcount());
    }
    EXPECT_TRUE(gone);
}

// A new object adopted holds one reference, counted on as any other.
TEST(DRefObj, AnAdoptedNewObjectHoldsOneReference)
{
    bool gone = false;
    {
        auto a = wbl::DRefPtr<Tracked>::AdoptNew(new Tracked(&gone));
        EXPECT_EQ(1, a->refcount());
        wbl::DRefPtr<Tracked> b = a;
        EXPECT_EQ(2, a->refcount());
        b.reset();
        EXPECT_FALSE(gone);
        EXPECT_FALSE(wbl::DRefPtr<Tracked>::AdoptNew(nullptr));
    }
    EXPECT_TRUE(gone);
}

TEST(DAtomic, IncReturnsTheNewValueAndWrapsWithoutOverflow)
{
    wbl::DAtomic counter;
    EXPECT_EQ(1, counter.Inc());
    EXPECT_EQ(2, counter.Inc());
    EXPECT_EQ(1, counter.Dec());
    counter.Set(INT32_MAX);
    // One past INT32_MAX must give INT32_MIN. The exchange with 5 then fails and leaves that
    // value, which the next exchange relies on.
    EXPECT_EQ(INT32_MIN, counter.Inc());
    EXPECT_FALSE(counter.CompareExchange(5, 6));
    EXPECT_TRUE(counter.CompareExchange(INT32_MIN, 6));
    EXPECT_EQ(6, counter.Get());
}

TEST(DAtomic, ConcurrentIncrementsAreAllDistinct)
{
    wbl::DAtomic counter;
    // Each thread appends to a vector of its own, so only the counter is shared.
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> threads;
    for (auto& out : seen)
        threads.emplace_back([&counter, &out] {
            for (int i = 0; i < 1000; ++i)
                out.push_back(counter.Inc());
        });
    for (auto& t : threads)
        t.join();
    // Four threads of 1000 increments return the values 1 to 4000, so index 0 stays unused. A lost
    // update would return some value twice.
    std::vector<bool> hit(4001, false);
    for (auto& out : seen)
        for (int v : out) {
            ASSERT_FALSE(hit[v]);
            hit[v] = true;
        }
    EXPECT_EQ(4000, counter.Get());
}

TEST(DMutex, IsReentrantForItsOwner)
{
    wbl::DMutex mutex;
    wbl::DMutexGuard outer(mutex);
    wbl::DMutexGuard inner(mutex);
    std::atomic<bool> taken{true};
    // The attempt has to come from another thread, because the owner itself would be let in again.
    // The flag starts as true, so only a refused lock can clear it.
    std::thread other([&] { taken = mutex.TryLock(); });
    other.join();
    EXPECT_FALSE(taken.load());
}

TEST(DEvent, AutoResetLetsOneWaiterThroughPerSet)
{
    wbl::DEvent event;
    EXPECT_EQ(-1, event.Wait(10));
    event.Set();
    EXPECT_EQ(0, event.Wait(0));
    EXPECT_EQ(-1, event.Wait(10)) << "reset by the first wait";

    std::atomic<int> through{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&] {
            if (event.Wait(30000) == 0)
                ++through;
        });
    // Each set lets one more through, whether or not the waiters were waiting yet.
    const auto throughReaches = [&](int n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (through < n && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return through.load();
    };
    // The test waits for a waiter to pass before the next set. Two sets in a row on an event still
    // signalled could count as one and leave a waiter behind.
    for (int n = 1; n <= 3; ++n) {
        event.Set();
        EXPECT_EQ(n, throughReaches(n)) << "after set " << n;
    }
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(3, through.load());
}

TEST(DEvent, ManualResetStaysSignalled)
{
    wbl::DEvent event(true, false);
    event.Set();
    EXPECT_EQ(0, event.Wait(0));
    EXPECT_EQ(0, event.Wait(0));
    event.Reset();
    EXPECT_EQ(-1, event.Wait(5));
}

TEST(DThread, RunsTheBodyUnderACutName)
{
    wbl::DThread thread;
    std::string name;
    ASSERT_EQ(0, thread.Start(
                     [&] {
                         char buf[32] = {};
                         pthread_getname_np(pthread_self(), buf, sizeof buf);
                         name = buf;
                     },
                     "a-very-long-thread-name"));
    // The first thread has not been joined yet, so a second start is refused even if the body has
    // already ended.
    EXPECT_EQ(-1, thread.Start([] {}));
    EXPECT_EQ(0, thread.Join());
    // Linux limits a thread name to 15 characters and a terminator. The name is read after the
    // join, so the thread's write to it is complete.
    EXPECT_EQ("a-very-long-thr", name);
    EXPECT_EQ(-1, thread.Join());
}
