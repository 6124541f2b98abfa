// The dynamic-environment page as the shell opens it from its home tile,
// logged in to the simulator with the demo site's power-and-environment unit.
#include <QDir>
#include <QLabel>
#include <QTest>

#include <fstream>
#include <sstream>

#include "ShellModuleTest.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"
#include "platformsim/SimPowerEnv.h"

using namespace GXM;

namespace {

class DynEnvShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream org;
        org << in.rdbuf();
        m_pes.SetDevice("DEMO-ENV-01", platformsim::SimPowerEnv::DemoSensors());
        ASSERT_EQ(0, m_pes.Start(200));
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Dyn-env-1", org.str(), ""));
        m_sim.SetServers(11, {{"pes-1", m_pes.Role().Address()}});
        m_sim.SetDeviceDms("DEMO-ENV-01", "pes-1", m_pes.Role().Address());
    }
    void TearDown() override
    {
        GXM::QModuleCreators::Instance().Unregister("GXM::QDynamicEnvironmentCtrl");
        ShellModuleTest::TearDown();
        m_pes.Stop();
    }
    platformsim::SimPowerEnv m_pes;
};

TEST_F(DynEnvShell, TheTileOpensThePageWithTheSitesSensors)
{
    QKVAClientApp app;
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Dyn-env-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(12)) << "the environment tile";
    auto* pPage = dynamic_cast<QDynamicEnvironmentCtrl*>(app.Module("GXM::QDynamicEnvironmentCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->GridView()->TileCount() == 6; }));
    QWidget* pTile = pPage->GridView()->Tile("DEMO-ENV-01$10$0$1");
    ASSERT_NE(nullptr, pTile);
    EXPECT_EQ("湿度", pTile->findChildren<QLabel*>().at(0)->text());
    QTest::qWait(200);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/dynenv-shell.png");
}

}  // namespace
