// The grid base: split counts, which cells get a fresh picture, the record
// manager, and how right clicks and double clicks are relayed.
#include <gtest/gtest.h>

#include "gui/common/QCommonCtrl/QWndRClickAction.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/smartwnd/QSmartWndVideo.h"
#include "gui/common/videogrid/QBasePlayWnd.h"

#include <QPixmap>
#include <QSignalSpy>

namespace {

using GXM::BaseWndInfo;

// Takes the place of the real right-click action: it opens nothing and keeps the number of calls
// and the last cell, which the tests read back.
class CountingAction : public GXM::QWndRClickAction {
    Q_OBJECT
public:
    using GXM::QWndRClickAction::QWndRClickAction;
    int nCalls = 0;
    int nLastCell = -1;

protected slots:
    int DoAction(int nIndex, int, int) override
    {
        ++nCalls;
        nLastCell = nIndex;
        return 0;
    }
};

// The least grid: plain head records and a counting right-click action.
class TestGrid : public GXM::QBasePlayWnd {
    Q_OBJECT
public:
    // Records are made here with new and must be given back through DeleteWndInfo below, which
    // uses the matching delete.
    BaseWndInfo* CreateWndInfo() override { return new BaseWndInfo(); }
    int DeleteWndInfo(BaseWndInfo* p) override
    {
        if (p == nullptr)
            return -1;
        delete p;
        return 0;
    }
    int CopyWndInfo(BaseWndInfo* d, const BaseWndInfo* s) override
    {
        if (d == nullptr || s == nullptr)
            return -1;
        *d = *s;
        return 0;
    }
    // Uses the caller's action if it is a CountingAction. Otherwise, null included, since
    // qobject_cast of null gives null, it makes one with the grid as parent, so Qt deletes it with
    // the grid.
    void InstallRClickAction(QObject* pAction) override
    {
        auto* p = qobject_cast<CountingAction*>(pAction);
        if (p == nullptr)
            p = new CountingAction(this);
        m_pAction = p;
        SetRClickActionObject(p);
    }
    void InstallBtnMgr(QObject*) override {}
    void OnWndHover(int, bool) override {}
    void OnWndMouseWheel(int, int) override {}
    void OnWndOrderChanged(int a, int b) override { swaps.push_back({a, b}); }
    // The records are destroyed here because the overrides of this class can no longer be reached
    // by virtual calls once the base destructor runs.
    ~TestGrid() override { DestroyWndInfos(); }

    CountingAction* m_pAction = nullptr;
    std::vector<std::pair<int, int>> swaps;
};

// Number of pixmap items in the cell's main video, or -1 when the split has not made that cell.
int Items(TestGrid& grid, int n)
{
    GXM::QSmartPlayMgr* pCell = grid.SmartWnd()->Cell(n);
    return pCell != nullptr ? pCell->MainVideo()->PixmapItemCount() : -1;
}

// Leaves two pixmap items in each cell. A fresh picture leaves one, so the count later tells an
// untouched cell (2) from one that was given a new picture (1).
void Mark(TestGrid& grid, int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        grid.SmartWnd()->ClearWndInfo(i, false);
        grid.SmartWnd()->SetWndPixmap(i, QPixmap(4, 4), QRectF(0, 0, 0.5, 0.5), 0);
        grid.SmartWnd()->SetWndPixmap(i, QPixmap(4, 4), QRectF(0, 0, 0.5, 0.5), 0);
    }
}

TEST(QBasePlayWnd, OnlyTheGridCountsAreAccepted)
{
    TestGrid grid;
    grid.CreateWndInfos(64);
    struct Row {
        int nCount;
        int nResult;
    };
    const Row rows[] = {{1, 0},  {4, 0},  {6, 0},  {8, 0},  {9, 0},  {13, 0},  {16, 0},   {20, 0}, {25, 0},
                        {36, 0}, {64, 0}, {5, -1}, {0, -1}, {2, -1}, {49, -1}, {100, -1}, {-4, -1}};
    for (const Row& row : rows) {
        // Each row starts from 9, so that a refused count can be seen to leave the former split in
        // place.
        ASSERT_EQ(grid.SetSplitNum(9), 0);
        EXPECT_EQ(grid.SetSplitNum(row.nCount), row.nResult) << row.nCount;
        EXPECT_EQ(grid.GetSplitType(), row.nResult == 0 ? row.nCount : 9) << row.nCount;
    }
}

TEST(QBasePlayWnd, OnlyCellsMadeByTheSplitGetAFreshPicture)
{
    TestGrid grid;
    grid.CreateWndInfos(36);
    EXPECT_EQ(grid.GetSplitType(), 1) << "records exist for 36 cells, one shows";
    EXPECT_EQ(grid.WndInfoCount(), 36);
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    Mark(grid, 4);
    // Growing from 4 to 9 makes cells 4 to 8. Those get the fresh picture, while cells 0 to 3 keep
    // their two marks.
    ASSERT_EQ(grid.SetSplitNum(9), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Items(grid, i), 2) << i;
    for (int i = 4; i < 9; ++i)
        EXPECT_EQ(Items(grid, i), 1) << i;
    Mark(grid, 9);
    // Shrinking must keep the widgets of cells 4 to 8: after growing back, all nine still show two
    // items, so none was treated as new.
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    ASSERT_EQ(grid.SetSplitNum(9), 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Items(grid, i), 2) << "the widgets exist already: " << i;
    EXPECT_EQ(grid.SmartWnd()->GetFocusWnd(), 0);
}

TEST(QBasePlayWnd, RecordsAreCopiedAndTheFocusBoundHolds)
{
    TestGrid grid;
    grid.CreateWndInfos(64);
    // Port 7 is written through the record pointer and must come back in the copy; the -5 put into
    // the copy beforehand shows that it was really overwritten.
    grid.GetWndInfoPtr(3)->nPort = 7;
    BaseWndInfo out;
    out.nPort = -5;
    EXPECT_EQ(grid.GetWndInfo(3, &out), 0);
    EXPECT_EQ(out.nPort, 7);
    EXPECT_EQ(out.nWndIndex, 3);
    EXPECT_EQ(grid.GetWndInfo(64, &out), -1);
    EXPECT_EQ(grid.GetWndInfo(3, nullptr), -1);
    grid.SelectWnd(3);
    EXPECT_EQ(grid.GetSelWndInfo(&out), 0);
    // With 64 records the last valid index is 63. Both 64, just past the end, and 65 must fail and
    // leave the caller's record as it was, still holding -5.
    for (int nFocus : {64, 65}) {
        grid.SelectWnd(nFocus);
        out.nPort = -5;
        EXPECT_EQ(grid.GetSelWndInfo(&out), -1) << nFocus;
        EXPECT_EQ(out.nPort, -5) << nFocus;
    }
    EXPECT_EQ(grid.ResetWndPicture(64, true), -1);
    EXPECT_EQ(grid.GetWndHwnd(-1), nullptr);
}

TEST(QBasePlayWnd, RightClickGoesToTheActionOrIsRelayed)
{
    TestGrid relayed;
    relayed.CreateWndInfos(4);
    relayed.SetSplitNum(4);
    QSignalSpy spy(&relayed, &GXM::QBasePlayWnd::sgnWndRClick);
    // The return value tells the mode: 1 when clicks are relayed as a signal, 0 when an action
    // takes them.
    EXPECT_EQ(relayed.SetRClickMode(false, nullptr), 1);
    emit relayed.SmartWnd()->sgnRClick(2, 10, 20);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 2);
    EXPECT_EQ(spy.at(0).at(2).toInt(), 20);

    TestGrid acted;
    acted.CreateWndInfos(4);
    acted.SetSplitNum(4);
    QSignalSpy none(&acted, &GXM::QBasePlayWnd::sgnWndRClick);
    EXPECT_EQ(acted.SetRClickMode(true, nullptr), 0);
    ASSERT_NE(acted.m_pAction, nullptr);
    // The click must reach the action alone; the spy on the relayed signal has to stay empty.
    emit acted.SmartWnd()->sgnRClick(3, 1, 1);
    EXPECT_EQ(acted.m_pAction->nCalls, 1);
    EXPECT_EQ(acted.m_pAction->nLastCell, 3);
    EXPECT_EQ(none.count(), 0);
}

TEST(QBasePlayWnd, DoubleClickDropsTheShowModeAndDragsReachTheHook)
{
    TestGrid grid;
    grid.CreateWndInfos(4);
    grid.SetSplitNum(4);
    QSignalSpy spy(&grid, &GXM::QBasePlayWnd::sgnSWDbClicked);
    // The cell's signal carries four values and the relayed one three; the trailing show mode is
    // left off.
    emit grid.SmartWnd()->sgnDBClick(1, 5, 6, 0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).size(), 3);
    // Reaches the grid's virtual OnWndOrderChanged, which TestGrid writes down as a pair.
    emit grid.SmartWnd()->sgnChangeWndOrder(0, 3);
    ASSERT_EQ(grid.swaps.size(), 1u);
    EXPECT_EQ(grid.swaps[0], std::make_pair(0, 3));
    QSignalSpy in(&grid, &GXM::QBasePlayWnd::sgnVideoWndIn);
    // No cell is active until the pointer has entered one, and -1 says so.
    EXPECT_EQ(grid.GetActiveWndIndex(), -1);
    emit grid.SmartWnd()->sgnEnterEvent(2);
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(grid.GetActiveWndIndex(), 2);
}

}  // namespace

#include "QBasePlayWndTest.moc"
