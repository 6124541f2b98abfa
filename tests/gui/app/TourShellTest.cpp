// The tour module as the shell makes it: logged in to the simulator, it gets
// the tour component and the organisation, so its editor names channels.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "AppTestSupport.h"
#include "client/components/ITaskComponent.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QTourModules.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/modules/tour/TaskTableModel.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

// Logs a real QKVAClientApp in to a local PlatformSim, lets CreateTourModule() build the tour
// module from it and checks what the module's task editor then has to work with. One test reads a
// channel's name through the editor's table; the other goes from the task list to the editor,
// drops and previews a channel, loses and regains the connection, saves, and reads the task back.
// Both need the organisation and the user set in the simulator before InitInstance(), and the
// module destroyed before ExitInstance(). What the simulator recorded as failures is reported at
// the end.
TEST(TourShell, TheModuleMadeByTheShellNamesTheDemoChannelsInItsEditor)
{
    apptest::ProgramDir dir;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    sim.SetUser("admin", "T0ur-pass");
    {
        // The inner block ends the app's life before sim.Stop(), so the client goes down while its
        // server is still running.
        QKVAClientApp app;
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(sim.Port()), "-u", "admin", "-w", "T0ur-pass"});
        ASSERT_TRUE(app.InitInstance());
        QWidget host;
        // Declared after app and host, so an early return from a failed ASSERT destroys the module
        // before either of them.
        std::unique_ptr<QWidget> pModule(CreateTourModule(&app, &host));
        auto* pTours = qobject_cast<QTaskCtrlManager*>(pModule.get());
        ASSERT_NE(nullptr, pTours);
        ASSERT_NE(nullptr, pTours->DeviceInfo()) << "the organisation reaches the module";
        QTaskSetDlg dlg(pTours->Component());
        dlg.SetDeviceInfo(pTours->DeviceInfo());
        // Only an id is passed, no name, so "Corridor" below has to be looked up in the device
        // info; that is why SetDeviceInfo() comes first.
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$1", 15);
        auto* pTable = dlg.findChild<QTableView*>("m_listWndInfo");
        ASSERT_NE(nullptr, pTable);
        EXPECT_EQ("Corridor", pTable->model()->index(0, TaskTableModel::ColName).data().toString());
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
    // The bars server must have started by now, because its port goes into the URL the simulator
    // gives out for video.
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
        auto pServices = guitest::TestPageServices::Make();
        // Attached before the editor is used: the message shown on saving is read back from
        // pServices->Questions() at the end.
        AttachPageServices(pTours, pServices);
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
            // A cell without video gives an empty string whatever id its record holds, so
            // isEmpty() below means "nothing open".
            return info.nVideoState != Grid::OpenVideo_None ? info.strChannelId : QString();
        };
        const auto Tree = [&] { return pDlg->findChild<QDeviceTreeWnd*>("m_TreeWnd"); };
        // Searches one level down, in the sub-menus of the tree's menu; an entry lying directly in
        // the menu is not found. Null means that no sub-menu has an entry with exactly this text.
        const auto menuEntry = [&](const char* pszText) -> QAction* {
            for (QAction* pAction : pDlg->findChild<QMenu*>("TaskTreeMenu")->actions()) {
                if (pAction->menu())
                    for (QAction* pSub : pAction->menu()->actions())
                        if (pSub->text() == pszText)
                            return pSub;
            }
            return nullptr;
        };
        TreeItem* pItem = nullptr;
        // The tree is polled because its items need not be there when the page opens. pItem is set
        // by the pass that succeeds.
        const bool bReady = pPreview && live_test::WaitFor([&] {
                                pItem = Tree()->FindItemById("DEMO-NVR-01$1$0$2");
                                return pItem != nullptr;
                            });
        ASSERT_TRUE(bReady) << "the shell gives the editor its tree and preview";
        // The grid reports the tree's drop to the tree, which names the item (the drop itself, and
        // its refusal from outside the program, are the tour suite's).
        // A tree rebuilt meanwhile holds the channel in a new item: a drop names the one shown.
        auto* pGrid = pDlg->findChild<QSmartWnd*>("m_bTaskCtrlWnd");
        ASSERT_NE(nullptr, pGrid);
        // The drop is sent again on later passes until the draft holds the channel. The count is
        // read first, so a drop that has been taken is not repeated: with a count of 0 the signal
        // goes out, and once the count is 1 the wait ends without another.
        EXPECT_TRUE(live_test::WaitFor([&] {
            if (pDlg->Draft().ChannelCount(1) == 0) {
                pItem = Tree()->FindItemById("DEMO-NVR-01$1$0$2");
                if (pItem)
                    emit pGrid->sgnAcceptDropEvent(Tree(), pItem);
            }
            return pDlg->Draft().ChannelCount(1) == 1;
        }));
        ASSERT_NE(nullptr, pItem);
        // OnTaskMenuOpenVideo() takes no item, so the menu is first opened on the channel, then
        // hidden, and the entry's handler called directly.
        pDlg->OnPopRCTreeMenu(pItem, Tree());
        pDlg->findChild<QMenu*>("TaskTreeMenu")->hide();
        pDlg->OnTaskMenuOpenVideo();
        // More than 5 frames shows a running stream and not one still picture. Connecting to it
        // may be slow, hence a longer limit than the helper's default.
        EXPECT_TRUE(live_test::WaitFor([&] { return pPreview->CellSurface(0)->FrameCount() > 5; }, 60000))
            << "the preview plays";
        pDlg->SetTaskName("Meeting");
        skin_test::Save(pTours->grab().toImage(), "tour-shell-editor-preview");
        // The tree may have been built again while the preview started: its items then are new.
        pItem = Tree()->FindItemById("DEMO-NVR-01$1$0$2");
        ASSERT_NE(nullptr, pItem);
        // The kept preview setting reaches the editor's menu, and a change of it too.
        EXPECT_EQ(0, pTours->ApplyLocalSetting(1));
        // The menu is opened again after each change of the setting, so the entry's state is read
        // from a popup made after the change.
        pDlg->OnPopRCTreeMenu(pItem, Tree());
        EXPECT_FALSE(menuEntry("open video by sub stream")->isEnabled());
        pDlg->findChild<QMenu*>("TaskTreeMenu")->hide();
        // Called by name through the meta-object; invokeMethod() returns false if no such
        // invokable method exists, so that is checked as well.
        EXPECT_TRUE(QMetaObject::invokeMethod(pTours, "SetMultiCast", Q_ARG(bool, false)));
        pDlg->OnPopRCTreeMenu(pItem, Tree());
        EXPECT_TRUE(menuEntry("open video by sub stream")->isEnabled());
        pDlg->findChild<QMenu*>("TaskTreeMenu")->hide();
        // The connection lost: the buttons are off, the tree and the preview empty; back, both return.
        pTours->Disable();
        // The checks after Disable() do not wait: buttons, tree and preview must have changed when
        // the call returns. After Enable() just the tree gets time to fill again.
        EXPECT_FALSE(pDlg->findChild<QPushButton*>("m_btnOK")->isEnabled());
        EXPECT_EQ(nullptr, Tree()->FindItemById("DEMO-NVR-01$1$0$2"));
        EXPECT_TRUE(previewed().isEmpty());
        pTours->Enable();
        EXPECT_TRUE(pDlg->findChild<QPushButton*>("m_btnOK")->isEnabled());
        EXPECT_TRUE(live_test::WaitFor([&] { return Tree()->FindItemById("DEMO-NVR-01$1$0$2") != nullptr; }))
            << "the tree comes back";
        // This holds once the cell has left OpenVideo_None with the old channel; frames are not
        // counted a second time.
        EXPECT_EQ(QStringLiteral("DEMO-NVR-01$1$0$2"), previewed()) << "the preview plays again";
        // Saved, the module turns back to the lists.
        pDlg->findChild<QPushButton*>("m_btnOK")->click();
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(pServices->Questions().isEmpty());
        EXPECT_EQ("save success!", pServices->Questions().back().strText);
        EXPECT_FALSE(pDlg->isVisible());
        EXPECT_TRUE(pTours->TaskView()->isVisible());
        int nId = -1;
        // The saved task may reach the list later, so its id is polled; a value above 0 counts as
        // found.
        ASSERT_TRUE(live_test::WaitFor([&] {
            nId = pTours->TaskView()->TaskIdOf("Meeting");
            return nId > 0;
        })) << "saved from the editor";
        TaskInfo task;
        // Read back through the component and not from the editor's draft, so the check covers
        // what was really stored.
        ASSERT_EQ(0, pTours->Component()->LoadTaskToInfoListEx(nId, &task));
        ASSERT_FALSE(task.windows.empty());
        ASSERT_EQ(1u, task.windows.front().channels.size());
        EXPECT_EQ("DEMO-NVR-01$1$0$2", task.windows.front().channels.front().id);
        // The module uses the app's components, so it goes before ExitInstance() ends them.
        pModule.reset();
        app.ExitInstance();
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}
