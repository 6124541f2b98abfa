#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "AX_API/AX_IAddRefAble.h"
#include "AX_API/AX_Mutex.h"
#include "AX_API/ThreadBase.h"

namespace {

struct Counted : AX_IAddRefAble {
    explicit Counted(bool* destroyed) : m_destroyed(destroyed) {}
    ~Counted() override { *m_destroyed = true; }
    bool* m_destroyed;
};

class CountingThread : public ThreadBase {
public:
    ~CountingThread() override { Stop(); }
    int32_t Run() override
    {
        ++passes;
        if (stopFromInside && passes == 3) {
            insideStopResult = Stop() ? 1 : 0;
            return 0;
        }
        if (failAt && passes == failAt)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    }
    std::atomic<int> passes{0};
    std::atomic<int> insideStopResult{-1};
    bool stopFromInside = false;
    int failAt = 0;
};

bool WaitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

}  // namespace

TEST(AX_IAddRefAble, StartsAtZeroAndDeletesOnLastRelease)
{
    bool destroyed = false;
    Counted* obj = new Counted(&destroyed);
    EXPECT_EQ(0, obj->RefCount());
    EXPECT_EQ(1, obj->AddRef());
    EXPECT_EQ(2, obj->AddRef());
    EXPECT_EQ(1, obj->Release());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(0, obj->Release());
    EXPECT_TRUE(destroyed);
}

TEST(AX_IAddRefAble, ConcurrentCountsBalance)
{
    bool destroyed = false;
    Counted* obj = new Counted(&destroyed);
    obj->AddRef();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([obj] {
            for (int i = 0; i < 10000; ++i) {
                obj->AddRef();
                obj->Release();
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(0, obj->Release());
    EXPECT_TRUE(destroyed);
}

TEST(AX_Mutex, LocksAreReentrantAndDeleteRunsOnce)
{
    CThreadMutex* shared = new CThreadMutex;
    shared->AddRef();
    EXPECT_EQ(0, shared->Lock());
    EXPECT_EQ(0, shared->Lock());
    EXPECT_EQ(0, shared->Unlock());
    EXPECT_EQ(0, shared->Unlock());
    shared->Release();

    CNullMutex null;
    EXPECT_EQ(0, null.Lock());
    EXPECT_EQ(0, null.Unlock());

    AX_Mutex m;
    {
        AX_Guard<AX_Mutex> g(m);
        EXPECT_EQ(0, g.State());
        AX_Guard<AX_Mutex> inner(m);
        inner.Release();
        EXPECT_EQ(-1, inner.State());
    }
    EXPECT_EQ(0, m.IsDeleted());
    EXPECT_EQ(0, m.Delete());
    EXPECT_EQ(1, m.IsDeleted());
    EXPECT_EQ(0, m.Delete());  // second delete, then the destructor: nothing more
    EXPECT_EQ(1, m.IsDeleted());
}

TEST(AX_Mutex, GuardExcludesOtherThreads)
{
    AX_Mutex m;
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 5000; ++i) {
                AX_Guard<AX_Mutex> g(m);
                ++counter;
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(20000, counter);
}

TEST(ThreadBase, StartTwiceStartsOnce)
{
    CountingThread t;
    EXPECT_TRUE(t.Stop());  // never started
    EXPECT_TRUE(t.Start());
    uint32_t id = t.GetThreadId();
    EXPECT_TRUE(t.Start());
    EXPECT_EQ(id, t.GetThreadId());
    ASSERT_TRUE(WaitFor([&] { return t.passes > 2; })) << "waited for t.passes > 2";
    EXPECT_TRUE(t.Stop());
    EXPECT_EQ(ThreadBase::kStopped, t.GetState());
    // The stop joined the thread: no pass can follow.
    int passes = t.passes;
    EXPECT_EQ(passes, t.passes);
}

TEST(ThreadBase, StopFromInsideEndsAfterThePassAndCanRestart)
{
    CountingThread t;
    t.stopFromInside = true;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.insideStopResult != -1; })) << "waited for t.insideStopResult != -1";
    EXPECT_EQ(0, t.insideStopResult);
    EXPECT_EQ(ThreadBase::kStopping, t.GetState());
    EXPECT_TRUE(t.Start());  // still stopping: does nothing
    EXPECT_TRUE(t.Stop());
    EXPECT_EQ(ThreadBase::kStopped, t.GetState());
    EXPECT_EQ(3, t.passes) << "joined: no pass came after the stop from inside";

    t.stopFromInside = false;
    EXPECT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.passes > 5; })) << "waited for t.passes > 5";
    EXPECT_TRUE(t.Stop());
}

TEST(ThreadBase, NegativeRunEndsTheThread)
{
    CountingThread t;
    t.failAt = 2;
    ASSERT_TRUE(t.Start());
    ASSERT_TRUE(WaitFor([&] { return t.GetState() == ThreadBase::kStopping; }))
        << "waited for t.GetState() == ThreadBase::kStopping";
    EXPECT_EQ(ThreadBase::kStopping, t.GetState());
    EXPECT_EQ(2, t.passes);
    EXPECT_TRUE(t.Stop());
}

// Against the standard steady clock read around it: the tick moves as that clock
// does, however long the machine took between the reads.
TEST(AX_GetTickMs, IsMonotonic)
{
    using std::chrono::steady_clock;
    const auto before = steady_clock::now();
    const int64_t a = AX_GetTickMs();
    while (steady_clock::now() - before < std::chrono::milliseconds(15))
        std::this_thread::yield();
    const int64_t b = AX_GetTickMs();
    const auto after = steady_clock::now();
    const int64_t nSpanMs = std::chrono::duration_cast<std::chrono::milliseconds>(after - before).count();
    EXPECT_GE(b - a, 14);
    EXPECT_LE(b - a, nSpanMs + 1);
}
