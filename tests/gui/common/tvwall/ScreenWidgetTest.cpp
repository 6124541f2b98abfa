/*
 * Checks what a screen shows and reports as a whole: decoder state, split cells, title bar, check
 * boxes, and reloading. Screens of type 301 open free windows over the grid, while those of type
 * 101 work with the grid's cells, and several tests rest on that difference. Input goes in through
 * setters or simulated clicks; results are read from the grid, from signal spies and in places
 * from pixels of a grabbed image. In the selection signals the first argument is the screen's id
 * and the second the cell, with -1 for the screen itself.
 */
#include "TVWallScreenTest.h"

#include "gui/common/tvwall/QCommonTitleDlg.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using tvwalltest::TVWallScreenTest;

const QColor kEmpty(92, 101, 118);
const QColor kDisabled(169, 169, 169);
const QColor kOn(114, 139, 187);

// One row of the decoder state table: the inputs up to nDevType, then the text, enabled state,
// power state and cell colour expected from them.
struct StateCase {
    const char* pszName;
    GXM::WallPictureMode mode;
    const char* pszDecoder;
    bool bOnline;
    uint8_t byCombined;
    int nDevType;
    const char* pszText;
    bool bEnabled;
    int nPower;
    QColor cell;
};

// The cell colour is sampled from what the screen draws, not read back from the grid.
const StateCase kStates[] = {
    {"no decoder", GXM::WallPictureMode::EditTasks, "", true, 0, 301, "No decoder binded", false, 0, kEmpty},
    {"decoder offline", GXM::WallPictureMode::EditTasks, "dec-1", false, 0, 301, "Device is offline", true, 0,
     kEmpty},
    {"decoder online", GXM::WallPictureMode::EditTasks, "dec-1", true, 0, 301, "No video binded", true, 1,
     kEmpty},
    // The switch dialog tells the power state by colour alone.
    {"switch mode", GXM::WallPictureMode::SwitchScreens, "dec-1", true, 0, 301, "", false, 0, kDisabled},
    {"switch mode, combined 101", GXM::WallPictureMode::SwitchScreens, "dec-1", true, 1, 101, "", true, 1,
     kOn},
};

TEST_F(TVWallScreenTest, DecoderStateShownInCellZero)
{
    for (const StateCase& c : kStates) {
        // The mode is a constructor argument, so each row needs a new screen; reset also destroys
        // the one before.
        m_pScreen.reset(new GXM::QCommonScreenDlg(c.mode));
        GXM::TVWallScreen screen = tvwalltest::MakeScreen(c.nDevType, c.pszDecoder, c.bOnline);
        screen.combined = c.byCombined;
        m_pScreen->SetScreenInfo(screen);
        m_pScreen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pScreen.get()));
        EXPECT_EQ(QString(c.pszText), m_pScreen->Grid()->GetWndTitle(0)) << c.pszName;
        EXPECT_EQ(c.bEnabled, m_pScreen->Grid()->isEnabled()) << c.pszName;
        EXPECT_EQ(c.nPower, m_pScreen->GetPowerState()) << c.pszName;
        // The loop variable is a reference into the table, so the pointer difference is the row's
        // index and gives each picture its own name. With a copy it would be meaningless.
        const QImage image = guitest::Grab(m_pScreen.get(), QString("tvwall-screen-%1").arg(&c - kStates));
        // The point is below the title bar and inside the drawing area, which is a single cell at
        // this stage.
        EXPECT_TRUE(guitest::Near(image.pixelColor(30, 40), c.cell)) << c.pszName;
        EXPECT_EQ("Screen A", m_pScreen->GetScreenName());
    }
}

TEST_F(TVWallScreenTest, DrawingAreaAndFreeWindows)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    const QRect g = screen.geometry();
    // The rectangle is in the same coordinates as the screen's own geometry, not relative to the
    // screen. From 400 by 300, one pixel goes at the left, right and bottom and 21 at the top,
    // leaving 398 by 278.
    EXPECT_EQ(QRect(g.x() + 1, g.y() + 21, 398, 278), screen.GetDrawRect());
    EXPECT_EQ(4, screen.GetFreeWndCount());
    // A screen of this type offers nothing to bind until a window is open, even though four are
    // free.
    EXPECT_FALSE(screen.HasWndToBind());
    float l = 0, t = 0, w = 0, h = 0;
    const int n = screen.OpenChildWnd(0, false, l, t, w, h, true);
    EXPECT_EQ(0, n);
    // With zeros passed for the place, the window starts at the area's origin.
    EXPECT_EQ(QRect(1, 21, 200, 150), screen.ChildWnd(n)->geometry());
    EXPECT_EQ(3, screen.GetFreeWndCount());
    EXPECT_TRUE(screen.HasWndToBind());
    EXPECT_FALSE(screen.Grid()->isVisible());
    EXPECT_TRUE(screen.IsWndDisplay());

    GXM::QCommonScreenDlg& split = Show(101);
    // Here -1 means that the count does not apply, as opposed to 0 for a full screen.
    EXPECT_EQ(-1, split.GetFreeWndCount());
    EXPECT_TRUE(split.HasWndToBind());
    // Opening a window on a split screen creates none: the call answers with the focused cell and
    // the grid stays visible.
    EXPECT_EQ(split.GetCurWndIndex(), split.OpenChildWnd(0, false, l, t, w, h, true));
    EXPECT_EQ(0, split.GetChildWndCount());
    EXPECT_TRUE(split.Grid()->isVisible());
}

TEST_F(TVWallScreenTest, SplitCellsCountsAndFrames)
{
    GXM::QCommonScreenDlg& screen = Show(101);
    QSignalSpy sel(&screen, &GXM::QCommonScreenDlg::sgnScreenSel);
    // A successful split also selects cell 0 and reports it, once.
    EXPECT_EQ(0, screen.SetSplitNum(4));
    ASSERT_EQ(1, sel.count());
    EXPECT_EQ(0, sel.at(0).at(1).toInt());
    // Five is not a split the screen offers; the refusal must leave the earlier four cells as they
    // are.
    EXPECT_EQ(-1, screen.SetSplitNum(5));
    EXPECT_EQ(4, screen.Grid()->GetSplitNum());

    screen.ShowVideoCount(2, 3);
    EXPECT_EQ("3 video binded", screen.Grid()->GetWndTitle(2));
    screen.SetCellVideoCount(1, 0);
    EXPECT_EQ("No video binded", screen.Grid()->GetWndTitle(1));
    // Pending paint events are handled first, so that the picture shows the new counts.
    QCoreApplication::processEvents();
    const QImage image = guitest::Grab(&screen, "tvwall-screen-split-counts");
    // The cell's geometry is relative to the grid, but the picture is of the whole screen, so the
    // grid's offset has to be added before sampling.
    const QRect cell2 =
        screen.Grid()->Cell(2)->geometry().translated(screen.Grid()->mapTo(&screen, QPoint()));
    EXPECT_TRUE(guitest::Near(image.pixelColor(cell2.topLeft() + QPoint(8, 8)), QColor(115, 139, 187)));

    // The focused cell takes the frame and says which it was, for the draft (whose
    // cases keep a layout to the screen's capacity).
    screen.SetCurWnd(3);
    // The return value is the index of the cell that was marked, or -1 when there was none to
    // mark.
    EXPECT_EQ(3, screen.SetFrameFlag(true));
    EXPECT_TRUE(screen.Grid()->GetWndAlarmFrame(3));
    EXPECT_FALSE(screen.Grid()->GetWndAlarmFrame(2));
    screen.SetCurWnd(-1);
    EXPECT_EQ(-1, screen.SetFrameFlag(true)) << "no cell focused";
    // A cell past the split is none of the screen's.
    screen.SetCurWnd(4);
    // With four cells the last index is 3, so 4 is the first one outside. It clears the focus and
    // does not leave the previous cell selected.
    EXPECT_EQ(-1, screen.GetCurWnd());
    EXPECT_EQ(-1, screen.SetFrameFlag(true));
}

TEST_F(TVWallScreenTest, ClicksOnCellsAndScreen)
{
    GXM::QCommonScreenDlg& screen = Show(101);
    screen.SetSplitNum(4);
    // The spy comes after the split, because SetSplitNum sends this signal too.
    QSignalSpy sel(&screen, &GXM::QCommonScreenDlg::sgnScreenSel);
    QSignalSpy max(&screen, &GXM::QCommonScreenDlg::sgnSplitScreenMaxChanged);
    QWidget* pCell = screen.Grid()->Cell(1);
    QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    ASSERT_GE(sel.count(), 1);
    // A click may report more than once, so the last report is the one that counts.
    EXPECT_EQ(1, sel.last().at(1).toInt());
    QTest::mouseDClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    // The second double click undoes the first: the signal's third argument is true for maximising
    // and false for going back.
    QTest::mouseDClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    ASSERT_EQ(2, max.count());
    EXPECT_TRUE(max.at(0).at(2).toBool());
    EXPECT_FALSE(max.at(1).at(2).toBool());

    // The border and the title bar's free part select the screen itself.
    sel.clear();
    Press(QPoint(0, 150));
    Release(QPoint(0, 150));
    // Column 0 is the one-pixel border, outside the grid. Press and release together give two
    // reports, and the first carries -1 in place of a cell.
    ASSERT_EQ(2, sel.count());
    EXPECT_EQ(-1, sel.at(0).at(1).toInt());

    QSignalSpy clear(&screen, &GXM::QCommonScreenDlg::sgnClearSingleScreen);
    QSignalSpy change(&screen, &GXM::QCommonScreenDlg::sgnOpenWndChange);
    auto* pClear = screen.TitleBar()->findChild<QPushButton*>("m_btnClear");
    QTest::mouseClick(pClear, Qt::LeftButton, Qt::NoModifier, pClear->rect().center());
    ASSERT_EQ(1, clear.count());
    // The id is the one the fixture gave the screen.
    EXPECT_EQ(7, clear.at(0).at(0).toInt());
    EXPECT_TRUE(clear.at(0).at(1).toBool());
    EXPECT_EQ(1, change.count());
}

TEST_F(TVWallScreenTest, CheckBoxesOfTitleAndWindows)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    GXM::QTVWallOpenWndDlg* pFirst = Open(1, 21, 150, 120);
    GXM::QTVWallOpenWndDlg* pSecond = Open(200, 100, 150, 120);
    screen.SetSelCheckVisible(true);
    QCoreApplication::processEvents();
    // Finds a check box by its object name and clicks it as a user would, so it must be visible. A
    // failed ASSERT leaves the lambda but not the test, which then goes on with the next step.
    const auto click = [](QWidget* pWnd, const char* pszName) {
        auto* pBox = pWnd->findChild<QCheckBox*>(pszName);
        ASSERT_NE(nullptr, pBox);
        ASSERT_TRUE(pBox->isVisible()) << pszName;
        QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, pBox->rect().center());
    };

    click(pFirst, "m_chSel");
    // The title's box follows the windows: it is ticked once every window is, so one of two is not
    // enough.
    EXPECT_FALSE(screen.IsTitleSelChecked());
    click(pSecond, "m_chSel");
    EXPECT_TRUE(screen.IsTitleSelChecked());

    QSignalSpy sound(&screen, &GXM::QCommonScreenDlg::sgnChildWndSound);
    click(pFirst, "m_chSound");
    click(pSecond, "m_chSound");
    // Sound belongs to one window at a time: ticking the second unticks the first. That forced
    // change sends no signal of its own, so two clicks give two signals.
    EXPECT_FALSE(pFirst->IsSoundChecked());
    EXPECT_TRUE(pSecond->IsSoundChecked());
    ASSERT_EQ(2, sound.count());
    EXPECT_EQ(1, sound.at(1).at(1).toInt());

    QSignalSpy start(&screen, &GXM::QCommonScreenDlg::sgnTaskStartOrStop);
    screen.SetStartState(true, true, false);
    // Starting the whole screen ticks both windows but sends a single signal, with -1 in place of
    // a window index.
    ASSERT_EQ(1, start.count());
    EXPECT_EQ(-1, start.at(0).at(1).toInt());
    EXPECT_TRUE(pFirst->IsStartChecked());
    EXPECT_TRUE(pSecond->IsStartChecked());

    start.clear();
    click(pFirst, "m_chStart");
    ASSERT_EQ(1, start.count());
    EXPECT_EQ(0, start.at(0).at(1).toInt());
    EXPECT_FALSE(start.at(0).at(2).toBool());
    // Stopping window 0 alone is reported for that window, and the title's box goes off because
    // not every window is running any more.
    EXPECT_FALSE(screen.TitleBar()->IsStartChecked());
    guitest::Grab(&screen, "tvwall-screen-checks");
}

}  // namespace

namespace {

// A wall loaded again reuses its screens: the second load must not double the
// grid's connections, and clearing takes the windows away.
TEST_F(TVWallScreenTest, ReloadAndClear)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    Open(1, 21, 200, 150);
    screen.ShowVideoCount(0, 2);
    // While windows are shown, the count goes to the grid inside the window and not to the
    // screen's own.
    EXPECT_EQ("2 video binded", screen.ChildWnd(0)->Grid()->GetWndTitle(0));
    EXPECT_EQ(0, screen.ClearScreen(QString()));
    // Lets pending events run before the windows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(0, screen.GetChildWndCount());
    EXPECT_FALSE(screen.IsWndDisplay());
    EXPECT_EQ("No decoder binded", screen.Grid()->GetWndTitle(0));
    EXPECT_FALSE(screen.Grid()->isEnabled());

    screen.ResetScreenInfo();
    EXPECT_EQ(-1, screen.SetSplitNum(4));  // no grid until the next load
    GXM::TVWallScreen record = tvwalltest::MakeScreen(101);
    // A new id shows that later signals come from the reloaded record and not from the first load.
    record.screenId = 9;
    screen.SetScreenInfo(record);
    // Load, reset and load again with the same record: connections left over from the first round
    // would make one click report twice.
    screen.ResetScreenInfo();
    screen.SetScreenInfo(record);
    ASSERT_EQ(0, screen.SetSplitNum(4));
    QCoreApplication::processEvents();
    // Set up after the split, whose own selection report would otherwise be counted.
    QSignalSpy sel(&screen, &GXM::QCommonScreenDlg::sgnScreenSel);
    QWidget* pCell = screen.Grid()->Cell(3);
    QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier, pCell->rect().center());
    // Exactly one report is required here; this is the check that fails if the grid is connected
    // more than once.
    ASSERT_EQ(1, sel.count());
    EXPECT_EQ(9, sel.at(0).at(0).toInt());
    EXPECT_EQ(3, sel.at(0).at(1).toInt());
}

}  // namespace
