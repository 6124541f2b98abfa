// The alarm-host page's own wiring between its children, without a platform.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>

#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTitleControlWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"

using namespace GXM;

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
        EXPECT_EQ(pBypass->isHidden(), !bEnable);
    }
}

TEST(AlarmHostPage, TreeMenuCommandsWithoutARightClickedNodeSendNothing)
{
    QAlarmHostTreeWnd tree;
    QSignalSpy commands(&tree, &QAlarmHostTreeWnd::SgnRMenuControl);
    tree.OnMenuArm();
    tree.OnMenuDisArm();
    tree.OnMenuCancelAlarm();
    tree.OnMenuBypass();
    EXPECT_EQ(0, commands.count());
}
