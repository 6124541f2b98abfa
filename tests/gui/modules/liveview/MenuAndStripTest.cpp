// The live cell's menu and tool strip as the cell's state decides them.
#include <gtest/gtest.h>

#include "gui/common/QSkinPalette.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QSignalSpy>

namespace {

using GXM::QRealMonitorMenu;
using GXM::RealMonitorMenuState;
using Btn = GXM::QRealMonitorWndBtnMgr;

// One expectation about a built menu: the entry's id and whether it must be enabled.
struct Expect {
    int nId;
    bool bEnabled;
};

// Compares only the listed entries, so a case names just the ids it cares about. A missing entry
// ends Check at that row, but the fatal assertion returns from this helper alone and the calling
// test goes on; pszCase tells which state failed.
void Check(QRealMonitorMenu& menu, const std::vector<Expect>& rows, const char* pszCase)
{
    for (const Expect& row : rows) {
        QAction* pAction = menu.Entry(row.nId);
        ASSERT_NE(pAction, nullptr) << pszCase << " id " << row.nId;
        EXPECT_EQ(pAction->isEnabled(), row.bEnabled) << pszCase << " id " << row.nId;
    }
}

TEST(QRealMonitorMenu, EmptyCellDisablesTheMediaEntries)
{
    QRealMonitorMenu menu(nullptr, true);
    RealMonitorMenuState s;
    menu.BuildMenu(s);
    // Of the ids listed, only 20 stays enabled with a default state, since its command acts on the
    // screen mode and needs no picture in the cell.
    Check(menu,
          {{1, false},
           {2, false},
           {3, false},
           {4, false},
           {5, false},
           {17, false},
           {18, false},
           {23, false},
           {54, false},
           {19, false},
           {20, true},
           {56, false}},
          "empty");
    // bAnyVideo speaks for the whole grid: it enables 2 and 19 while this cell stays empty, so
    // entry 1, which needs the cell's own video, remains disabled.
    s.bAnyVideo = true;
    menu.BuildMenu(s);
    Check(menu, {{2, true}, {19, true}, {1, false}}, "another cell plays");
}

TEST(QRealMonitorMenu, PlayingCellOffersItsMediaWithItsState)
{
    QRealMonitorMenu menu(nullptr, true);
    RealMonitorMenuState s;
    s.bAnyVideo = true;
    s.nVideoState = 3;
    // Stream type 2 has to move the check mark to entry 7 and leave entry 6 unmarked, as the
    // assertions below confirm.
    s.nStreamType = 2;
    s.bAudio = true;
    s.bLocalRecord = true;
    menu.BuildMenu(s);
    Check(menu,
          {{1, true},
           {2, true},
           {3, true},
           {4, true},
           {17, true},
           {23, true},
           {54, false},
           {56, true},
           {18, false}},
          "playing");
    // The texts of 17 and 3 name what a click would do next, so a cell with sound and a running
    // recording offers to stop them.
    EXPECT_EQ(menu.Entry(17)->text(), "Stop Audio");
    EXPECT_EQ(menu.Entry(3)->text(), "Stop Record");
    EXPECT_TRUE(menu.Entry(7)->isChecked());
    EXPECT_FALSE(menu.Entry(6)->isChecked());
    EXPECT_TRUE(menu.Entry(8)->isChecked()) << "real-time play mode";
    EXPECT_EQ(menu.Entry(1)->objectName(), "MENU_CLOSE_VIDEO");
}

TEST(QRealMonitorMenu, PreviewTourAndManualRecordRules)
{
    QRealMonitorMenu menu(nullptr, true);
    RealMonitorMenuState s;
    s.bAnyVideo = true;
    s.nVideoState = 3;
    // The video state is still 3, as in the playing case, so it is the preview flag alone that
    // takes 3, 4 and 17 away here.
    s.bByPreview = true;
    menu.BuildMenu(s);
    Check(menu, {{1, true}, {2, true}, {4, false}, {3, false}, {17, false}, {19, false}, {54, false}},
          "preview");

    // The same state object goes on with its video state and bAnyVideo kept. Changing from preview
    // to tour reverses the rows: 1 and 2 become disabled, 4 and 54 enabled.
    s.bByPreview = false;
    s.bTourOrPlan = true;
    s.record.byTaskPause = 1;
    menu.BuildMenu(s);
    Check(menu, {{1, false}, {2, false}, {4, true}, {3, false}, {54, true}}, "tour");
    EXPECT_EQ(menu.Entry(54)->text(), "Resume Video Task");

    // Two different refusals of entry 39 are told apart: a menu constructed with false hides it,
    // while stream type 3 leaves it visible but disabled.
    QRealMonitorMenu noManual(nullptr, false);
    noManual.BuildMenu(s);
    EXPECT_FALSE(noManual.Entry(39)->isVisible());
    RealMonitorMenuState third;
    third.nStreamType = 3;
    menu.BuildMenu(third);
    EXPECT_FALSE(menu.Entry(39)->isEnabled()) << "no manual record of a third stream";
    EXPECT_TRUE(menu.Entry(39)->isVisible());
}

// Whether the entry's icon is drawn, every pixel of it in the colour of the tint.
bool IconIn(const QAction* pAction, GXM::QSkinPalette::Tint tint)
{
    // The conversion gives a known pixel layout with straight alpha, so a partly transparent pixel
    // still compares by its own colour.
    const QImage image = pAction->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor want = GXM::QSkinPalette::TintColor(tint);
    int nDrawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Faint edge pixels are skipped because their colour is too imprecise to compare.
            // Drawn ones may differ by up to 8 in each channel: a wanted red of 200 accepts 192 to
            // 208.
            if (c.alpha() < 160)
                continue;
            ++nDrawn;
            if (qAbs(c.red() - want.red()) > 8 || qAbs(c.green() - want.green()) > 8 ||
                qAbs(c.blue() - want.blue()) > 8)
                return false;
        }
    // An icon with nothing drawn never meets a wrong pixel, so without this count an empty icon
    // would pass for any tint.
    return nDrawn > 0;
}

TEST(QRealMonitorMenu, TheCurrentFishEyeModesAndTheOnStatesAreMarked)
{
    QRealMonitorMenu menu(nullptr, true);
    RealMonitorMenuState s;
    s.bAnyVideo = true;
    s.nVideoState = 3;
    s.record.nCapability = 1;
    s.record.nFisheyeMode = 1;
    s.record.nFisheyeMount = 1;
    s.record.nFisheyeView = 3;
    menu.BuildMenu(s);
    // The table lists the unmarked entries too, because a mark left on a second view is as wrong
    // as a missing one. With view 3, only 41 and 52 may be checked out of these ten.
    const struct {
        int nId;
        bool bChecked;
    } fish[] = {{40, false}, {41, true}, {48, false}, {49, false}, {50, false},
                {51, false}, {52, true}, {66, false}, {67, false}, {53, false}};
    for (const auto& row : fish)
        EXPECT_EQ(menu.Entry(row.nId)->isChecked(), row.bChecked) << "id " << row.nId;

    // One-and-three and the raw picture have entries of their own.
    s.record.nFisheyeView = 4;
    menu.BuildMenu(s);
    EXPECT_TRUE(menu.Entry(67)->isChecked());
    s.record.nFisheyeView = 5;
    menu.BuildMenu(s);
    EXPECT_TRUE(menu.Entry(66)->isChecked());
    // Without the lens nothing of the fish-eye is offered or marked.
    s.record.nCapability = 0;
    // Mode, mount and view keep their earlier values here, so only the cleared capability can
    // explain why 41 loses its mark.
    menu.BuildMenu(s);
    EXPECT_FALSE(menu.Entry(41)->isChecked());

    // Electronic focus on a cell that has it.
    s.record.nCapability = 2;
    // Entry 53 needs the mode as well as the capability: capability 2 with mode 2 marks it, and
    // the same capability with mode 0 does not.
    s.record.nFisheyeMode = 2;
    menu.BuildMenu(s);
    EXPECT_TRUE(menu.Entry(53)->isChecked());
    s.record.nFisheyeMode = 0;
    menu.BuildMenu(s);
    EXPECT_FALSE(menu.Entry(53)->isChecked());

    // What runs in the cell is lit; what does not keeps the plain tint.
    s.bLocalRecord = true;
    s.bAudio = true;
    // Both tints are checked in a single build: 3 and 17 follow the two flags just set, while 18
    // and 4 show that the active tint does not spread to the others.
    menu.BuildMenu(s);
    EXPECT_TRUE(IconIn(menu.Entry(3), GXM::QSkinPalette::TintActive)) << "recording";
    EXPECT_TRUE(IconIn(menu.Entry(17), GXM::QSkinPalette::TintActive)) << "sound";
    EXPECT_TRUE(IconIn(menu.Entry(18), GXM::QSkinPalette::TintNormal)) << "no talk";
    EXPECT_TRUE(IconIn(menu.Entry(4), GXM::QSkinPalette::TintNormal));
    s.bTourOrPlan = true;
    s.record.byTaskPause = 1;
    menu.BuildMenu(s);
    EXPECT_TRUE(IconIn(menu.Entry(54), GXM::QSkinPalette::TintActive)) << "the paused task";
}

TEST(QRealMonitorMenu, CommandsReachTheWindow)
{
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    // The right-click mode is set first, since the action object is then looked up among the
    // window's children.
    wnd.SetRClickMode(true, nullptr);
    auto* pAction = wnd.findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    QSignalSpy full(&wnd, &GXM::QRealMonitorWnd::sgnChangeVideoScreen);
    QSignalSpy favorite(&wnd, &GXM::QRealMonitorWnd::sgnAddToFavorite);
    // The menu is built from the state of cell 0 before its entries are used, the same order in
    // which the other tests read entries.
    pAction->Menu()->BuildMenu(pAction->CollectState(0));
    pAction->ExecCommand(pAction->Menu()->Entry(20), 0, 0);
    pAction->ExecCommand(pAction->Menu()->Entry(57), 0, 0);
    // A null action, as when a menu closes without a choice, must do nothing; the counts of one
    // below would show a stray signal.
    pAction->ExecCommand(nullptr, 0, 0);
    EXPECT_EQ(full.count(), 1);
    ASSERT_EQ(favorite.count(), 1);
    EXPECT_TRUE(favorite.at(0).at(0).toBool());
    // Run answers false for an id it has no command for, so the caller can tell that nothing was
    // done.
    EXPECT_FALSE(pAction->Cmd()->Run(68, 0, 0));
    EXPECT_FALSE(pAction->Cmd()->Run(24, 0, 0)) << "a parent entry has no command";
}

TEST(QRealMonitorWndBtnMgr, EnablePatterns)
{
    Btn bar;
    struct Row {
        const char* pszName;
        // A member pointer lets all four patterns go through the same checks.
        int (Btn::*pattern)(bool);
        // The position in this array is the number given to Btn(i), so the order must match the
        // bar's numbering. In the "task" row only index 1 is true, so only the snapshot button may
        // be enabled.
        bool abEnabled[5];  // close, snapshot, record, talk, audio
        bool bQuick;
    };
    const Row rows[] = {
        {"play", &Btn::SetPlayState, {true, true, true, true, true}, false},
        {"stop", &Btn::SetStopState, {true, false, false, false, false}, false},
        {"preview", &Btn::SetPreviewState, {true, false, false, false, false}, false},
        {"task", &Btn::SetTaskState, {false, true, false, false, false}, false},
    };
    // One bar takes the patterns in turn, so each must also undo the one before: "play" enables
    // all five buttons, and "stop" must then leave only close enabled.
    for (const Row& row : rows) {
        ASSERT_EQ((bar.*row.pattern)(true), 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(bar.Btn(i)->isEnabled(), row.abEnabled[i]) << row.pszName << " button " << i;
        // isHidden asks about the button itself; isVisible would be false for every button here,
        // because the bar is never shown.
        EXPECT_TRUE(bar.Btn(Btn::BtnVideoSeise)->isHidden()) << row.pszName;
        EXPECT_EQ(bar.Btn(Btn::BtnQuickPlay)->isEnabled(), row.bQuick) << row.pszName;
        EXPECT_TRUE(bar.Btn(Btn::BtnQuickPlay)->isHidden()) << "instant playback is off: " << row.pszName;
    }
    ASSERT_TRUE(bar.SetTaskState(true) == 0);
    EXPECT_TRUE(bar.Btn(Btn::BtnPauseTask)->isEnabled());
    EXPECT_EQ(bar.Btn(Btn::BtnClose)->objectName(), "BTN_CLOSE");
    EXPECT_EQ(bar.Btn(Btn::BtnPauseTask)->objectName(), "BTN_PAUSETASK");
    EXPECT_EQ(bar.UpdateBtnState(), -1) << "no window, no cell entered";
}

TEST(QRealMonitorWndBtnMgr, CloseIsReportedBeforeTheCellCloses)
{
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    auto* pBar = qobject_cast<Btn*>(wnd.BtnMgr());
    ASSERT_NE(pBar, nullptr);
    QSignalSpy codes(pBar, &Btn::sgnToolBtnClicked);
    // The close button reports code 0 even with an empty cell, whereas the instant playback button
    // right after it adds no second signal.
    pBar->OnBtnClose();
    pBar->OnBtnPlayBackInstance();
    ASSERT_EQ(codes.count(), 1) << "instant playback is off";
    EXPECT_EQ(codes.at(0).at(0).toInt(), 0);
    pBar->ShowForCell(0);
    EXPECT_TRUE(pBar->isHidden()) << "no strip over an empty cell";
}

// The mouse enters cell n of the grid.
void Enter(GXM::QRealMonitorWnd& wnd, int n)
{
    // The event goes straight to the cell and is handled before sendEvent returns, so the test
    // does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(wnd.SmartWnd()->Cell(n), &enter);
}

// Makes a cell look like a playing one by writing its record only; no stream is opened. Leaving
// out byTaskPause writes 0 and so clears an earlier pause. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE because its assertions return only from here.
void MarkPlaying(GXM::QRealMonitorWnd& wnd, int n, uint8_t byTaskPause = 0)
{
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(wnd.CopyCell(n, info));
    info.strChannelId = "DEV1$1$0$0";
    info.nVideoState = GXM::Grid::OpenVideo_Result_Complete;
    info.byTaskPause = byTaskPause;
    ASSERT_EQ(wnd.SetWndInfo(n, &info), 0);
}

TEST(QRealMonitorWndBtnMgr, ATourBlocksInstantPlaybackAndShowsTheTaskButton)
{
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    ASSERT_EQ(wnd.SetSplitNum(4), 0);
    wnd.resize(400, 300);
    wnd.show();
    // Instant playback has to be switched on first, otherwise its button would stay silent for
    // that reason and the tour check would prove nothing.
    ASSERT_EQ(wnd.SetInstantPlayback(1), 0);
    auto* pBar = qobject_cast<Btn*>(wnd.BtnMgr());
    ASSERT_NE(pBar, nullptr);
    ASSERT_NO_FATAL_FAILURE(MarkPlaying(wnd, 0));
    // The bar needs an entered cell to work on; without a window and a cell UpdateBtnState answers
    // -1.
    Enter(wnd, 0);
    QSignalSpy codes(pBar, &Btn::sgnToolBtnClicked);

    wnd.SetTourRunning(true);
    pBar->OnBtnPlayBackInstance();
    EXPECT_EQ(codes.count(), 0) << "a tour runs";
    // The tour is ended before the plan starts, so the signal with code 6 that follows is judged
    // under a plan alone.
    wnd.SetTourRunning(false);
    wnd.SetPlanRunning(true);
    pBar->OnBtnPlayBackInstance();
    ASSERT_EQ(codes.count(), 1) << "a plan alone does not block it";
    EXPECT_EQ(codes.at(0).at(0).toInt(), 6);

    auto* pTask = qobject_cast<QAbstractButton*>(pBar->Btn(Btn::BtnPauseTask));
    // The grid's plan state and the cell's pause flag are read again through UpdateBtnState, so
    // each change below is followed by a call to it before the button is checked.
    ASSERT_EQ(pBar->UpdateBtnState(), 0);
    EXPECT_FALSE(pTask->isHidden());
    EXPECT_FALSE(pTask->isChecked());
    ASSERT_NO_FATAL_FAILURE(MarkPlaying(wnd, 0, 1));
    ASSERT_EQ(pBar->UpdateBtnState(), 0);
    EXPECT_TRUE(pTask->isChecked()) << "the cell's task is paused";
    // The cell's pause flag is still 1 at this point, so the button is hidden because neither tour
    // nor plan runs, whatever the cell says.
    wnd.SetPlanRunning(false);
    ASSERT_EQ(pBar->UpdateBtnState(), 0);
    EXPECT_TRUE(pTask->isHidden()) << "no tour, no plan";
}

// Every move of the focus by the grid's own actions reaches the page as a click on the cell.
TEST(QRealMonitorWndSelect, FocusMovesAreReportedAsClicks)
{
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    ASSERT_EQ(wnd.SetSplitNum(4), 0);
    // The base class and the live window each have a signal of this name; watching both shows that
    // one selection arrives once on each.
    QSignalSpy clicks(&wnd, &GXM::QBasePlayWnd::sgnWndClick);
    QSignalSpy cells(&wnd, &GXM::QRealMonitorWnd::sgnWndClick);
    // Indexes out of range are refused with -1 and must not report a click, so the page never
    // hears of a cell that does not exist.
    EXPECT_EQ(wnd.SelectWnd(64), -1);
    EXPECT_EQ(wnd.SelectWnd(-2), -1);
    EXPECT_EQ(clicks.count(), 0);

    ASSERT_EQ(wnd.SelectWnd(2), 0);
    EXPECT_EQ(wnd.SmartWnd()->GetFocusWnd(), 2);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0), (QList<QVariant>{2, 0, 0}));
    EXPECT_EQ(cells.count(), 1) << "the window passes the click on";

    // The cell actions focus their cell first, whatever they find there.
    ASSERT_NO_FATAL_FAILURE(MarkPlaying(wnd, 3));
    // Clearing drops the click left by SelectWnd(2), so the three counted below belong to the
    // three actions.
    clicks.clear();
    wnd.SwitchLocalRecord(1);
    wnd.CapturePicture(3);
    wnd.OpenInstancePlayBack(0);
    // Cells 1 and 0 are empty and cell 3 is marked as playing, yet each action reports one click,
    // in call order: 1, 3, 0.
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 3);
    EXPECT_EQ(clicks.at(2).at(0).toInt(), 0);
}

}  // namespace
