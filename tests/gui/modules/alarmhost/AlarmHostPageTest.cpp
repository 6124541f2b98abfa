// The alarm-host page's own wiring between its children, without a platform.

#include <gtest/gtest.h>

#include "gui/support/LiveTestSupport.h"

#include "Src/msg/AlarmQueryMsg.h"
#include "Src/msg/AlarmReportMsg.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"

using namespace GXM;

// The page is only constructed, never started, so the links from the board to the command bar and
// to the zone window must exist once the constructor returns.
TEST(AlarmHostPage, TheBoardSwitchesTheCommandsAndTheZoneBypassTogether)
{
    QAlarmHostCtrl page;
    QAlarmHostControlWnd* pBar = page.ControlBar();
    QPushButton* pBypass = page.Board()->DetailWnd()->BypassButton();
    for (bool bEnable : {false, true}) {
        SCOPED_TRACE(bEnable);
        emit page.Board()->sgnEnableBtn(bEnable);
        EXPECT_EQ(pBar->ArmButton()->isEnabled(), bEnable);
        EXPECT_EQ(pBar->DisArmButton()->isEnabled(), bEnable);
        EXPECT_EQ(pBar->ClearAlarmButton()->isEnabled(), bEnable);
        // The page is never shown, so isVisible() would be false in both rounds; isHidden() tells
        // whether the button itself was hidden.
        EXPECT_EQ(pBypass->isHidden(), !bEnable);
    }
}

TEST(AlarmHostPage, TreeMenuCommandsWithoutARightClickedNodeSendNothing)
{
    // A fresh tree has had no right click, so the four menu slots are called directly in that
    // state.
    QAlarmHostTreeWnd tree;
    QSignalSpy commands(&tree, &QAlarmHostTreeWnd::SgnRMenuControl);
    tree.OnMenuArm();
    tree.OnMenuDisArm();
    tree.OnMenuCancelAlarm();
    tree.OnMenuBypass();
    EXPECT_EQ(0, commands.count());
}

TEST(AlarmHostPage, EachCounterButtonChoosesItsListTypeAndBecomesCurrent)
{
    QAlarmHostTitleControlWnd bar;
    QSignalSpy types(&bar, &QAlarmHostTitleControlWnd::ChangeShowListType);
    // Indexed by button, not by list type: button 1 sends 6 and button 5 sends 1. Should BtnCount
    // grow, the added entries become 0 without a compile error, so extend this list with it.
    const int kExpected[QAlarmHostTitleControlWnd::BtnCount] = {0, 6, 5, 3, 4, 1, 2};
    // Twice round, so a click on the current button chooses again.
    for (int nRound = 0; nRound < 2; ++nRound) {
        for (int i = 0; i < QAlarmHostTitleControlWnd::BtnCount; ++i) {
            SCOPED_TRACE(i);
            bar.ButtonAt(i)->click();
            // Exactly one signal per click, and an assertion because takeFirst() needs an entry.
            // Taking it empties the spy, so the next click counts from zero again.
            ASSERT_EQ(1, types.count());
            EXPECT_EQ(kExpected[i], types.takeFirst().at(0).toInt());
            // All buttons are checked after each click: the clicked one must gain the mark and the
            // previous one must lose it.
            for (int j = 0; j < QAlarmHostTitleControlWnd::BtnCount; ++j)
                EXPECT_EQ(i == j, bar.ButtonAt(j)->property("current").toBool()) << j;
        }
    }
}

TEST(AlarmHostPage, ControlBarButtonsSendTheirOperations)
{
    QAlarmHostControlWnd bar;
    QSignalSpy operations(&bar, &QAlarmHostControlWnd::SgnOperAlarmHost);
    bar.ArmButton()->click();
    bar.DisArmButton()->click();
    bar.ClearAlarmButton()->click();
    // Called twice because showing the list is no toggle: both calls must send 4.
    bar.OnBtnClickShowAlarmList();
    bar.OnBtnClickShowAlarmList();
    QList<int> sent;
    for (const QList<QVariant>& args : operations)
        sent << args.at(0).toInt();
    EXPECT_EQ((QList<int>{1, 2, 3, 4, 4}), sent);
}

TEST(AlarmHostPage, TheCounterBackgroundFollowsButtonsWidenedByTheirCounts)
{
    QAlarmHostTitleControlWnd bar;
    bar.resize(1200, 36);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    auto* pBack = bar.findChild<QWidget*>("m_pWidgetBak");
    ASSERT_NE(nullptr, pBack);
    // Reads the buttons anew at each call, since they move as their texts grow. QRect takes both
    // corners as inclusive: with all.left() 10 and off.right() 700 the background runs from 5 to
    // 704, 700 pixels wide.
    const auto expected = [&] {
        const QRect all = bar.ButtonAt(QAlarmHostTitleControlWnd::BtnAll)->geometry();
        const QRect off = bar.ButtonAt(QAlarmHostTitleControlWnd::BtnOffline)->geometry();
        return QRect(QPoint(all.left() - 5, all.top()), QPoint(off.right() + 4, all.bottom()));
    };
    const int nNarrow = bar.ButtonAt(QAlarmHostTitleControlWnd::BtnAll)->width();
    AHostCountInfo count;
    count.nAll = count.nAlarm = count.nBypass = count.nArm = 123456789;
    count.nDisArm = count.nOnline = count.nOffline = 987654321;
    bar.SetCountInfo(&count);
    // Wait for the wider button first; otherwise the next wait could be met by the old layout,
    // before the counts had any effect.
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return bar.ButtonAt(QAlarmHostTitleControlWnd::BtnAll)->width() > nNarrow; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return pBack->geometry() == expected(); }))
        << "background " << pBack->geometry().width() << " for " << expected().width();
    // A button that only grows, without moving, is followed at once.
    QPushButton* pOffline = bar.ButtonAt(QAlarmHostTitleControlWnd::BtnOffline);
    // Resizing a visible widget delivers its resize event within the call, so the next line
    // compares without waiting. The background's right edge has to move by the same 40 pixels.
    pOffline->resize(pOffline->width() + 40, pOffline->height());
    EXPECT_EQ(expected(), pBack->geometry());
}

TEST(AlarmHostPage, MessagesGoToTheNoticeWindowItWasGiven)
{
    QAlarmHostCtrl page;
    QNotifyDlg notice;
    EXPECT_EQ(0, page.SetNotifyDlg(&notice));
    emit page.Board()->sgnShowNotifyMsg(QStringLiteral("Host 1 armed"));
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(QStringLiteral("Host 1 armed"), notice.CurrentText());
}

// The page listens to the alarm analysis itself: a zone alarm's confirmation is
// taken, another page's is refused on the core thread.
TEST(AlarmHostPage, TheListenerTakesOnlyTheConfirmationsOfZoneAlarms)
{
    QAlarmHostCtrl page;
    IAlarmListener& listener = page;
    EXPECT_EQ(-1, listener.OnADSReportAlarm(nullptr));
    EXPECT_EQ(-1, listener.OnConfirmAlarm(nullptr));
    QSignalSpy confirms(&page, &QAlarmHostCtrl::sgnConfirmAlarm);
    // The values stand on both sides of each limit: 80 and 90 are just outside, 81 and 89 just
    // inside.
    for (int nType : {40, 80, 81, 89, 90}) {
        RWSdk::ConfirmAlarmMsg confirm;
        confirm.m_info.nAlarmType = nType;
        EXPECT_EQ(nType >= 81 && nType <= 89 ? 0 : -1, listener.OnConfirmAlarm(&confirm)) << nType;
    }
    // Only 81 and 89 are passed on; a refused confirmation must return -1 and also emit nothing.
    EXPECT_EQ(2, confirms.count());
}

// Behind the form: the base panel over the page, the strip along its bottom and
// the tree's frame, kept in place as the page resizes.
TEST(AlarmHostPage, ThePanelsLieBehindTheFormAndFrameTheTree)
{
    QAlarmHostCtrl page;
    auto* pBase = page.findChild<QWidget*>("m_pBaseWidget");
    auto* pStrip = page.findChild<QWidget*>("m_pButtonBack");
    auto* pFrame = page.findChild<QWidget*>("m_pTreeBack");
    ASSERT_TRUE(pBase && pStrip && pFrame);
    ASSERT_TRUE(live_test::Show(page, 1100, 720));
    QWidget* pTree = page.TreeWnd();
    for (const QSize& size : {QSize(1100, 720), QSize(1300, 800)}) {
        page.resize(size);
        // Lets pending layout and resize events run before the geometries are compared.
        QApplication::processEvents();
        EXPECT_EQ(page.rect(), pBase->geometry());
        // At height 720 the strip starts at 689 and covers rows 689 to 718, leaving the page's
        // last row free.
        EXPECT_EQ(QRect(0, size.height() - 31, size.width(), 30), pStrip->geometry());
        // Mapped into page coordinates, because the frame is placed relative to the page while the
        // tree's own position is relative to its parent.
        const QRect tree(pTree->mapTo(&page, QPoint(0, 0)), pTree->size());
        // The frame reaches 5 pixels beyond the tree at the left and top and 3 at the right and
        // bottom, so it is 8 larger each way.
        EXPECT_EQ(tree.adjusted(-5, -5, 3, 3), pFrame->geometry());
    }
    QWidget* pLowest = nullptr;
    // Qt keeps child widgets in stacking order, lowest first. The cast skips children that are not
    // widgets, such as a layout, so the first hit is the bottom one.
    for (QObject* pChild : page.children())
        if ((pLowest = qobject_cast<QWidget*>(pChild)))
            break;
    EXPECT_EQ(pBase, pLowest) << "the base panel lies lowest";
    // The title bar's own "current" is its enabled state.
    QAlarmHostTitleControlWnd* pBar = page.TitleBar();
    EXPECT_TRUE(pBar->property("current").toBool());
    pBar->setProperty("current", false);
    EXPECT_FALSE(pBar->isEnabled());
}

// A selection without hosts empties the board and shows eight zero counters.
TEST(AlarmHostPage, AnEmptySelectionShowsZeroCounters)
{
    QAlarmHostCtrl page;
    // Emitted directly, so the page's handling has run by the next line and no wait is needed.
    emit page.TreeWnd()->SgnItemClickedChanged(QVector<std::string>(), "DEP-EMPTY");
    EXPECT_TRUE(page.Hosts().empty());
    EXPECT_EQ(0, page.Board()->Model()->rowCount());
    const AHostCountInfo& c = page.Counts();
    for (int n : {c.nAll, c.nAlarm, c.nBypass, c.nArm, c.nDisArm, c.nOnline, c.nOffline, c.nOther})
        EXPECT_EQ(0, n);
    // The expected text goes through the same translation as the button's, so the check does not
    // depend on the language.
    EXPECT_EQ(QAlarmHostTitleControlWnd::tr("All:%0").arg(0),
              page.TitleBar()->ButtonAt(QAlarmHostTitleControlWnd::BtnAll)->text());
}
