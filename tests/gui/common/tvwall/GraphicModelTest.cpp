// The wall picture's pure rules: screens placed to scale, the window layout
// patterns and step blocks moved up and down.
#include "gui/common/tvwall/QGraphicConfigWnd.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace GXM;

namespace {

TEST(GraphicModel, RelativeRectanglesBecomePixelsWithInclusiveEdges)
{
    struct Case {
        QSize area;
        float l, t, w, h;
        QRect expected;
    };
    // The last two rows show the order of steps: NaN and infinity count as 0, and a huge value is
    // held at the widget limit before the size is added. For -1e30 the left corner becomes
    // -QWIDGETSIZE_MAX and 10 percent of 400 adds 40 to it.
    const Case cases[] = {
        {{400, 300}, 50, 0, 50, 100, QRect(QPoint(200, 0), QPoint(400, 300))},
        {{400, 300}, 0, 0, 50, 60, QRect(QPoint(0, 0), QPoint(200, 180))},
        {{401, 301}, 33.3f, 33.3f, 33.3f, 33.3f, QRect(QPoint(133, 100), QPoint(266, 200))},
        {{0, 0}, 10, 10, 10, 10, QRect(QPoint(0, 0), QPoint(0, 0))},
        // Off the wall is drawn off the wall; what is no number, or beyond any widget, stays in bounds.
        {{400, 300}, 80, -10, 40, 20, QRect(QPoint(320, -30), QPoint(480, 30))},
        {{400, 300},
         std::nanf(""),
         0,
         std::numeric_limits<float>::infinity(),
         100,
         QRect(QPoint(0, 0), QPoint(0, 300))},
        {{400, 300}, -1e30f, 0, 10, 10, QRect(QPoint(-QWIDGETSIZE_MAX, 0), QPoint(40 - QWIDGETSIZE_MAX, 30))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, TVWallRelativeToPixel(c.area, c.l, c.t, c.w, c.h)) << c.l << "," << c.w;
}

TEST(GraphicModel, WindowPatternsPlaceEachWindowInItsCell)
{
    struct Case {
        int index, count, rows, columns;
        TVWallGridPlace expected;  // rows, columns, row, column, span
    };
    // With 1 x 1 passed in, the grid follows from the count. Six windows use 3 x 3 cells with
    // window 0 spanning two each way, windows 1 and 2 to its right and 3 to 5 along the bottom;
    // eight do the same on 4 x 4 with a span of three. A grid passed in, such as 2 x 3, replaces
    // the pattern, and an index past the last window falls back to cell 0, 0 with span 1.
    const Case cases[] = {
        {0, 6, 1, 1, {3, 3, 0, 0, 2}}, {1, 6, 1, 1, {3, 3, 0, 2, 1}}, {2, 6, 1, 1, {3, 3, 1, 2, 1}},
        {3, 6, 1, 1, {3, 3, 2, 0, 1}}, {5, 6, 1, 1, {3, 3, 2, 2, 1}}, {6, 6, 1, 1, {3, 3, 0, 0, 1}},
        {0, 8, 1, 1, {4, 4, 0, 0, 3}}, {3, 8, 1, 1, {4, 4, 2, 3, 1}}, {4, 8, 1, 1, {4, 4, 3, 0, 1}},
        {7, 8, 1, 1, {4, 4, 3, 3, 1}}, {8, 9, 1, 1, {3, 3, 2, 2, 1}}, {4, 5, 1, 1, {2, 3, 1, 1, 1}},
        {0, 1, 1, 1, {1, 1, 0, 0, 1}}, {5, 6, 2, 3, {2, 3, 1, 2, 1}}, {6, 6, 2, 3, {2, 3, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const TVWallGridPlace p = TVWallWindowPlace(c.index, c.count, c.rows, c.columns);
        const std::string what = std::to_string(c.index) + " of " + std::to_string(c.count);
        EXPECT_EQ(c.expected.nRows, p.nRows) << what;
        EXPECT_EQ(c.expected.nColumns, p.nColumns) << what;
        EXPECT_EQ(c.expected.nRow, p.nRow) << what;
        EXPECT_EQ(c.expected.nColumn, p.nColumn) << what;
        EXPECT_EQ(c.expected.nSpan, p.nSpan) << what;
    }
    // In pixels: six windows over a 300 x 150 area from (10, 20).
    const QRect area(10, 20, 300, 150);
    // A cell is 300 / 3 = 100 wide and 150 / 3 = 50 high. Window 0 spans two cells each way, hence
    // 200 x 100; window 2 sits in row 1, column 2, hence 10 + 200 and 20 + 50.
    EXPECT_EQ(QRectF(10, 20, 200, 100), TVWallWindowRect(area, 0, 6, 1, 1));
    EXPECT_EQ(QRectF(210, 70, 100, 50), TVWallWindowRect(area, 2, 6, 1, 1));
}

TEST(GraphicModel, StepBlocksMoveUpAndDownTogether)
{
    struct Case {
        std::vector<int> rows;
        bool up;
        std::string expected;
    };
    // Rows that are apart are gathered into one block. Moving 1 and 3 up puts B and D together in
    // front of A, and moving them down puts both behind E. A block already at the edge stays where
    // it is, and one row outside the list, as in {2, 9}, cancels the whole move.
    const Case cases[] = {
        {{2, 3}, true, "ACDBE"},  {{2, 3}, false, "ABECD"}, {{1, 3}, true, "BDACE"},
        {{1, 3}, false, "ACEBD"}, {{0, 1}, true, "ABCDE"},  {{3, 4}, false, "ABCDE"},
        {{4}, true, "ABCED"},     {{}, true, "ABCDE"},      {{2, 9}, true, "ABCDE"},
    };
    for (const Case& c : cases) {
        std::vector<char> list{'A', 'B', 'C', 'D', 'E'};
        if (c.up)
            MoveRowsUp(list, c.rows);
        else
            MoveRowsDown(list, c.rows);
        EXPECT_EQ(c.expected, std::string(list.begin(), list.end()))
            << (c.up ? "up " : "down ") << c.rows.size();
    }
}

TEST(GraphicModel, ClearingAScreensWindowsTakesEveryWindowOfThatScreenOnly)
{
    QGraphicConfigWnd model;
    MatrixWndSource source;
    source.channelId = "DEV$1$0$0";
    // The digits of screen 1 also begin the keys of screen 11, so matching on the bare number
    // would clear both. Windows count from 0, which makes 35 the 36th window and 36 the first one
    // beyond it.
    for (int nScreen : {1, 11})
        for (int nWnd : {0, 35, 36, 63})
            model.Draft().AppendSteps(MatrixTaskDraft::Key(nScreen, nWnd), {source});
    QSignalSpy reloads(&model, &QGraphicConfigWnd::SgnReloadCurWndConfig);
    // Window -1 stands for the whole screen. Four windows go, but the reload signal is sent once
    // for the call.
    model.ClearWndSources(1, -1);
    std::vector<std::string> keys;
    for (const auto& entry : model.Draft().Sources())
        keys.push_back(entry.first);
    EXPECT_EQ((std::vector<std::string>{"11-0", "11-35", "11-36", "11-63"}), keys)
        << "a large screen's windows beyond the 36th go too, the other screen's stay";
    EXPECT_EQ(1, reloads.count());
    model.ClearWndSources(11, 36);
    EXPECT_EQ(3u, model.Draft().Sources().size());
    EXPECT_EQ(1, reloads.count()) << "a window that is not the current one reloads nothing";
}

TEST(GraphicModel, AWindowsSoundSwitchedIsAChangeOfTheWindows)
{
    QGraphicConfigWnd model;
    QSignalSpy changes(&model, &QGraphicConfigWnd::sgnOpenWndChange);
    // No screen was added to this model, yet switching the sound on and then off each reports a
    // change.
    model.OnChildWndSound(1, 2, true);
    model.OnChildWndSound(1, 2, false);
    EXPECT_EQ(2, changes.count()) << "the task keeps each window's sound";
}

TEST(GraphicModel, WithoutComponentsNothingLoadsOrIsSent)
{
    QGraphicConfigWnd model;
    EXPECT_EQ(0, model.LoadTVWall());
    EXPECT_EQ(0, model.GetScreenDlgCount());
    EXPECT_EQ(-1, model.LoadTask(3));
    EXPECT_EQ(-1, model.SaveTaskToComponent());
    // Online mode is set before SendOper, so its -1 comes from having nothing to send to and not
    // from being offline. CreateNewWindow answers -2 here where the other refusals answer -1.
    model.SetOnlineMode(true);
    EXPECT_EQ(-1, model.SendOper(5, 1, 0, 0));
    EXPECT_EQ(-2, model.CreateNewWindow(4, 1, true));
    EXPECT_EQ(-1, model.CheckBindChannel("DEV", 65537));
    EXPECT_EQ(-1, model.ChannelModify("DEV"));
    EXPECT_EQ(-1, model.ChannelModify(nullptr));
}

}  // namespace
