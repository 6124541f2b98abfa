// The TV-wall module as the shell makes it from its home tile, over the demo
// site and its control-room wall: the wall is listed and drawn, and a task
// with a channel bound to a cell is kept on the platform.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "ShellModuleTest.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/MatrixStepModel.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVMatrixTaskCtrl.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimTvWallDemo.h"

using namespace GXM;

namespace {

class TVWallShell : public apptest::ShellModuleTest {};

TEST_F(TVWallShell, ItsHomeTileOpensTheDemoWallAndATaskBoundThereIsKept)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. The default-constructed iterator marks the end of the stream, so the whole file
    // is read.
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fatal failure inside a helper only returns from that helper; the macro ends the test here
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Wall-pass1", org, ""));
    platformsim::InstallDemoTvWall(m_sim.Groups());
    // The shipped settings give the decoders' window abilities: the demo decoder
    // splits its screens.
    const QString strSettings = m_dir.ConfigFile("Localcfg.ini");
    // QFile::copy creates no folders and does not overwrite an existing file, so the folder has to
    // exist first.
    QDir().mkpath(QFileInfo(strSettings).path());
    ASSERT_TRUE(QFile::copy(QString(KVA_CLIENT_DIR) + "/Localcfg.ini", strSettings));
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Wall-pass1"});
    ASSERT_TRUE(app.InitInstance());
    QHomeTileRow* pRow = nullptr;
    int nIndex = -1;
    ASSERT_TRUE(app.HomePage()->FindTile("GXM::QTVMatrixTaskCtrl", &pRow, &nIndex));
    QAbstractButton* pTile = pRow->Button(nIndex);
    EXPECT_TRUE(pTile->isEnabled()) << pTile->toolTip().toStdString();
    pTile->click();
    auto* pModule = dynamic_cast<QTVMatrixTaskCtrl*>(app.Module("GXM::QTVMatrixTaskCtrl"));
    // The cast gives null for a missing module and for one of another type, so this check must
    // come before pModule is used.
    ASSERT_NE(nullptr, pModule) << "the tile made the module";
    QSetMatrixTaskDlg* pEditor = pModule->Editor();
    QGraphicConfigWnd* pModel = pEditor->Graphic();
    // Three screens counted means that index 2, selected below, is the last one.
    ASSERT_TRUE(apptest::WaitFor([&] { return pModule->isVisible() && pModel->GetScreenDlgCount() == 3; }))
        << "the demo wall is drawn";
    EXPECT_EQ(1, pEditor->WallCount());

    pModel->OnSelectScreen(2, 0);
    QPushButton* pFour = pEditor->Button("m_btnOpenWnd_4");
    ASSERT_TRUE(pFour->isEnabled()) << "the screen's decoder splits into four";
    pFour->click();
    // The split must have happened before the next selection, which picks index 1 on this screen.
    ASSERT_EQ(4, pModel->GetScreenSplitNum(2));
    pModel->OnSelectScreen(2, 1);
    ASSERT_EQ(0, pModule->BoundChnlToWnd("DEMO-ENC-01$1$0$1"));
    EXPECT_EQ(1, pEditor->StepModel()->rowCount());
    // Set before the save is clicked: it supplies the name through the reference, and true accepts
    // it.
    pEditor->m_askTaskName = [](QString& strName) {
        strName = "Evening";
        return true;
    };
    pEditor->Button("m_btnSaveTask")->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return pEditor->TaskTiles().size() == 1; })) << "the task is kept";
    EXPECT_TRUE(apptest::WaitFor([&] {
        // The lock is taken anew on each poll and released when the lambda returns, so the
        // simulator's own threads can take the mutex between polls.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().wallTasks[platformsim::kDemoTvWallId].size() == 1;
    })) << "the platform keeps it";
    // Checked last, so that a message box from any earlier step fails the test and its text is
    // printed.
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join("; ").toStdString();
    app.ExitInstance();
}

}  // namespace
