#include "GuiTestSupport.h"

#include <gtest/gtest-spi.h>

#include <QElapsedTimer>
#include <QTimer>

TEST(WaitForTest, AConditionThatNeverComesFailsInTimeNamingWhatWasAwaitedAndSeen)
{
    int nLooks = 0;
    QElapsedTimer timer;
    timer.start();
    const ::testing::AssertionResult result = guitest::WaitFor(
        [&] {
            ++nLooks;
            return false;
        },
        "the row to arrive", [&] { return "rows " + std::to_string(nLooks > 0 ? 3 : 0); }, 300);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_FALSE(result);
    const std::string message = result.message();
    EXPECT_EQ(message.rfind("waited ", 0), 0u) << message;
    EXPECT_NE(message.find(" s for: the row to arrive; last seen: rows 3"), std::string::npos) << message;

    // Without a "last seen" only what was awaited; in an assertion the case fails with it.
    EXPECT_EQ(std::string(guitest::WaitFor([] { return false; }, "a signal", 50).message()).find("last seen"),
              std::string::npos);
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(guitest::WaitFor([] { return false; }, "the menu gone",
                                                         [] { return QString("910 pixels"); }, 50)),
                            "for: the menu gone; last seen: 910 pixels");
}

TEST(WaitForTest, AConditionThatComesEndsTheWaitWithEventsProcessed)
{
    bool bFired = false;
    QTimer::singleShot(50, [&] { bFired = true; });
    EXPECT_TRUE(guitest::WaitFor([&] { return bFired; }, "the timer", [&] { return bFired; }));
    EXPECT_TRUE(guitest::WaitFor([] { return true; }));
}
