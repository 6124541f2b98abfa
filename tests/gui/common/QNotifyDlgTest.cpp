/*
 * Steps the notification window through its cycle of rising, holding, falling and hiding, and
 * checks position, text and queue at each stage. Most tests call OnTimeout themselves instead of
 * waiting for the timer, so tick counts are exact; the last one lets the real timer run. The
 * pointer is moved away first, because a window under the pointer stays raised.
 */
#include "GuiTestSupport.h"

#include "gui/common/QNotifyDlg.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

using GXM::QNotifyDlg;

namespace {
// Drives ticks by hand until the window is idle again; returns the ticks taken.
int RunUntilIdle(QNotifyDlg& toast, QStringList* pShown = nullptr, int nLimit = 2000)
{
    // Gives up after nLimit ticks, so a window that never goes idle fails the caller's count
    // instead of hanging the test.
    int nTicks = 0;
    QString strLast;
    while (toast.IsTimerRunning() && nTicks < nLimit) {
        toast.OnTimeout();
        ++nTicks;
        const QString strText = toast.TextBox()->toPlainText();
        // A text is noted when it changes while the window is up, so one text held for many ticks
        // is listed once.
        if (pShown != nullptr && strText != strLast && toast.RaisedHeight() > 0) {
            pShown->append(strText);
            strLast = strText;
        }
    }
    return nTicks;
}

void ParkPointer()
{
    QCursor::setPos(QPoint(0, 0));
}
}  // namespace

TEST(QNotifyDlgTest, RisesHoldsFallsAndHides)
{
    guitest::ProgramDir dir;
    ParkPointer();
    QNotifyDlg toast;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(toast.BaseLine(), area.y() + area.height());
    EXPECT_EQ(toast.x(), area.x() + area.width() - 339);
    toast.AddNotifyText("disk full");
    toast.show();
    EXPECT_TRUE(toast.IsTimerRunning());
    EXPECT_EQ(toast.Interval(), 20);
    int nTicks = 0;
    int nLastY = toast.y();
    while (toast.HoldCount() == 0 && nTicks < 100) {
        toast.OnTimeout();
        ++nTicks;
        EXPECT_LE(nLastY - toast.y(), 5);
        nLastY = toast.y();
    }
    // 34 steps of 5 px give 170, and the 35th adds the last pixel.
    EXPECT_EQ(nTicks, 35);  // 171 px in 5 px steps
    EXPECT_EQ(toast.y(), toast.BaseLine() - 171);
    EXPECT_EQ(toast.TextBox()->toPlainText(), "disk full");
    const QImage shot = guitest::Grab(&toast, "toast");
    EXPECT_TRUE(guitest::Near(shot.pixel(170, 120), QColor("#1e1f22"), 6));
    EXPECT_TRUE(guitest::Near(shot.pixel(170, 10), QColor("#2b2d31"), 6));
    // 50 ticks of holding, then 35 steps down: 35 * 5 = 175, which is 4 px more than the 171 px
    // height.
    EXPECT_EQ(RunUntilIdle(toast), 50 + 35);
    EXPECT_FALSE(toast.isVisible());
    EXPECT_EQ(toast.y(), toast.BaseLine() + 4);  // the last step is 4 px below the base line
    EXPECT_TRUE(toast.CurrentText().isEmpty());
    // A new text starts the cycle again.
    toast.AddNotifyText("again");
    EXPECT_TRUE(toast.IsTimerRunning());
}

TEST(QNotifyDlgTest, DuplicatesAreDroppedAndTextsFollowEachOther)
{
    guitest::ProgramDir dir;
    ParkPointer();
    QNotifyDlg toast;
    toast.AddNotifyText("one");
    toast.AddNotifyText("one");
    toast.AddNotifyText("two");
    toast.AddNotifyText("three");
    toast.AddNotifyText("two");
    // Five calls leave three entries: the second "one" and the second "two" are already waiting.
    EXPECT_EQ(toast.QueuedCount(), 3);
    toast.show();
    QStringList shown;
    RunUntilIdle(toast, &shown);
    EXPECT_EQ(shown, QStringList({"one", "two", "three"}));
    EXPECT_EQ(toast.QueuedCount(), 0);
}

TEST(QNotifyDlgTest, PointerOnTheWindowKeepsItRaised)
{
    guitest::ProgramDir dir;
    ParkPointer();
    QNotifyDlg toast;
    toast.AddNotifyText("look");
    toast.show();
    while (toast.HoldCount() == 0)
        toast.OnTimeout();
    while (toast.HoldCount() > 0)
        toast.OnTimeout();
    // Falling; the pointer comes onto the window.
    for (int i = 0; i < 5; ++i)
        toast.OnTimeout();
    // Five ticks into the fall the window must be below its full height, or the later rise would
    // prove nothing.
    const int nLowered = toast.RaisedHeight();
    EXPECT_LT(nLowered, 171);
    QCursor::setPos(toast.frameGeometry().center());
    if (!toast.frameGeometry().contains(QCursor::pos()))
        GTEST_SKIP() << "this platform does not move the pointer";
    // 200 ticks are far more than the 35 of a full rise plus the 50 of a hold, so without the
    // pointer the window would have gone down again.
    for (int i = 0; i < 200; ++i)
        toast.OnTimeout();
    EXPECT_EQ(toast.RaisedHeight(), 171);
    ParkPointer();
    EXPECT_LE(RunUntilIdle(toast), 50 + 36);
    EXPECT_FALSE(toast.isVisible());
}

TEST(QNotifyDlgTest, IntervalOfZeroIsRefused)
{
    QNotifyDlg toast;
    EXPECT_EQ(toast.SetInterval(0), -1);
    // A refused value leaves the former interval in force.
    EXPECT_EQ(toast.Interval(), 20);
    EXPECT_EQ(toast.SetInterval(40), 0);
    EXPECT_EQ(toast.Interval(), 40);
}

TEST(QNotifyDlgTest, RunsOnItsOwnTimer)
{
    guitest::ProgramDir dir;
    ParkPointer();
    QNotifyDlg toast;
    // A full cycle is about 120 ticks, so a short interval keeps the real-time run brief.
    toast.SetInterval(1);
    toast.AddNotifyText("timer");
    toast.show();
    EXPECT_TRUE(guitest::WaitFor([&]() { return !toast.IsTimerRunning(); }, 60000));
    EXPECT_FALSE(toast.isVisible());
}
