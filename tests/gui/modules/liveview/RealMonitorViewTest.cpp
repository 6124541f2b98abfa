// The live-view page's full screen with its sliding side panel, and the
// recording text the page draws into the pictures of a playing cell.
#include "PageFixture.h"

#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QCellOverlayHook.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

using page_test::PageTest;

// The page runs here without stream, tree or device components, since full screen and the side
// panel need only its own widgets.
TEST(RealMonitorFullScreen, TheSidePanelSlidesInAndOutAndEscapeRestores)
{
    GXM::QRealMonitorCtrl page;
    ASSERT_EQ(page.Init(), 0);
    ASSERT_TRUE(live_test::Show(page, 900, 600));
    // The list's parent is noted before the change, so that the end of the test can check that it
    // came back to the very same widget.
    QWidget* pTop = page.RightBar()->parentWidget();
    const int nScreenWidth = page.screen()->geometry().width();

    page.OnDoFullScreen();
    GXM::QRealMonitorWnd* pGrid = page.PlayerWnd();
    // The grid becomes a window of its own at once, but the full-screen state depends on the
    // window system and has to be waited for.
    EXPECT_TRUE(pGrid->isWindow());
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->isFullScreen(); }));
    QWidget* pPanel = page.FloatPanel();
    EXPECT_EQ(page.RightBar()->parentWidget(), pPanel) << "the channel list rides in the side panel";
    EXPECT_TRUE(pPanel->isVisible());
    // Slid out, the panel keeps 5 pixels on the screen for the mouse to hit: on a screen 1920 wide
    // it stands at x = 1915.
    EXPECT_EQ(pPanel->pos(), QPoint(nScreenWidth - 5, 0));
    EXPECT_EQ(pPanel->height(), page.screen()->geometry().height());

    QEvent enter(QEvent::Enter);
    // sendEvent delivers before it returns, so the new position must hold on the next line, with
    // no wait for a movement. A panel 300 wide on a screen of 1920 would stand at x = 1620.
    QApplication::sendEvent(pPanel, &enter);
    EXPECT_EQ(pPanel->pos(), QPoint(nScreenWidth - pPanel->width(), 0))
        << "the mouse on the edge slides it in";
    page.OnRealVideoWndIn(3);
    EXPECT_EQ(pPanel->pos(), QPoint(nScreenWidth - 5, 0)) << "the mouse in a cell slides it out";

    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // The signal is sent directly, so no keyboard focus is needed. A key other than Escape must
    // leave full screen as it is.
    emit pGrid->sgnKeyPressed(&other);
    EXPECT_TRUE(pGrid->isWindow());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    emit pGrid->sgnKeyPressed(&escape);
    EXPECT_FALSE(pGrid->isWindow());
    EXPECT_EQ(page.RightBar()->parentWidget(), pTop) << "the list is back beside the grid";
    EXPECT_TRUE(pPanel->isHidden());
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->isVisible() && page.RightBar()->isVisible(); }));
    // Being visible again is not enough: the grid could have been put back into the layout on the
    // wrong side of the list.
    EXPECT_LT(pGrid->geometry().right(), page.RightBar()->geometry().left())
        << "the grid left of the list again";
}

// Red pixels of the recording text in the upper left of the cell's last picture.
int RedTextPixels(const QImage& image)
{
    // The area is the top fifth and the left third, in whole numbers: for 320 by 240 that is 48
    // rows of 106 pixels. The limits leave room for the colour changes of drawn and decoded
    // pictures. A null image has no rows and gives 0, so callers first make sure that there is a
    // picture.
    int n = 0;
    for (int y = 0; y < image.height() / 5; ++y) {
        for (int x = 0; x < image.width() / 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++n;
        }
    }
    return n;
}

TEST_F(PageTest, ARecordingCellShowsTheRecordingTimeInItsPicture)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV2$1$0$1"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Grid()->CellSurface(0)->HasFrame(); }, 60000));
    GXM::QCellVideoSurface* pSurface = Grid()->CellSurface(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pSurface->FrameCount() > 3; }, 60000));
    // This first count proves that the camera's own picture has no red in the area, so any red
    // found later comes from the text.
    EXPECT_EQ(RedTextPixels(pSurface->LastFrame()), 0) << "no text while the cell does not record";
    EXPECT_EQ(m_pPage->Overlay()->RecordSeconds(0), -1);

    GXM::Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(0, info));
    // The cell is copied, changed and written back whole, so its port, session and channel stay as
    // they were. Only the mark is set, no recorder runs, and Refresh makes the overlay read the
    // mark.
    info.byLocalRecord = 1;
    ASSERT_EQ(Grid()->SetWndInfo(0, &info), 0);
    m_pPage->Overlay()->Refresh();
    ASSERT_TRUE(live_test::WaitFor([&] { return RedTextPixels(pSurface->LastFrame()) > 20; }))
        << "REC and the time over the picture";
    EXPECT_GE(m_pPage->Overlay()->RecordSeconds(0), 0);

    ASSERT_TRUE(Grid()->CopyCell(0, info));
    info.byLocalRecord = 0;
    ASSERT_EQ(Grid()->SetWndInfo(0, &info), 0);
    m_pPage->Overlay()->Refresh();
    // The last picture may still carry the text when Refresh returns. With 100 pictures counted
    // here, the check waits for number 103, which was drawn after the change.
    const int nFrames = pSurface->FrameCount();
    ASSERT_TRUE(live_test::WaitFor([&] { return pSurface->FrameCount() > nFrames + 2; }, 60000));
    EXPECT_EQ(RedTextPixels(pSurface->LastFrame()), 0) << "the text goes with the recording";
}

// The time shown counts from the recording's own start, local or on the platform, on the clock
// the overlay is given.
TEST(CellOverlayHook, TheRecordingTimeCountsFromTheRecordingsStart)
{
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(grid.InitWndCount(4), 0);
    GXM::QCellOverlayHook hook(&grid);
    // The clock stands still, so the seconds can be compared exactly, however long the test takes.
    const QDateTime now(QDate(2026, 3, 1), QTime(10, 0, 0));
    hook.SetClock([&] { return now; });
    // The cell is made to look like a playing one, with a port of its own (40 for cell 0, 41 for
    // cell 1). The kind of recording that is off gets an invalid start time. An ASSERT in here
    // leaves only the lambda, hence the ASSERT_NO_FATAL_FAILURE around the calls.
    auto record = [&](int n, uint8_t byLocal, uint8_t byPlatform, const QDateTime& start) {
        GXM::Grid::WndInfo info;
        ASSERT_TRUE(grid.CopyCell(n, info));
        info.nPort = 40 + n;
        info.nVideoState = GXM::Grid::OpenVideo_Result_Complete;
        info.byLocalRecord = byLocal;
        info.byPlatformRecord = byPlatform;
        info.dtLocalRecordStart = byLocal != 0 ? start : QDateTime();
        info.dtPlatformRecordStart = byPlatform != 0 ? start : QDateTime();
        ASSERT_EQ(grid.SetWndInfo(n, &info), 0);
    };
    ASSERT_NO_FATAL_FAILURE(record(0, 1, 0, now.addSecs(-7)));
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the count is seen to run past the hour.
    ASSERT_NO_FATAL_FAILURE(record(1, 0, 1, now.addSecs(-3725)));
    ASSERT_NO_FATAL_FAILURE(record(2, 0, 0, QDateTime()));
    hook.Refresh();
    EXPECT_EQ(hook.RecordSeconds(0), 7) << "the local recording began 7 s ago";
    EXPECT_EQ(hook.RecordSeconds(1), 3725) << "the platform's";
    EXPECT_EQ(hook.RecordSeconds(2), -1);
    // A recording started again starts the time again.
    ASSERT_NO_FATAL_FAILURE(record(0, 1, 0, now.addSecs(-1)));
    // The clock has not moved, yet the time falls from 7 to 1: the hook must take the start from
    // the cell again and not keep the first one it saw.
    hook.Refresh();
    EXPECT_EQ(hook.RecordSeconds(0), 1);
}

TEST_F(PageTest, ClickingACellShowsItsCameraInTheList)
{
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    Grid()->SelectWnd(2);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$4"), 0);
    QPoint at;
    // The camera must be in the tree before the click, as there would be no item to make current
    // otherwise.
    ASSERT_NE(page_test::ShownTreeItem(*m_pPage->Trees(), m_pPage->Trees()->OrgTree(), "DEV1$1$0$4", at),
              nullptr);
    // The current item is cleared first, so that the one found afterwards can come only from the
    // click.
    m_pPage->Trees()->OrgTree()->SetCurrentItem(nullptr);
    // The signal is named through its base class, so it is the one declared in QBasePlayWnd that
    // is sent. Its first argument is the cell, which LastClickedCell gives back.
    emit Grid()->GXM::QBasePlayWnd::sgnWndClick(2, 5, 5);
    const GXM::TreeItem* pCurrent = m_pPage->Trees()->OrgTree()->GetCurrentItem();
    ASSERT_NE(pCurrent, nullptr);
    EXPECT_EQ(pCurrent->GetId(), "DEV1$1$0$4");
    EXPECT_EQ(m_pPage->LastClickedCell(), 2);
}

}  // namespace
