#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "wbl/time/DTime.h"

using wbl::DTime;

TEST(DTime, TickAdvancesInMilliseconds)
{
    uint32_t a = DTime::GetTick();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    uint32_t b = DTime::GetTick();
    EXPECT_GE(b - a, 19u);
    EXPECT_LT(b - a, 5000u);
}

TEST(DTime, DeadlinesWorkAcrossTheWrap)
{
    EXPECT_TRUE(DTime::TickReached(5u, 0xFFFFFFF0u));
    EXPECT_FALSE(DTime::TickReached(0xFFFFFFF0u, 5u));
    EXPECT_TRUE(DTime::TickReached(100u, 100u));
    EXPECT_FALSE(DTime::TickReached(99u, 100u));
}
