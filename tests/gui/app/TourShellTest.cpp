// The tour module as the shell makes it: logged in to the simulator, it gets
// the tour component and the organisation, so its editor names channels.
#include <QTableWidget>

#include "AppTestSupport.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QTourModules.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

TEST(TourShell, TheModuleMadeByTheShellNamesTheDemoChannelsInItsEditor)
{
    apptest::ProgramDir dir;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    sim.SetUser("admin", "T0ur-pass");
    {
        QKVAClientApp app;
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "T0ur-pass"});
        ASSERT_TRUE(app.InitInstance());
        QWidget host;
        std::unique_ptr<QWidget> pModule(CreateTourModule(&app, &host));
        auto* pTours = qobject_cast<QTaskCtrlManager*>(pModule.get());
        ASSERT_NE(nullptr, pTours);
        ASSERT_NE(nullptr, pTours->DeviceInfo()) << "the organisation reaches the module";
        QTaskSetDlg dlg(pTours->Component());
        dlg.SetDeviceInfo(pTours->DeviceInfo());
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$1", 15);
        EXPECT_EQ("Office Recorder-Corridor", dlg.Table()->item(0, 1)->text());
        pModule.reset();
        app.ExitInstance();
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}
