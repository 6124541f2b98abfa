// The alarm scheme module as the shell opens it from its home tile, logged in
// to the simulator with the demo site and its scheme.
#include <QDir>
#include <QStandardItemModel>
#include <QTest>

#include <fstream>
#include <sstream>

#include "ShellModuleTest.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeListDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"
#include "platformsim/SimAlarmScheme.h"

using namespace GXM;

namespace {

// Runs the real client against the platform simulator and checks that the alarm scheme tile leads
// to a list filled from the server. The fixture starts the simulator with the demo site and only
// then adds the demo scheme to its groups, so both are there before the test body logs in. The
// test then goes from the tile to the module, and from the module to its list, whose model and
// book it compares with the demo data.
class AlarmSchemeShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream org;
        org << in.rdbuf();
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Sch3me-pass", org.str(), ""));
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
    }
    void TearDown() override
    {
        // Unregister comes before the base class clean-up, so that a creator for this name does
        // not stay in the process-wide registry for the next test.
        QModuleCreators::Instance().Unregister("GXM::QAlarmSchemeMainDlg");
        ShellModuleTest::TearDown();
    }
};

TEST_F(AlarmSchemeShell, TheTileOpensTheSchemeListWithTheDemoScheme)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Sch3me-pass"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Setting()->ClickTile(1)) << "the alarm scheme tile";
    auto* pModule = dynamic_cast<QAlarmSchemeMainDlg*>(app.Module("GXM::QAlarmSchemeMainDlg"));
    ASSERT_NE(nullptr, pModule) << m_boxes.join(" | ").toStdString();
    QAlarmSchemeListDlg* pList = pModule->List();
    // Both conditions are needed: the row is read through item(0) and the record is dereferenced
    // below, and either would be null if the data had not arrived.
    ASSERT_TRUE(apptest::WaitFor(
        [&] { return pList->Model()->rowCount() == 1 && pList->Book()->Record("Demo watch") != nullptr; }));
    EXPECT_EQ("Demo watch", pList->Model()->item(0, QAlarmSchemeListDlg::COL_NAME)->text());
    EXPECT_EQ(12u, pList->Book()->Record("Demo watch")->sources.size());
    EXPECT_TRUE(pList->isVisible());
    EXPECT_FALSE(pModule->Wizard()->isVisible());
    QCoreApplication::processEvents();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pModule->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/alarmscheme-shell.png");
    app.ExitInstance();
}

}  // namespace
