// The alarm centre and the linkage window as the shell makes them at start:
// every by-name link to the alarm pop-up is made, the pop-up takes the
// centre's counts, and its shortcut opens the centre's real-time page.
#include <QPushButton>
#include <QStackedWidget>

#include <thread>

#include "AppTestSupport.h"
#include "client/components/AlarmLinkInfo.h"
#include "gui/app/QAlarmModules.h"
#include "gui/app/QAlarmSuspendCtrl.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

TEST(AlarmModules, TheShellLinksThePopUpToTheRealCentreWhichSendsItsCounts)
{
    apptest::ProgramDir dir;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "Al4rm-pass");
    RegisterAlarmModules();
    {
        QKVAClientApp app;
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "Al4rm-pass"});
        ASSERT_TRUE(app.InitInstance());
        auto* pCentre = qobject_cast<QAlarmManageCtrl*>(app.Module("GXM::QAlarmManageCtrl"));
        ASSERT_NE(nullptr, pCentre) << "made at start by its creator";
        ASSERT_NE(nullptr, qobject_cast<QAlarmLinkCtrl*>(app.Module("GXM::QAlarmLinkCtrl")));
        QAlarmSuspendCtrl* pPop = app.SuspendDlg();
        ASSERT_NE(nullptr, pPop);

        // Two alarms from the analysis thread: the pop-up counts the unprocessed ones.
        std::thread worker([&] {
            for (const char* id : {"S-1", "S-2"}) {
                AlarmLinkInfo link;
                link.alarmId = id;
                link.sourceId = "DEV1$1$0$1";
                link.alarmType = 3;
                link.grade = 2;
                pCentre->OnAlarmNotify(&link);
            }
        });
        worker.join();
        ASSERT_TRUE(live_test::WaitFor([&] { return pPop->AlarmCount() == 2; })) << pPop->AlarmCount();

        pCentre->OnBtnSystemEventListClicked();
        pPop->findChild<QPushButton*>("BTN_ALARM_COUNT")->click();
        EXPECT_EQ(pCentre, app.MainWindow()->CurrentModule());
        EXPECT_EQ(0, pCentre->Pages()->currentIndex()) << "the shortcut shows the real-time page";
        app.ExitInstance();
    }
    QModuleCreators::Instance().Unregister("GXM::QAlarmManageCtrl");
    QModuleCreators::Instance().Unregister("GXM::QAlarmLinkCtrl");
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
