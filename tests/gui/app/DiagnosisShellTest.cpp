// The video diagnosis module as the shell opens it from its home tile, over
// the demo site and the demo verdicts of the simulator.
#include <QDir>
#include <QTabWidget>

#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "ShellModuleTest.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseRetStat.h"
#include "gui/modules/diagnosis/QVideoDiagnoseCtrl.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDiagnosisDemo.h"
#include "support/KvaTestPaths.h"

#include <QStandardItemModel>

using namespace GXM;

namespace {

class DiagnosisShell : public apptest::ShellModuleTest {};

TEST_F(DiagnosisShell, ItsTileOpensTheModuleWithTheDemoVerdicts)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Diag-pass1", org, ""));
    platformsim::InstallDemoDiagnosis(m_sim.Groups(), static_cast<int64_t>(time(nullptr)));
    size_t verdicts = 0;
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        verdicts = m_sim.Groups().diagChannels.size();
    }
    QKVAClientApp app;
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Diag-pass1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(9));
    auto* pModule = dynamic_cast<QVideoDiagnoseCtrl*>(app.Module("GXM::QVideoDiagnoseCtrl"));
    ASSERT_NE(nullptr, pModule);
    ASSERT_TRUE(apptest::WaitFor([&] {
        return pModule->ChannelList()->Model()->rowCount() == static_cast<int>(verdicts) &&
               pModule->ResultStat()->Model()->rowCount() > 0;
    }));
    EXPECT_EQ(2, pModule->Tabs()->count());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pModule->grab().save(QString(KVA_ARTEFACT_DIR) + "/diagnosis-from-tile.png"));
    app.ExitInstance();
}

}  // namespace
