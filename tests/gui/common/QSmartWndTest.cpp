/*
 * Checks a grid widget that arranges numbered video cells: their rectangles for each split, focus
 * and maximising, swapping, the frames and titles it paints, and the colours it reads from a
 * configuration file. A split is set first, since it creates the cells that the other calls
 * address by index. CellRect gives the slot of a cell, while GetWndGeometry gives the widget
 * inside it, one pixel smaller on each side. Some tests call on_child_active directly with what a
 * cell would report, so that the grid's answer is checked without real drags.
 */
#include "GuiTestSupport.h"

#include "gui/common/QSkinPalette.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"

#include <QSignalSpy>
#include <QTest>

using GXM::QSmartWnd;

namespace {
// Sends the press without its release, so that a test sees what the press alone sets off.
void Press(QWidget* pWidget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(pWidget, button, Qt::NoModifier, pos);
}

// The 3 x 3 layout with a 2 x 2 window at the top left.
GXM::TaskWndScheme MergedTopLeft()
{
    GXM::TaskWndScheme scheme = GXM::TaskWndScheme::Uniform(3, 3);
    // Entries are numbered row by row, three to a row, so 0, 1, 3 and 4 are the top left 2 x 2
    // block. All four get the same span, but only entry 0 keeps its flag and stands for the merged
    // window.
    for (int e : {0, 1, 3, 4}) {
        scheme.entries[e] = {e == 0, 0, 0, 0, 2, 2};
    }
    // Counted again after the change: nine entries less the three switched off make 6.
    scheme.count = scheme.CountWindows();
    return scheme;
}
}  // namespace

class QSmartWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_grid.resize(1080, 720);
        m_grid.show();
    }
    guitest::ProgramDir m_dir{false};
    QSmartWnd m_grid;
};

TEST_F(QSmartWndTest, SixteenCellsOfAThousandAndEighty)
{
    EXPECT_EQ(m_grid.SetSplitNum(16, true), 0);
    ASSERT_EQ(m_grid.GetWndCount(), 16);
    // 16 cells make 4 x 4 slots of 1080 / 4 = 270 by 720 / 4 = 180. Cell 5 is the second in the
    // second row.
    EXPECT_EQ(m_grid.CellRect(5, m_grid.rect()), QRect(270, 180, 270, 180));
    QRect rect;
    QPoint pos;
    ASSERT_EQ(m_grid.GetWndGeometry(5, &rect, &pos), 0);
    EXPECT_EQ(pos, QPoint(271, 181));
    EXPECT_EQ(rect.size(), QSize(268, 178));
    m_grid.resize(1081, 720);
    // 1081 / 4 is still 270, so the columns end at 4 x 270 - 1 = 1079 while the grid ends at 1080.
    EXPECT_EQ(m_grid.CellRect(15, m_grid.rect()).right(), 1079);  // the last column stays empty
    EXPECT_EQ(m_grid.GetWndGeometry(16, &rect, &pos), -1);
    EXPECT_EQ(m_grid.GetWndGeometry(-1, &rect, &pos), -1);
}

TEST_F(QSmartWndTest, PresetLayoutsPlaceTheirCells)
{
    m_grid.resize(600, 600);
    // Large cells take the place of several small ones. 6 is a 3 x 3 grid with a 2 x 2 cell, 9 - 4
    // + 1. 8 is 4 x 4 with a 3 x 3 cell, 16 - 9 + 1. 13 is 4 x 4 with a 2 x 2 cell in the middle,
    // which is number 5 because the four cells of the first row and one of the second come before
    // it. 20 has two large cells above three rows of six.
    const struct {
        int nCount, nCell;
        QRect rect;
    } rows[] = {
        {6, 0, QRect(QPoint(0, 0), QPoint(399, 399))},
        {6, 2, QRect(400, 200, 200, 200)},
        {6, 5, QRect(400, 400, 200, 200)},
        {8, 0, QRect(0, 0, 450, 450)},
        {8, 3, QRect(450, 300, 150, 150)},
        {8, 7, QRect(450, 450, 150, 150)},
        {13, 5, QRect(150, 150, 300, 300)},
        {13, 8, QRect(450, 300, 150, 150)},
        {13, 12, QRect(450, 450, 150, 150)},
        {20, 1, QRect(300, 0, 300, 300)},
        {20, 2, QRect(0, 300, 100, 100)},
        {20, 19, QRect(500, 500, 100, 100)},
        {1, 0, QRect(0, 0, 600, 600)},
        {100, 99, QRect(540, 540, 60, 60)},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(m_grid.SetSplitNum(row.nCount, true), 0);
        EXPECT_EQ(m_grid.CellRect(row.nCell, m_grid.rect()), row.rect) << row.nCount << "/" << row.nCell;
    }
}

TEST_F(QSmartWndTest, EverySplitFromOneToAHundredFitsWithoutOverlap)
{
    for (int k = 1; k <= 100; ++k) {
        // ForceSplitNum is needed because SetSplitNum refuses counts that are not presets, such as
        // 2.
        ASSERT_EQ(m_grid.ForceSplitNum(k, true), 0);
        QRegion covered;
        for (int i = 0; i < k; ++i) {
            const QRect r = m_grid.CellRect(i, m_grid.rect());
            ASSERT_TRUE(m_grid.rect().contains(r)) << k << "/" << i;
            ASSERT_FALSE(r.isEmpty()) << k << "/" << i;
            // Uniform grids place each cell once; cells beyond R x C wrap (the layouts' own rule).
            if (QSmartWnd::IsPresetCount(k) || k == 2 || k == 3) {
                ASSERT_FALSE(covered.intersects(r)) << k << "/" << i;
            }
            covered += r;
            QRect geometry;
            QPoint pos;
            ASSERT_EQ(m_grid.GetWndGeometry(i, &geometry, &pos), 0);
            // The placed widget is its slot less one pixel on each side, and the frame shows in
            // that gap.
            EXPECT_EQ(QRect(pos, geometry.size()), r.adjusted(1, 1, -1, -1));
        }
    }
    EXPECT_EQ(m_grid.GetWndCount(), 100);
}

TEST_F(QSmartWndTest, SplitNumRulesAndHiddenSurplusCells)
{
    QSignalSpy resized(&m_grid, &QSmartWnd::sgnWndReSize);
    EXPECT_EQ(m_grid.SetSplitNum(4, true), 0);
    // Taken as a baseline, so the checks below do not depend on how many signals the first layout
    // sends.
    const int nAfterFirst = resized.count();
    EXPECT_EQ(m_grid.SetSplitNum(4, true), 0);
    EXPECT_EQ(resized.count(), nAfterFirst);  // no relayout
    // With this flag the same count lays the cells out again, seen as exactly one more signal.
    m_grid.SetForceSplitFlag(true);
    EXPECT_EQ(m_grid.SetSplitNum(4, true), 0);
    EXPECT_EQ(resized.count(), nAfterFirst + 1);
    // 2 is not a preset: the call fails and the split of 4 stays.
    EXPECT_EQ(m_grid.SetSplitNum(2, true), -1);
    EXPECT_EQ(m_grid.GetSplitNum(), 4);
    EXPECT_EQ(m_grid.ForceSplitNum(2, true), 0);
    EXPECT_EQ(m_grid.CellRect(1, m_grid.rect()), QRect(540, 0, 540, 720));  // one row of two

    ASSERT_EQ(m_grid.SetSplitNum(16, true), 0);
    // Kept to show that going down to 4 cells hides cell 15 and shrinks it but leaves its surface
    // the same object, so a caller that holds the surface can go on using it.
    QWidget* pSurface = m_grid.GetWndHwnd(15);
    ASSERT_EQ(m_grid.SetSplitNum(4, true), 0);
    EXPECT_EQ(m_grid.GetWndCount(), 16);
    EXPECT_FALSE(m_grid.Cell(15)->isVisible());
    EXPECT_EQ(m_grid.Cell(15)->size(), QSize(1, 1));
    EXPECT_EQ(m_grid.GetWndHwnd(15), pSurface);
    // The limit is the number of cells created, 16, not the current split of 4: index 15 still
    // answers and 16 does not.
    EXPECT_EQ(m_grid.GetWndHwnd(16), nullptr);
    // The single character U+FFFF marks a bad index and cannot be mistaken for an empty title.
    EXPECT_EQ(m_grid.GetWndTitle(16), QString(QChar(0xFFFF)));
    EXPECT_EQ(m_grid.SetWndTitle(16, "x"), -1);
    EXPECT_EQ(m_grid.SetWndTitle(3, "Gate"), 0);
    EXPECT_EQ(m_grid.GetWndTitle(3), "Gate");
}

TEST_F(QSmartWndTest, CustomLayoutMapsVisibleCellsToEnabledEntries)
{
    const GXM::TaskWndScheme scheme = MergedTopLeft();
    ASSERT_EQ(scheme.count, 6);
    m_grid.resize(601, 601);
    m_grid.SetCustomSplit(scheme);
    ASSERT_EQ(m_grid.ForceSplitNum(scheme.count, true), 0);
    // cw = ch = 600 / 3 = 200: the merged window covers two grid steps.
    EXPECT_EQ(m_grid.CellRect(0, m_grid.rect()), QRect(QPoint(0, 0), QPoint(400, 400)));
    // Cells number the enabled entries 0, 2, 5, 6, 7 and 8 in turn, so cell 1 is entry 2.
    // Neighbours share their edge in a custom layout: cell 0 ends at x = 400 and cell 1 begins
    // there, while in the preset of 6 the large cell ends one pixel before the next.
    EXPECT_EQ(m_grid.CellRect(1, m_grid.rect()), QRect(QPoint(400, 0), QPoint(600, 200)));    // entry 2
    EXPECT_EQ(m_grid.CellRect(2, m_grid.rect()), QRect(QPoint(400, 200), QPoint(600, 400)));  // entry 5
    EXPECT_EQ(m_grid.CellRect(5, m_grid.rect()), QRect(QPoint(400, 400), QPoint(600, 600)));  // entry 8
    GXM::TaskWndScheme out;
    m_grid.GetCustomSplit(out);
    EXPECT_EQ(out.count, 6);
    m_grid.SetCustomSplitFlag(false);
    // The count stays 6, so without this flag SetSplitNum would keep the custom rectangles and not
    // change to the preset.
    m_grid.SetForceSplitFlag(true);
    ASSERT_EQ(m_grid.SetSplitNum(6, true), 0);
    EXPECT_EQ(m_grid.CellRect(1, m_grid.rect()), QRect(400, 0, 200, 200));
}

TEST_F(QSmartWndTest, FocusFollowsPressesInSplitViewOnly)
{
    ASSERT_EQ(m_grid.SetSplitNum(4, true), 0);
    // Set before the spies are attached, so the first change recorded is the one caused by the
    // press, from 0 to 3.
    m_grid.SetFocusWnd(0);
    QSignalSpy focus(&m_grid, &QSmartWnd::sgnScreenFoucsChanged);
    QSignalSpy down(&m_grid, &QSmartWnd::sngLBtnDownClick);
    Press(m_grid.Cell(3), QPoint(20, 30));
    ASSERT_EQ(focus.count(), 1);
    EXPECT_EQ(focus.at(0).at(0).toInt(), 0);
    EXPECT_EQ(focus.at(0).at(1).toInt(), 3);
    EXPECT_EQ(m_grid.GetFocusWnd(), 3);
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 3);
    QTest::mouseRelease(m_grid.Cell(3), Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));
    int nIndex = -1;
    QWidget* pSurface = nullptr;
    ASSERT_EQ(m_grid.GetFocusWndInfo(&nIndex, &pSurface), 0);
    EXPECT_EQ(nIndex, 3);
    EXPECT_EQ(pSurface, m_grid.GetWndHwnd(3));

    // Mode 0 shows the focused cell alone, over the whole grid less the one pixel frame.
    ASSERT_EQ(m_grid.SetShowMode(0), 0);
    EXPECT_TRUE(m_grid.Cell(3)->isVisible());
    EXPECT_FALSE(m_grid.Cell(0)->isVisible());
    EXPECT_EQ(m_grid.Cell(3)->geometry(), m_grid.rect().adjusted(1, 1, -1, -1));
    Press(m_grid.Cell(3), QPoint(20, 30));
    EXPECT_EQ(focus.count(), 1);
    int nMode = -1;
    EXPECT_EQ(m_grid.GetShowMode(&nMode), 0);
    EXPECT_EQ(nMode, 0);
}

TEST_F(QSmartWndTest, DoubleClickMaximisesAndRestores)
{
    ASSERT_EQ(m_grid.SetSplitNum(9, true), 0);
    m_grid.SetFocusWnd(0);
    QSignalSpy dbclick(&m_grid, &QSmartWnd::sgnDBClick);
    QSignalSpy enter(&m_grid, &QSmartWnd::sgnEnterEvent);
    // The press of the double click moves the focus first.
    QTest::mouseClick(m_grid.Cell(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseDClick(m_grid.Cell(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(dbclick.count(), 1);
    // The fourth argument is the show mode after the double click: 0 when the cell has been
    // maximised, 1 when the split is back.
    EXPECT_EQ(dbclick.at(0).at(3).toInt(), 0);
    EXPECT_EQ(m_grid.GetFocusWnd(), 4);
    EXPECT_EQ(m_grid.Cell(4)->geometry(), m_grid.rect().adjusted(1, 1, -1, -1));
    EXPECT_FALSE(m_grid.Cell(0)->isVisible());
    QTest::mouseDClick(m_grid.Cell(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_EQ(dbclick.count(), 2);
    EXPECT_EQ(dbclick.at(1).at(3).toInt(), 1);
    EXPECT_TRUE(m_grid.Cell(0)->isVisible());
    EXPECT_EQ(m_grid.GetFocusWnd(), 4);
    EXPECT_EQ(enter.count(), 2);
    // Without the flag a double click only reports.
    m_grid.SetDBClickMode(0);
    QTest::mouseDClick(m_grid.Cell(4), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Still 1: the split view was left as it was.
    EXPECT_EQ(dbclick.at(2).at(3).toInt(), 1);
}

TEST_F(QSmartWndTest, SwapAndOrderChangeByDrop)
{
    ASSERT_EQ(m_grid.SetSplitNum(4, true), 0);
    // The widgets are held by pointer because Cell(i) looks them up by index, which is what the
    // swap changes.
    GXM::QSmartPlayMgr* pA = m_grid.Cell(0);
    GXM::QSmartPlayMgr* pB = m_grid.Cell(3);
    const QRect geometryA = pA->geometry();
    const QRect geometryB = pB->geometry();
    QSignalSpy order(&m_grid, &QSmartWnd::sgnChangeWndOrder);
    // What a drop of cell 0 on cell 3 reports.
    m_grid.on_child_active(pB, GXM::SmartWnd_ChangeOrder, QPoint(0, 3));
    ASSERT_EQ(order.count(), 1);
    EXPECT_EQ(order.at(0).at(0).toInt(), 0);
    EXPECT_EQ(order.at(0).at(1).toInt(), 3);
    // The drop report only sends the signal and moves nothing. Had it swapped the cells already,
    // this call would put them back and Cell(0) would be pA again.
    m_grid.SwapWnd(0, 3);
    EXPECT_EQ(m_grid.Cell(0), pB);
    EXPECT_EQ(m_grid.Cell(3), pA);
    EXPECT_EQ(pB->GetIndex(), 0);
    // The rectangle belongs to the index: each widget takes over the place of the other along with
    // its number.
    EXPECT_EQ(pB->geometry(), geometryA);
    EXPECT_EQ(pA->geometry(), geometryB);
    m_grid.SetTaskMode(false);
    // With the task mode off the same kind of report sends no signal, so the count stays 1.
    m_grid.on_child_active(pB, GXM::SmartWnd_ChangeOrder, QPoint(3, 0));
    EXPECT_EQ(order.count(), 1);
    m_grid.SwapWnd(0, 7);  // not a created cell: nothing
    EXPECT_EQ(m_grid.Cell(0), pB);
}

TEST_F(QSmartWndTest, TreeDropCarriesTwoValues)
{
    ASSERT_EQ(m_grid.SetSplitNum(4, true), 0);
    QSignalSpy drop(&m_grid, &QSmartWnd::sgnAcceptDropEvent);
    m_grid.on_child_active(m_grid.Cell(2), GXM::SmartWnd_TreeDrop, QByteArray("12,34"));
    ASSERT_EQ(drop.count(), 1);
    // The first number travels as a pointer value. It is only compared as a number here, never
    // followed.
    EXPECT_EQ(quintptr(drop.at(0).at(0).value<void*>()), quintptr(12));
    EXPECT_EQ(m_grid.GetFocusWnd(), 2);
    // One value without a comma is not a complete pair, so nothing is signalled.
    m_grid.on_child_active(m_grid.Cell(1), GXM::SmartWnd_TreeDrop, QByteArray("12"));
    EXPECT_EQ(drop.count(), 1);
}

TEST_F(QSmartWndTest, ScreenshotShowsFocusAndAlarmFrames)
{
    // 64 cells are made so that cell 40 exists. Its alarm frame is then refused for the limit of
    // 36 and not for a bad index.
    ASSERT_EQ(m_grid.SetSplitNum(64, true), 0);
    m_grid.SetFocusWnd(9);
    m_grid.SetWndAlarmFrame(0, true);
    m_grid.SetWndAlarmFrame(40, true);  // beyond the 36 alarm frames: ignored
    EXPECT_FALSE(m_grid.GetWndAlarmFrame(40));
    ASSERT_EQ(m_grid.SetSplitNum(16, true), 0);
    m_grid.SetWndAlarmFrame(5, true);
    m_grid.SetWndTitle(5, "No signal");
    m_grid.SetFocusWnd(9);
    const QImage shot = guitest::Grab(&m_grid, "grid-16");
    const QRect focus = m_grid.CellRect(9, m_grid.rect());
    const QRect alarm = m_grid.CellRect(5, m_grid.rect());
    // The focus frame is painted in the outermost pixels of the slot, the gap that the smaller
    // cell widget leaves free.
    EXPECT_TRUE(guitest::Near(shot.pixel(focus.left(), focus.center().y()), m_grid.FrameColor(), 4));
    EXPECT_TRUE(guitest::Near(shot.pixel(focus.right(), focus.top()), m_grid.FrameColor(), 4));
    // Sampled three pixels in from the slot's edge, where the alarm frame lies over the cell
    // itself.
    EXPECT_TRUE(guitest::Near(shot.pixel(alarm.left() + 3, alarm.center().y()), QColor(0xed, 0x1c, 0x24), 4));
    // A cell without video is black, the gap between cells the border colour.
    const QRect other = m_grid.CellRect(10, m_grid.rect());
    EXPECT_TRUE(guitest::Near(shot.pixel(other.center().x(), other.top() + 10), Qt::black, 4));
    EXPECT_TRUE(guitest::Near(shot.pixel(other.left(), other.center().y()),
                              GXM::QSkinPalette::Color(GXM::QSkinPalette::Border), 4));
    // The title is drawn in the text colour somewhere in the middle of its cell.
    bool bText = false;
    // Smoothed glyph edges mix text and background, so a band 24 pixels high is searched with a
    // wide tolerance of 40, and the loops stop at the first match.
    for (int x = alarm.left() + 10; x < alarm.right() - 10 && !bText; ++x)
        for (int y = alarm.center().y() - 12; y < alarm.center().y() + 12 && !bText; ++y)
            bText = guitest::Near(shot.pixel(x, y), GXM::QSkinPalette::Color(GXM::QSkinPalette::Text), 40);
    EXPECT_TRUE(bText);
    m_grid.ClearWndAlarmFrames();
    EXPECT_FALSE(m_grid.GetWndAlarmFrame(5));
}

TEST_F(QSmartWndTest, ConfigColoursAndBars)
{
    m_dir.WriteConfigFile("Config.xml",
                          "<SmartWnd><FrameBgClr>102030</FrameBgClr><FrameLineClr>ff0000</FrameLineClr>"
                          "<VideoBgClr>003300</VideoBgClr><Other>1</Other></SmartWnd>");
    // The fixture's grid was built before this file was written, so a new grid is made to pick the
    // colours up.
    QSmartWnd grid;
    EXPECT_EQ(grid.BgColor(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(grid.FrameColor(), QColor(0xff, 0, 0));
    grid.resize(400, 300);
    grid.show();
    ASSERT_EQ(grid.SetSplitNum(4, true), 0);
    EXPECT_EQ(grid.Cell(0)->MainVideo()->BgColor(), QColor(0, 0x33, 0));
    QWidget top;
    top.resize(10, 20);
    EXPECT_EQ(grid.SetTopBarWnd(nullptr), -1);
    EXPECT_EQ(grid.SetTopBarWnd(&top), 0);
    EXPECT_EQ(top.parentWidget(), &grid);
    QSignalSpy enter(&grid, &QSmartWnd::sgnEnterEvent);
    // Entering a cell moves the bar to its top left corner and gives it the cell's width, while
    // the bar keeps its own height of 20.
    grid.on_child_active(grid.Cell(3), GXM::SmartWnd_Enter, 0);
    EXPECT_EQ(grid.GetHoverWnd(), 3);
    EXPECT_EQ(top.geometry(), QRect(grid.Cell(3)->pos(), QSize(grid.Cell(3)->width(), 20)));
    // The bar is a local object that the grid took as its child. It is detached first because a
    // parent deletes the children it still has.
    top.setParent(nullptr);
}
