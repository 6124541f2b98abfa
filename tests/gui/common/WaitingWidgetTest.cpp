/*
 * Runs a waiting widget through start and stop beside a guitest::ProgramDir that is built first
 * and outlives it; without the picture, a stop must still leave the widget not waiting.
 */
#include "GuiTestSupport.h"

#include "gui/common/QCommonCtrl/WaitingWidget.h"

#include <QLabel>

TEST(WaitingWidgetTest, PlaysItsAnimationAtThePictureSize)
{
    guitest::ProgramDir dir;
    GXM::WaitingWidget waiting;
    EXPECT_EQ(waiting.minimumSize(), QSize(48, 48));
    EXPECT_EQ(waiting.maximumSize(), QSize(48, 48));
    waiting.show();
    waiting.StartWaiting();
    EXPECT_TRUE(waiting.IsWaiting());
    waiting.StopWaiting();
    EXPECT_FALSE(waiting.IsWaiting());
}

TEST(WaitingWidgetTest, WithoutThePictureItStillWorks)
{
    guitest::ProgramDir dir(false);
    GXM::WaitingWidget waiting;
    waiting.StartWaiting();
    waiting.StopWaiting();
    EXPECT_FALSE(waiting.IsWaiting());
}
