/*
 * Checks that the 32-bit millisecond tick keeps pace with the steady clock, and that deadlines
 * compare correctly when the tick wraps to zero.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "wbl/time/DTime.h"

using wbl::DTime;

// Against the standard steady clock read around it, so the machine's load cannot fail it.
TEST(DTime, TickAdvancesInMilliseconds)
{
    using std::chrono::steady_clock;
    const auto before = steady_clock::now();
    const uint32_t a = DTime::GetTick();
    while (steady_clock::now() - before < std::chrono::milliseconds(20))
        std::this_thread::yield();
    const uint32_t b = DTime::GetTick();
    const auto after = steady_clock::now();
    const auto nSpanMs =
        uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(after - before).count());
    // Ticks are whole milliseconds, so a 20 ms span may show as 19. The unsigned difference also
    // holds across a wrap.
    EXPECT_GE(b - a, 19u);
    EXPECT_LE(b - a, nSpanMs + 1);
}

TEST(DTime, DeadlinesWorkAcrossTheWrap)
{
    // Modulo 2^32, 5 is 21 ticks after 0xFFFFFFF0.
    EXPECT_TRUE(DTime::TickReached(5u, 0xFFFFFFF0u));
    EXPECT_FALSE(DTime::TickReached(0xFFFFFFF0u, 5u));
    EXPECT_TRUE(DTime::TickReached(100u, 100u));
    EXPECT_FALSE(DTime::TickReached(99u, 100u));
}
