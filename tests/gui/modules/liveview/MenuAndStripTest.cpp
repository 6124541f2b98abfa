// The live cell's menu and tool strip as the cell's state decides them.
#include <gtest/gtest.h>

#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include <QAction>
#include <QSignalSpy>

namespace {

using GXM::QRealMonitorMenu;
using GXM::RealMonitorMenuState;
using Btn = GXM::QRealMonitorWndBtnMgr;

struct Expect {
    int nId;
    bool bEnabled;
};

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
    s.bByPreview = true;
    menu.BuildMenu(s);
    Check(menu, {{1, true}, {2, true}, {4, false}, {3, false}, {17, false}, {19, false}, {54, false}},
          "preview");

    s.bByPreview = false;
    s.bTourOrPlan = true;
    s.record.byTaskPause = 1;
    menu.BuildMenu(s);
    Check(menu, {{1, false}, {2, false}, {4, true}, {3, false}, {54, true}}, "tour");
    EXPECT_EQ(menu.Entry(54)->text(), "Resume Video Task");

    QRealMonitorMenu noManual(nullptr, false);
    noManual.BuildMenu(s);
    EXPECT_FALSE(noManual.Entry(39)->isVisible());
    RealMonitorMenuState third;
    third.nStreamType = 3;
    menu.BuildMenu(third);
    EXPECT_FALSE(menu.Entry(39)->isEnabled()) << "no manual record of a third stream";
    EXPECT_TRUE(menu.Entry(39)->isVisible());
}

TEST(QRealMonitorMenu, CommandsReachTheWindow)
{
    GXM::QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    wnd.SetRClickMode(true, nullptr);
    auto* pAction = wnd.findChild<GXM::QRMRClickAction*>();
    ASSERT_NE(pAction, nullptr);
    QSignalSpy full(&wnd, &GXM::QRealMonitorWnd::sgnChangeVideoScreen);
    QSignalSpy favorite(&wnd, &GXM::QRealMonitorWnd::sgnAddToFavorite);
    pAction->Menu()->BuildMenu(pAction->CollectState(0));
    pAction->ExecCommand(pAction->Menu()->Entry(20), 0, 0);
    pAction->ExecCommand(pAction->Menu()->Entry(57), 0, 0);
    pAction->ExecCommand(nullptr, 0, 0);
    EXPECT_EQ(full.count(), 1);
    ASSERT_EQ(favorite.count(), 1);
    EXPECT_TRUE(favorite.at(0).at(0).toBool());
    EXPECT_FALSE(pAction->Cmd()->Run(68, 0, 0));
    EXPECT_FALSE(pAction->Cmd()->Run(24, 0, 0)) << "a parent entry has no command";
}

TEST(QRealMonitorWndBtnMgr, EnablePatterns)
{
    Btn bar;
    struct Row {
        const char* pszName;
        int (Btn::*pattern)(bool);
        bool abEnabled[5];  // close, snapshot, record, talk, audio
        bool bQuick;
    };
    const Row rows[] = {
        {"play", &Btn::SetPlayState, {true, true, true, true, true}, false},
        {"stop", &Btn::SetStopState, {true, false, false, false, false}, false},
        {"preview", &Btn::SetPreviewState, {true, false, false, false, false}, false},
        {"task", &Btn::SetTaskState, {false, true, false, false, false}, false},
    };
    for (const Row& row : rows) {
        ASSERT_EQ((bar.*row.pattern)(true), 0);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(bar.Btn(i)->isEnabled(), row.abEnabled[i]) << row.pszName << " button " << i;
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
    pBar->OnBtnClose();
    pBar->OnBtnPlayBackInstance();
    ASSERT_EQ(codes.count(), 1) << "instant playback is off";
    EXPECT_EQ(codes.at(0).at(0).toInt(), 0);
    pBar->ShowForCell(0);
    EXPECT_TRUE(pBar->isHidden()) << "no strip over an empty cell";
}

}  // namespace
