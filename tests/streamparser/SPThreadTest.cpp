// The parser's thread base: Run on a thread of its own, ended by Join.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "streamparser/CSPThread.h"

namespace {

class Looper : public CSPThread {
public:
    ~Looper() override { Join(); }
    std::atomic<int> passes{0};

protected:
    void Run() override
    {
        while (IsRunning())
            if (++passes > 1000000)
                std::this_thread::yield();
    }
};

TEST(SPThreadTest, RunsUntilJoinedAndStartsOnceAtATime)
{
    Looper looper;
    EXPECT_FALSE(looper.IsStarted());
    EXPECT_EQ(looper.Join(), 0) << "joining what never started";
    ASSERT_TRUE(looper.Start());
    EXPECT_TRUE(looper.IsStarted());
    EXPECT_FALSE(looper.Start()) << "already started";
    while (looper.passes.load() == 0)
        std::this_thread::yield();
    EXPECT_EQ(looper.Join(), 0);
    EXPECT_FALSE(looper.IsStarted());
    EXPECT_FALSE(looper.IsRunning());
    const int passes = looper.passes.load();
    // Joined means Run has returned: nothing counts any more.
    std::this_thread::yield();
    EXPECT_EQ(looper.passes.load(), passes);
    // A joined thread starts again.
    ASSERT_TRUE(looper.Start());
    EXPECT_EQ(looper.Join(), 0);
}

}  // namespace
