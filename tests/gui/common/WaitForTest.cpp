#include "GuiTestSupport.h"

#include <gtest/gtest-spi.h>

#include <QTimer>

TEST(WaitForTest, AConditionThatNeverComesFailsPastItsDeadlineNamingWhatWasAwaitedAndSeen)
{
    // The wait's clock is the case's: each look takes 100 ms of it, so a deadline of 300 ms
    // gives up at the fourth look, when 400 ms have passed.
    int nLooks = 0;
    qint64 nNowMs = 0;
    const ::testing::AssertionResult driven = gui_wait::Await(
        [&] {
            ++nLooks;
            nNowMs += 100;
            return false;
        },
        "the row to arrive", gui_wait::MakeSeen([&] { return "rows " + std::to_string(nLooks); }), 300, 0,
        [&] { return nNowMs; });
    EXPECT_FALSE(driven);
    EXPECT_EQ(nLooks, 4);
    EXPECT_EQ(std::string(driven.message()), "waited 0.4 s for: the row to arrive; last seen: rows 4");

    // A condition that comes at the third look, the deadline not reached, ends the wait there.
    nLooks = 0;
    EXPECT_TRUE(gui_wait::Await([&] { return ++nLooks == 3; }, "the third look", gui_wait::Seen(), 300, 0,
                                [] { return qint64(250); }));
    EXPECT_EQ(nLooks, 3);

    // On the helper's own clock.
    nLooks = 0;
    const ::testing::AssertionResult result = guitest::WaitFor(
        [&] {
            ++nLooks;
            return false;
        },
        "the row to arrive", [&] { return "rows " + std::to_string(nLooks > 0 ? 3 : 0); }, 300);
    EXPECT_FALSE(result);
    EXPECT_GT(nLooks, 0);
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
