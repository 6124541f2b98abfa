// The tour module as the shell makes it: logged in to the simulator, it gets
// the tour component and the organisation, so its editor names channels.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "AppTestSupport.h"
#include "client/components/ITaskComponent.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QTourModules.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"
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
        EXPECT_EQ("Office Recorder-Corridor", dlg.Table()->item(0, GXM::QTaskSetDlg::ColName)->text());
        pModule.reset();
        app.ExitInstance();
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

TEST(TourShell, TheEditorOpenedFromTheListBindsADroppedChannelAndPreviewsIt)
{
    apptest::ProgramDir dir;
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start());
    platformsim::PlatformSim sim;
    sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(bars.Port()) + "/live");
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
        pTours->setGeometry(0, 0, 1024, 768);
        pTours->show();
        ASSERT_TRUE(live_test::Show(host, 1024, 768));
        EXPECT_NE(nullptr, pTours->PtzComponent()) << "the shell hands the module its PTZ component";
        // The add card of the task tab turns the module to the editor page, the lists hidden.
        QPushButton* pNew = pTours->TaskView()->AddTaskCard()->AddButton();
        ASSERT_NE(nullptr, pNew);
        pNew->click();
        QTaskSetDlg* pDlg = pTours->TaskEditor();
        ASSERT_TRUE(pDlg->isVisible());
        EXPECT_FALSE(pTours->TaskView()->isVisible());
        EXPECT_EQ(pTours->rect(), pDlg->geometry()) << "the page fills the module";
        auto* pPreview = dynamic_cast<QRealMonitorWnd*>(pDlg->Preview());
        ASSERT_NE(nullptr, pPreview) << "the shell hands the editor the live view's grid";
        // The channel the preview's cell holds while it has video.
        const auto previewed = [&] {
            Grid::WndInfo info;
            pPreview->CopyCell(0, info);
            return info.nVideoState != Grid::OpenVideo_None ? info.strChannelId : QString();
        };
        TreeItem* pItem = nullptr;
        const bool bReady = pPreview && live_test::WaitFor([&] {
                                pItem = pDlg->Tree()->FindItemById("DEMO-NVR-01$1$0$2");
                                return pItem != nullptr;
                            });
        ASSERT_TRUE(bReady) << "the shell gives the editor its tree and preview";
        // The table reports the tree's drop as it does for a drag from the tree (the drop itself,
        // and its refusal from outside the program, are the tour suite's).
        // A tree rebuilt meanwhile holds the channel in a new item: a drop names the one shown.
        auto* pDropTable = qobject_cast<QTabelViewAcceptVideoDrop*>(pDlg->Table());
        ASSERT_NE(nullptr, pDropTable);
        EXPECT_TRUE(live_test::WaitFor([&] {
            if (pDlg->Table()->rowCount() == 0) {
                pItem = pDlg->Tree()->FindItemById("DEMO-NVR-01$1$0$2");
                if (pItem)
                    emit pDropTable->sgnTabelViewActive(pDlg->Tree(), pItem, -1);
            }
            return pDlg->Table()->rowCount() == 1;
        }));
        ASSERT_NE(nullptr, pItem);
        pDlg->OnPopRCTreeMenu(pItem, pDlg->Tree());
        pDlg->TreeMenu()->hide();
        pDlg->OnTaskMenuOpenVideo();
        EXPECT_TRUE(live_test::WaitFor([&] { return pPreview->CellSurface(0)->FrameCount() > 5; }, 60000))
            << "the preview plays";
        pDlg->SetTaskName("Meeting");
        skin_test::Save(pTours->grab().toImage(), "tour-shell-editor-preview");
        // The tree may have been built again while the preview started: its items then are new.
        pItem = pDlg->Tree()->FindItemById("DEMO-NVR-01$1$0$2");
        ASSERT_NE(nullptr, pItem);
        // The kept preview setting reaches the editor's menu, and a change of it too.
        EXPECT_EQ(0, pTours->ApplyLocalSetting(1));
        pDlg->OnPopRCTreeMenu(pItem, pDlg->Tree());
        EXPECT_FALSE(pDlg->SubStreamAction()->isEnabled());
        pDlg->TreeMenu()->hide();
        EXPECT_TRUE(QMetaObject::invokeMethod(pTours, "SetMultiCast", Q_ARG(bool, false)));
        pDlg->OnPopRCTreeMenu(pItem, pDlg->Tree());
        EXPECT_TRUE(pDlg->SubStreamAction()->isEnabled());
        pDlg->TreeMenu()->hide();
        // The connection lost: the buttons are off, the tree and the preview empty; back, both return.
        pTours->Disable();
        EXPECT_FALSE(pDlg->SaveButton()->isEnabled());
        EXPECT_EQ(nullptr, pDlg->Tree()->FindItemById("DEMO-NVR-01$1$0$2"));
        EXPECT_TRUE(previewed().isEmpty());
        pTours->Enable();
        EXPECT_TRUE(pDlg->SaveButton()->isEnabled());
        EXPECT_TRUE(live_test::WaitFor([&] {
            return pDlg->Tree()->FindItemById("DEMO-NVR-01$1$0$2") != nullptr;
        })) << "the tree comes back";
        EXPECT_EQ(QStringLiteral("DEMO-NVR-01$1$0$2"), previewed()) << "the preview plays again";
        // Saved, the module turns back to the lists.
        pDlg->SaveButton()->click();
        EXPECT_FALSE(pDlg->isVisible());
        EXPECT_TRUE(pTours->TaskView()->isVisible());
        int nId = -1;
        ASSERT_TRUE(live_test::WaitFor([&] {
            nId = pTours->TaskView()->TaskIdOf("Meeting");
            return nId > 0;
        })) << "saved from the editor";
        TaskInfo task;
        ASSERT_EQ(0, pTours->Component()->LoadTaskToInfoListEx(nId, &task));
        ASSERT_FALSE(task.windows.empty());
        ASSERT_EQ(1u, task.windows.front().channels.size());
        EXPECT_EQ("DEMO-NVR-01$1$0$2", task.windows.front().channels.front().id);
        pModule.reset();
        app.ExitInstance();
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}
