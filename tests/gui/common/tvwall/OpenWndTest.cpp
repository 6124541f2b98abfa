/*
 * Drives the free windows of a screen with mouse events and direct calls, then checks geometry,
 * stacking and the signals sent. Each test first calls Show to get its screen and then Open to put
 * windows on it, so the order matters. Places are measured in two ways: pixels of the screen
 * widget, and percentages of the drawing area. That area starts at (1, 21), and on the 400 by 300
 * screen it is 398 by 278. Signal spies are set up just before the step they watch, so that
 * earlier steps do not add to their counts.
 */
#include "TVWallScreenTest.h"

#include "gui/common/smartwnd/SmartWndTypes.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

using tvwalltest::TVWallScreenTest;

TEST_F(TVWallScreenTest, WindowIndexesAndStacking)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    // Takes indexes 0 to 3, which is all this screen type has, so the calls below meet a full
    // screen.
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(nullptr, Open(1 + 20 * i, 21 + 20 * i, 100, 80));
    // The draft names the index (its rules are MatrixTaskDraft's cases): one taken or
    // beyond the screen's windows opens nothing.
    float l = 0, t = 0, w = 0, h = 0;
    EXPECT_EQ(-1, screen.OpenChildWnd(4, false, l, t, w, h, true));
    EXPECT_EQ(-1, screen.OpenChildWnd(2, false, l, t, w, h, true));
    // With no index named, the answer is -1 as well while every window is taken.
    EXPECT_EQ(-1, screen.OpenChildWnd(-1, false, l, t, w, h, true));
    EXPECT_EQ(0, screen.GetFreeWndCount());
    // Titles count from one, indexes from zero.
    EXPECT_EQ("Window4", screen.ChildWnd(3)->GetTitleText());

    QSignalSpy closed(&screen, &GXM::QCommonScreenDlg::sgnChildWndClose);
    screen.CloseChildWnd(1);
    ASSERT_EQ(1, closed.count());
    EXPECT_EQ(nullptr, screen.ChildWnd(1));
    // Closing freed index 1, so the same call that is refused for a taken index now succeeds and
    // returns the index. The window reopened here is also the newest, which puts it on top for the
    // raising steps below.
    EXPECT_EQ(1, screen.OpenChildWnd(1, false, l, t, w, h, true));

    // Raising the top window tells nobody; raising another one tells, and the levels come from the draft.
    QSignalSpy raised(&screen, &GXM::QCommonScreenDlg::sgnWndZOrderChanged);
    screen.OnWndZOrderChanged(7, 1);
    EXPECT_EQ(0, raised.count());
    screen.OnWndZOrderChanged(7, 0);
    EXPECT_EQ(1, raised.count());
    GXM::BandOprTaskInfo levels;
    levels.mode = 1;
    // The rotation gives windows 0 to 3 the levels 3, 0, 1 and 2, so each level occurs once and
    // none equals its window's index.
    for (int i = 0; i < 4; ++i)
        levels.windows[i].zorder = (i + 3) % 4;
    screen.ShowLevels(levels);
    EXPECT_EQ(3, screen.ChildWnd(0)->GetLevel());
    EXPECT_EQ(1, screen.ChildWnd(2)->GetLevel());

    // Closing the last window leaves the screen showing windows.
    for (int i = 0; i < 4; ++i)
        screen.CloseChildWnd(i);
    EXPECT_TRUE(screen.IsWndDisplay());
    EXPECT_FALSE(screen.Grid()->isVisible());
    // Having no windows left does not bring the grid back; choosing a split does, even a split of
    // one.
    EXPECT_EQ(0, screen.SetSplitNum(1));
    EXPECT_TRUE(screen.Grid()->isVisible());
}

TEST_F(TVWallScreenTest, DraggedWindowStaysInsideItsScreen)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    GXM::QTVWallOpenWndDlg* pWnd = Open(100, 100, 200, 90);
    ASSERT_NE(nullptr, pWnd);
    const QPoint grip(pWnd->x() + 20, pWnd->y() + 10);  // on the title, clear of its buttons and edges

    DragFrom(grip, QPoint(-300, -300));
    // The pointer ends far outside the screen, yet the window stops at the origin of the drawing
    // area, not at (0, 0) of the widget.
    EXPECT_EQ(QPoint(1, 21), pWnd->pos());
    float l = 0, t = 0, w = 0, h = 0;
    pWnd->GetRelativeRect(l, t, w, h);
    // An exact comparison holds here because an offset of zero pixels is zero percent whatever the
    // area's size.
    EXPECT_EQ(0.0f, l);
    EXPECT_EQ(0.0f, t);
    guitest::Grab(&screen, "tvwall-window-dragged-top-left");

    // The first drag moved the window, so the grip has to be worked out again from its present
    // position.
    DragFrom(QPoint(pWnd->x() + 20, pWnd->y() + 10), QPoint(900, 900));
    // One pixel stays free at the right and the bottom: x is 400 - 1 - 200 = 199 and y is 300 - 1
    // - 90 = 209. The size must not shrink to fit.
    EXPECT_EQ(QPoint(400 - 1 - 200, 300 - 1 - 90), pWnd->pos());
    EXPECT_EQ(QSize(200, 90), pWnd->size());
    guitest::Grab(&screen, "tvwall-window-dragged-bottom-right");

    // Locked windows stay where they are.
    pWnd->SetMovable(false);
    const QPoint before = pWnd->pos();
    DragFrom(QPoint(pWnd->x() + 20, pWnd->y() + 10), QPoint(150, 150));
    EXPECT_EQ(before, pWnd->pos());
}

TEST_F(TVWallScreenTest, WindowTallerThanTheAreaEndsAboveIt)
{
    Show(301);
    GXM::QTVWallOpenWndDlg* pWnd = Open(1, 21, 200, 290);
    ASSERT_NE(nullptr, pWnd);
    DragFrom(QPoint(pWnd->x() + 20, pWnd->y() + 10), QPoint(pWnd->x() + 20, 600));
    // At 290 pixels the window is taller than the 278 pixel area, so both limits cannot hold. The
    // bottom one wins: y becomes 9, above the area's top at 21.
    EXPECT_EQ(300 - 1 - 290, pWnd->y());
}

TEST_F(TVWallScreenTest, ResizeByTheLeftEdgeKeepsAMinimumWidth)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    GXM::QTVWallOpenWndDlg* pWnd = Open(100, 50, 60, 100);
    ASSERT_NE(nullptr, pWnd);
    QSignalSpy sized(&screen, &GXM::QCommonScreenDlg::sgnWndSizeChanged);
    // The window covers columns 100 to 159, and its right side has to stay put while the left edge
    // moves.
    const QPoint edge(100, 100);  // the window's own left column
    // The pointer hovers before the press, since the cursor shape is checked without a button
    // down.
    MoveTo(edge);
    EXPECT_EQ(Qt::SizeHorCursor, pWnd->cursor().shape());
    Press(edge);
    MoveTo(QPoint(141, 100));  // would leave 19 pixels
    // A step that would go below 20 pixels is ignored as a whole: the window keeps its last good
    // geometry and is not cut to the minimum. The next step, to column 140, leaves exactly 160 -
    // 140 = 20 and is taken.
    EXPECT_EQ(QRect(100, 50, 60, 100), pWnd->geometry());
    MoveTo(QPoint(140, 100));
    EXPECT_EQ(QRect(140, 50, 20, 100), pWnd->geometry());
    Release(QPoint(140, 100));
    // The number of reports during a drag is left open; at least one must arrive.
    EXPECT_GE(sized.count(), 1);
    float l = 0, t = 0, w = 0, h = 0;
    pWnd->GetRelativeRect(l, t, w, h);
    // The width is a percentage of the 398 pixel area, so 20 pixels are about 5.03.
    EXPECT_NEAR(20 * 100.0f / 398, w, 0.01);
}

TEST_F(TVWallScreenTest, HoverZonesAndMaximiseRoundTrip)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    GXM::QTVWallOpenWndDlg* pWnd = Open(60, 61, 150, 100);
    ASSERT_NE(nullptr, pWnd);
    // Three pixels in from both sides is still within the corner's resize zone.
    MoveTo(pWnd->pos() + QPoint(3, 3));
    EXPECT_EQ(Qt::SizeFDiagCursor, pWnd->cursor().shape());
    float before[4], after[4];
    pWnd->GetRelativeRect(before[0], before[1], before[2], before[3]);

    auto* pMax = pWnd->findChild<QPushButton*>("m_btnMax");
    QTest::mouseClick(pMax, Qt::LeftButton, Qt::NoModifier, pMax->rect().center());
    EXPECT_EQ(QRect(1, 21, 398, 278), pWnd->geometry());
    guitest::Grab(&screen, "tvwall-window-maximised");
    MoveTo(pWnd->pos() + QPoint(3, 3));
    // The same spot that offered resizing before offers nothing while the window is maximised.
    EXPECT_EQ(Qt::ArrowCursor, pWnd->cursor().shape());

    QTest::mouseClick(pMax, Qt::LeftButton, Qt::NoModifier, pMax->rect().center());
    pWnd->GetRelativeRect(after[0], after[1], after[2], after[3]);
    // The floats are compared exactly, so restoring must bring back the stored percentages. Values
    // worked out again from rounded pixels could differ slightly and fail here.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(before[i], after[i]) << i;
    EXPECT_EQ(QPoint(60, 61), pWnd->pos());
}

TEST_F(TVWallScreenTest, RelativeRectClampAndRelayout)
{
    // This size leaves a drawing area of 400 by 300, so one percent is 4 pixels across and 3
    // pixels down.
    GXM::QCommonScreenDlg& screen = Show(301, GXM::WallPictureMode::EditTasks, QSize(402, 322));
    GXM::QTVWallOpenWndDlg* pWnd = Open(1, 21, 50, 50);
    ASSERT_NE(nullptr, pWnd);
    pWnd->SetRelativeRect(-5, 10, 50, 95);
    float l = 0, t = 0, w = 0, h = 0;
    pWnd->GetRelativeRect(l, t, w, h);
    // The negative left is pulled to 0, and the height is cut to what remains below the top: 100 -
    // 10 = 90.
    EXPECT_EQ(0.0f, l);
    EXPECT_EQ(90.0f, h);

    pWnd->SetRelativeRect(25, 50, 50, 50);
    // Resizing to the present size would cause no resize event, so the screen goes two pixels up
    // and back. The numbers below then apply to the original size.
    screen.resize(404, 324);
    screen.resize(402, 322);
    QCoreApplication::processEvents();
    // The origin is 1 + 25% of 400 = 101 and 21 + 50% of 300 = 171.
    EXPECT_EQ(QRect(101, 171, 201, 151), pWnd->geometry());
}

// The record's rules (places kept inside, names, sound and frames) are the draft's
// cases; the screen shows a record as it is.
TEST_F(TVWallScreenTest, LayoutRecordShown)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    GXM::QTVWallOpenWndDlg* pKept = Open(1, 21, 100, 80);
    // The check box is not part of the record, so a tick that survives shows that the window
    // object was kept.
    pKept->SetSelCheck(true);
    Open(200, 100, 100, 80);  // not in the record: it goes
    GXM::BandOprTaskInfo layout;
    layout.mode = 1;
    // The used slots need not be adjacent: two windows sit in slots 0 and 3, and slot 1 must stay
    // without a window.
    layout.windowCount = 2;
    layout.windows[0] = {0, 0, 50, 50, 0, {}, 0, 0, 0};
    layout.windows[3] = {50, 50, 50, 50, 1, {}, 0, 1, 1};
    ASSERT_EQ(0, screen.SetLayout(layout));
    QCoreApplication::processEvents();
    ASSERT_EQ(2, screen.GetChildWndCount());
    EXPECT_EQ(pKept, screen.ChildWnd(0)) << "a window shown already stays, with its check boxes";
    EXPECT_TRUE(pKept->IsSelChecked());
    EXPECT_EQ(nullptr, screen.ChildWnd(1));
    EXPECT_TRUE(screen.IsWndDisplay());
    EXPECT_FALSE(screen.Grid()->isVisible());
    GXM::QTVWallOpenWndDlg* pLast = screen.ChildWnd(3);
    ASSERT_NE(nullptr, pLast);
    EXPECT_TRUE(pLast->IsSoundChecked());
    EXPECT_TRUE(pLast->Grid()->GetWndAlarmFrame(0));
    EXPECT_FALSE(pKept->IsSoundChecked());
    EXPECT_EQ(1, pLast->GetLevel());
    EXPECT_EQ(QRect(1, 21, 199, 139), pKept->geometry());
    // Half of 398 by 278 is 199 by 139, so this window starts at 1 + 199 = 200 and 21 + 139 = 160,
    // directly against the first one.
    EXPECT_EQ(QRect(200, 160, 199, 139), pLast->geometry());
    float l = 0, t = 0, w = 0, h = 0;
    ASSERT_EQ(0, screen.GetChildWndRect(3, l, t, w, h));
    EXPECT_EQ(50.0f, l);
    EXPECT_EQ(50.0f, w);
    guitest::Grab(&screen, "tvwall-screen-layout-applied");

    // Back to split cells: the windows go, the frame marks follow the record.
    GXM::BandOprTaskInfo split;
    // The mode is left at its default here, so the count stands for split cells and not for
    // windows.
    split.windowCount = 4;
    for (int i = 0; i < 4; ++i)
        split.windows[i].isHighLight = i == 2 ? 1 : 0;
    ASSERT_EQ(0, screen.SetLayout(split));
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen.IsWndDisplay());
    EXPECT_EQ(0, screen.GetChildWndCount());
    EXPECT_TRUE(screen.Grid()->isVisible());
    EXPECT_TRUE(screen.Grid()->GetWndAlarmFrame(2));
    EXPECT_FALSE(screen.Grid()->GetWndAlarmFrame(1));
    EXPECT_EQ(4, screen.Grid()->GetSplitNum());
}

TEST_F(TVWallScreenTest, DropReportsTheWindowUnderIt)
{
    GXM::QCommonScreenDlg& screen = Show(301);
    Open(1, 21, 200, 150);
    GXM::QTVWallOpenWndDlg* pTop = Open(100, 80, 200, 150);
    ASSERT_NE(nullptr, pTop);
    QSignalSpy drop(&screen, &GXM::QCommonScreenDlg::sgnAcceptDropEvent);
    // A channel dropped where both windows overlap lands on the upper one.
    const QPoint at(150, 120);
    // The grid's slot is called directly in place of a real drag. The first number of the text
    // comes back as the signal's pointer argument, hence the cast to an integer below.
    pTop->Grid()->on_child_active(pTop->Grid()->Cell(0), GXM::SmartWnd_TreeDrop, QByteArray("12,34"));
    ASSERT_EQ(1, drop.count());
    EXPECT_EQ(quintptr(12), quintptr(drop.at(0).at(0).value<void*>()));
    // Focus starts on the lower window, so the change to 1 must come from the point lookup.
    screen.SetCurWnd(0);
    // The point is inside both windows, which share columns 100 to 200 and rows 80 to 170.
    ASSERT_EQ(0, screen.SelectWndAtPoint(at));
    EXPECT_EQ(1, screen.GetCurWnd());
    EXPECT_EQ(-1, screen.SelectWndAtPoint(QPoint(390, 290)));
}

TEST_F(TVWallScreenTest, FullWindowFillsItsMemberScreens)
{
    GXM::QCommonScreenDlg& screen = Show(301, GXM::WallPictureMode::EditTasks, QSize(402, 322));
    QMap<int, QRectF> subs;
    subs.insert(0, QRectF(0, 0, 50, 50));
    subs.insert(1, QRectF(50, 0, 50, 50));
    subs.insert(2, QRectF(0, 50, 50, 50));
    subs.insert(3, QRectF(50, 50, 50, 50));
    // The member screens are quarters of the area in percent, each 200 by 150 pixels here.
    screen.SetSubRects(subs);
    GXM::QTVWallOpenWndDlg* pWnd = Open(60, 40, 200, 60);  // from member 0 into member 1
    ASSERT_NE(nullptr, pWnd);
    QSignalSpy sized(&screen, &GXM::QCommonScreenDlg::sgnWndSizeChanged);
    auto* pFull = pWnd->findChild<QPushButton*>("m_btnFull");
    QTest::mouseClick(pFull, Qt::LeftButton, Qt::NoModifier, pFull->rect().center());
    // The window touches members 0 and 1 and neither of the lower ones, so it fills their union:
    // the full width and half the height.
    EXPECT_EQ(QRect(1, 21, 400, 150), pWnd->geometry());
    EXPECT_GE(sized.count(), 1);
}

}  // namespace
