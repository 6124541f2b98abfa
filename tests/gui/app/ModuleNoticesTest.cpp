// The whole start-up in process against the simulator: a module opened from
// its home tile becomes a tab, and hears of the lost and regained server.
#include <QWidget>

#include <atomic>

#include "AppTestSupport.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "platformsim/PlatformSim.h"

using namespace GXM;

namespace {

int g_nReleased = 0;

class FakeModule : public QWidget, public IModuleComponent {
public:
    explicit FakeModule(QWidget* pParent) : QWidget(pParent) {}
    int Release() override { return ++g_nReleased, 0; }
    int Disable() override { return ++m_nDisabled, 0; }
    int Enable() override { return ++m_nEnabled, 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }
    int m_nDisabled = 0;
    int m_nEnabled = 0;
};

TEST(ModuleNotices, ATileOpensItsModuleWhichHearsOfTheServer)
{
    apptest::ProgramDir dir;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    sim.SetUser("admin", "N0tice-pass");
    FakeModule* pModule = nullptr;
    QModuleCreators::Instance().Register("GXM::QTimePlayBackCtrl", [&](QKVAClientApp*, QWidget* pParent) {
        pModule = new FakeModule(pParent);
        return pModule;
    });
    {
        QKVAClientApp app;
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "N0tice-pass"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(nullptr, app.MainWindow());
        EXPECT_EQ(1, app.MainWindow()->TabCount());
        QHomeTileRow* pRow = app.HomePage()->Basic();
        ASSERT_EQ(0, pRow->ClickTile(1));
        ASSERT_NE(nullptr, pModule);
        EXPECT_EQ(2, app.MainWindow()->TabCount());
        EXPECT_EQ(pModule, app.MainWindow()->CurrentModule());
        // A second click shows the same module again.
        ASSERT_EQ(0, pRow->ClickTile(1));
        EXPECT_EQ(2, app.MainWindow()->TabCount());
        // Absent modules make nothing and break nothing.
        EXPECT_EQ(-1, pRow->ClickTile(0));
        app.OnSgDeviceChange(1, QString(), "DEV1", QString(), QString());

        // The server goes away: the module hears of it and the operator reads it.
        const int nPort = sim.Port();
        sim.Stop();
        ASSERT_TRUE(apptest::WaitFor([&] { return pModule->m_nDisabled == 1; }));
        EXPECT_TRUE(app.IsCmsOffline());
        QNotifyDlg* pToast = app.PageServices().NoticeWindow();
        ASSERT_NE(nullptr, pToast);
        EXPECT_TRUE(pToast->isVisible());
        EXPECT_EQ("CMS is offline", pToast->CurrentText().toStdString());
        ASSERT_EQ(0, sim.Start(nPort));
        ASSERT_TRUE(apptest::WaitFor([&] { return pModule->m_nEnabled == 1; }, 90000));
        EXPECT_FALSE(app.IsCmsOffline());
        // The module is released with the windows.
        app.ExitInstance();
        EXPECT_EQ(1, g_nReleased);
    }
    QModuleCreators::Instance().Unregister("GXM::QTimePlayBackCtrl");
    sim.Stop();
}

}  // namespace
