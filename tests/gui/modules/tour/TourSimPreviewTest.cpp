// Tours kept on the platform, continued: the editor's presets of the domes, the channels dragged
// from the tree onto the table and the grid, and the preview of the channel chosen in the table.
#include "TourSimSupport.h"

namespace {

using namespace GXM;
using namespace GXM::tour_sim;

// Uses two log-ins: the first stores two tasks that hold the same dome, the second starts afresh
// and must ask for that dome's presets once, not once for each task.
TEST(TourOnThePlatform, TheListsAskForEachChannelsPresetsOnceAndTheEditorOffersTheDomes)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    {
        // The simulator answers its clients while the case runs, so its data is touched only under
        // its mutex.
        std::lock_guard<std::mutex> guard(sim.Groups().mutex);
        sim.Groups().presets["DEMO-PTZ-01$0"] = {"3:Gate", "5:Door"};
    }
    {
        Client client(sim.Port());
        // Both tasks get the dome, so asking task by task would show up as two requests. Each also
        // gets a channel of another device.
        for (const char* pszName : {"Dome one", "Dome two"}) {
            QTaskSetDlg dlg(client.m_task);
            AttachPageServices(&dlg, guitest::TestPageServices::Make());
            dlg.SetDeviceInfo(client.m_init->OwnDeviceInfo());
            dlg.LoadTask(-1);
            dlg.SetTaskName(pszName);
            dlg.AddChannel(0, "DEMO-PTZ-01$1$0$0", 20);
            dlg.AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
            ASSERT_EQ(TaskSave::Saved, dlg.Save());
        }
        // The client must not leave before the platform has the store. Dome two is saved last, so
        // a file that names it is the one written after both saves.
        ASSERT_TRUE(live_test::WaitFor([&] {
            std::lock_guard<std::mutex> guard(sim.Groups().mutex);
            for (const auto& f : sim.Groups().ownerFiles)
                if (f.first.second == "task.xml" && f.second.find("Dome two") != std::string::npos)
                    return true;
            return false;
        })) << "the platform keeps both tasks";
    }
    // Counts the preset requests for the dome. The field is tested first, because at() throws for
    // a request that lacks it.
    const auto asked = [&] {
        int n = 0;
        for (const platformsim::Received& r : sim.Requests())
            if (r.operation == CFLCUQueryPointRequest::kOperation && r.fields.count("devid") &&
                r.fields.at("devid") == "DEMO-PTZ-01")
                ++n;
        return n;
    };
    // The first client may have asked already, so the second is measured against this count and
    // not against zero.
    const int nBefore = asked();
    {
        // A new log-in: the lists ask for the dome's presets once, though two tasks hold it.
        Client client(sim.Port());
        QTaskCtrl* pView = client.m_manager->TaskView();
        // The second client has no tasks of its own making; finding Dome two shows that the store
        // came from the platform.
        ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskIdOf("Dome two") > 0; }));
        ASSERT_TRUE(live_test::WaitFor([&] { return asked() > nBefore; }));
        // The lists ask in one pass; a question of the presets of a camera no task holds, sent after it
        // on the same connection, arrives after all of them.
        const auto barriers = [&] {
            int n = 0;
            for (const platformsim::Received& r : sim.Requests())
                n += r.operation == CFLCUQueryPointRequest::kOperation && r.fields.count("devid") &&
                             r.fields.at("devid") == "DEMO-IPC-01"
                         ? 1
                         : 0;
            return n;
        };
        // The count is taken before the question is sent, so the wait ends on this question and
        // not on an earlier one.
        const int nBarriers = barriers();
        ASSERT_GT(client.m_pPtz->QueryAllPrePoint("DEMO-IPC-01$1$0$0"), 0);
        ASSERT_TRUE(live_test::WaitFor([&] { return barriers() > nBarriers; }));
        // Checked only after the later question has arrived. Checking as soon as one request was
        // seen would miss a second one still on its way.
        EXPECT_EQ(nBefore + 1, asked());
        // The server has the question; its answer reaches the PTZ component on its own time.
        ASSERT_TRUE(live_test::WaitFor([&] {
            std::vector<PtzPrePoint> presets;
            return client.m_pPtz->GetPrePointList("DEMO-PTZ-01$1$0$0", presets) == 0 && !presets.empty();
        })) << "the dome's presets came";

        // The module's editor has the PTZ component: the dome's presets are offered, a stored one shown.
        QTaskSetDlg* pEditor = client.m_manager->TaskEditor();
        client.m_manager->ShowTaskCtrlSetDlg(pView->TaskIdOf("Dome two"));
        // Preset 5 is among the dome's two and preset 4 is not, so one row shows its number and
        // the other null.
        pEditor->AddChannel(0, "DEMO-PTZ-01$1$0$0", 20, 1, 5);
        pEditor->AddChannel(0, "DEMO-PTZ-01$1$0$0", 20, 1, 4);
        // The stored task has two rows and two were just added, four in all, so the first new row
        // is at index 2.
        const int nRow = RowCount(*pEditor) - 2;
        EXPECT_EQ("ball camera", CellText(*pEditor, nRow, TaskTableModel::ColNode));
        EXPECT_EQ("5", CellText(*pEditor, nRow, TaskTableModel::ColPreset));
        EXPECT_EQ("null", CellText(*pEditor, nRow + 1, TaskTableModel::ColPreset))
            << "a preset the dome lost";
        // A click on the lost preset's row, then on another: that row is written back with no preset.
        QTableView* pTable = TableOf(*pEditor);
        pEditor->OnTableItemChanged(pTable->model()->index(nRow + 1, TaskTableModel::ColName));
        // Choosing the row changes nothing yet: the draft still holds 4 although the cell shows
        // null. The draft counts windows from 1, so window index 0 is Channels(1).
        EXPECT_EQ(4, pEditor->Draft().Channels(1).back().presetPos);
        pEditor->OnTableItemChanged(pTable->model()->index(nRow, TaskTableModel::ColName));
        // Leaving the row writes its shown values into the draft, so the null becomes 0 and the
        // draft counts as changed.
        EXPECT_EQ(0, pEditor->Draft().Channels(1).back().presetPos);
        EXPECT_TRUE(pEditor->Draft().IsChanged());
        // Opens the cell's editor. The combo box exists only while the cell is being edited, so it
        // is looked up afterwards.
        pEditor->OnTableItemEdit(pTable->model()->index(nRow, TaskTableModel::ColPreset));
        auto* pBox = qobject_cast<QComboBox*>(EditorIn(*pEditor, nRow, TaskTableModel::ColPreset));
        ASSERT_NE(nullptr, pBox);
        QStringList offered;
        for (int i = 0; i < pBox->count(); ++i)
            offered << pBox->itemText(i);
        // The entry for no preset comes first, then the dome's numbers in order.
        EXPECT_EQ((QStringList{"null", "3", "5"}), offered);
    }
    // Stopped first, so the list of failures is complete when it is read.
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Drags a payload over the table's viewport and drops it at the point, as a
// drag from the tree would.
void DropOnTable(QTableView* pTable, const QByteArray& payload, const QPoint& at)
{
    // Carries the payload under the tree's own format, so the drop is refused for where it lands
    // and not for an unknown kind of data.
    QMimeData mime;
    mime.setData(TreeDragPayload::kMimeFormat, payload);
    // From inside a drag the table's window began, as the tree beside it does.
    EXPECT_TRUE(guitest::DropInApp(pTable->window(), pTable->viewport(), at, mime, Qt::CopyAction));
}

// One long editor session in which each step builds on the last: Reception is bound to window 1
// and Corridor to window 3, and later steps count on those rows and on the stream left playing.
// The end compares the stored task with what the edits should have left.
TEST(TourOnThePlatform, AChannelDraggedFromTheTreeIsBoundSavedAndPreviewed)
{
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start());
    platformsim::PlatformSim sim;
    // The bars server is started first because its port goes into the address the simulator hands
    // out for video.
    sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(bars.Port()) + "/live");
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    {
        Client client(sim.Port());
        IDeviceInfoComponent* pInfo = client.m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, pInfo);
        GXM::Render render;
        ASSERT_TRUE(render.Init());
        // The renderer and the stream component live outside the dialog's block, so they outlast
        // the preview that draws with them.
        GXM::CRealStreamOperation stream;
        ASSERT_EQ(0, stream.Init(client.m_entity.get()));
        {
            QTaskSetDlg dlg(client.m_task);
            auto pServices = guitest::TestPageServices::Make();
            AttachPageServices(&dlg, pServices);
            dlg.SetDeviceInfo(pInfo);
            // Starts watching before InitTree, so the first build of the tree cannot be missed.
            guitest::OrganisationBuilds builds(TreeOf(dlg)->TreeCtrl());
            ASSERT_EQ(0, dlg.InitTree(client.m_entity.get()));
            // The components alone are not enough: the maker has to be set first. Once a preview
            // exists, another call is refused.
            EXPECT_EQ(-1, dlg.SetVideoComponents(&stream, &render)) << "no preview without its maker";
            dlg.SetPreviewMaker(&QRealMonitorWnd::CreatePreview);
            ASSERT_EQ(0, dlg.SetVideoComponents(&stream, &render));
            EXPECT_EQ(-1, dlg.SetVideoComponents(&stream, &render)) << "one preview";
            dlg.LoadTask(-1);
            dlg.SetTaskName("Dragged");
            dlg.SetWindowCount(4);
            ASSERT_TRUE(live_test::Show(dlg, 1000, 646));
            // The tree shows what the device information holds, then its own organisation answer.
            ASSERT_TRUE(builds.WaitForFirst());
            QDeviceTreeWnd* pTree = TreeOf(dlg);
            TreeItem* pReception = nullptr;
            TreeItem* pCorridor = nullptr;
            // Both items are looked up again on each try, so the pointers kept are from the tree
            // as it stands when the wait ends.
            ASSERT_TRUE(live_test::WaitFor([&] {
                pReception = pTree->FindItemById("DEMO-NVR-01$1$0$0");
                pCorridor = pTree->FindItemById("DEMO-NVR-01$1$0$1");
                return pReception && pCorridor;
            })) << "the organisation reaches the editor's tree";
            QTableView* pTable = TableOf(dlg);
            const QPoint below(20, pTable->viewport()->height() - 5);
            // The payload holds the addresses of the tree and the item, so it means something only
            // within this process.
            const auto payload = [&](TreeItem* pItem) {
                return TreeDragPayload::Build(quintptr(pTree), quintptr(pItem));
            };

            // The table takes no drops, the tree's own neither: channels come by the tree or the grid.
            DropOnTable(pTable, payload(pReception), below);
            EXPECT_TRUE(TaskIds(dlg).empty());
            // Onto the grid: its chosen cell, whose caption counts it; items the tree does not own bind
            // nothing.
            QSmartWnd* pGrid = GridOf(dlg);
            // The grid's focused cell decides which window a dropped channel goes to; cell 0 is
            // window 1.
            pGrid->SetFocusWnd(0);
            emit pGrid->sgnAcceptDropEvent(&dlg, pReception);
            // The first event names a sender that is not the tree, this one an object that is no
            // item of it. Both must be turned away before anything is bound.
            emit pGrid->sgnAcceptDropEvent(pTree, &sim);
            EXPECT_TRUE(TaskIds(dlg).empty()) << "another tree's, or an item the tree lacks";
            emit pGrid->sgnAcceptDropEvent(pTree, pReception);
            ASSERT_EQ(1, RowCount(dlg));
            EXPECT_EQ("1", CellText(dlg, 0, TaskTableModel::ColWindow));
            EXPECT_EQ("Reception", CellText(dlg, 0, TaskTableModel::ColName));
            // A drop gives no stay of its own, so the row starts with 10.
            EXPECT_EQ("10", CellText(dlg, 0, TaskTableModel::ColStay));
            pGrid->SetFocusWnd(2);
            emit pGrid->sgnAcceptDropEvent(pTree, pCorridor);
            // Binding to cell 2 also switches the table to window 3, and the table lists one
            // window's rows at a time.
            EXPECT_EQ(3, ShownWindow(dlg));
            ASSERT_EQ(1, RowCount(dlg)) << "window 1's row is not listed with window 3";
            EXPECT_EQ("3", CellText(dlg, 0, TaskTableModel::ColWindow));
            EXPECT_EQ("Corridor", CellText(dlg, 0, TaskTableModel::ColName));
            // The caption counts the channels bound to the cell: one for window 3, none for window
            // 2.
            EXPECT_EQ("1 video binded", pGrid->GetWndTitle(2));
            EXPECT_EQ("No video binded", pGrid->GetWndTitle(1));
            dlg.OnTabBtnClicked(1);

            // The tree's menu previews the channel; it plays on the main stream.
            dlg.OnPopRCTreeMenu(pReception, pTree);
            EXPECT_TRUE(MenuEntry(dlg, "Open Video")->isEnabled());
            EXPECT_FALSE(MenuEntry(dlg, "Close Video")->isEnabled());
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuOpenVideo();
            QRealMonitorWnd* pPreview = PreviewGrid(dlg);
            // The object name is checked because styles and lookups by name depend on it.
            ASSERT_EQ(QStringLiteral("m_pRealMonitorWnd"), pPreview->objectName());
            EXPECT_EQ(1, pPreview->WndInfoCount()) << "one cell";
            EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, PreviewChannels(dlg));
            EXPECT_EQ(1, PreviewStream(dlg));
            EXPECT_EQ(0, PreviewCell(dlg).byStreamFlag) << "opened without the option";
            // More than five frames show that the video is running and not merely opened. The wait
            // allows up to a minute.
            ASSERT_TRUE(live_test::WaitFor([&] { return PreviewFrames(dlg) > 5; }, 60000))
                << "the preview plays";
            const QImage shot = skin_test::Save(dlg.grab().toImage(), "tour-editor-drop-preview");
            QWidget* pSurface = pPreview->GetWndHwnd(0);
            // The picture is of the whole dialog, so the preview's place is translated into the
            // dialog's coordinates.
            const QRect cell(pSurface->mapTo(&dlg, QPoint(0, 0)), pSurface->size());
            // Counts the pixels that are not close to black: of a cell of 200 by 100, that is
            // 20000, more than 10000 must differ.
            EXPECT_GT(cell.width() * cell.height() - skin_test::CountNear(shot, cell, QColor(0, 0, 0), 16),
                      cell.width() * cell.height() / 2)
                << "a picture fills the preview";
            dlg.OnPopRCTreeMenu(pReception, pTree);
            EXPECT_FALSE(MenuEntry(dlg, "Open Video")->isEnabled()) << "it plays already";
            EXPECT_TRUE(MenuEntry(dlg, "Close Video")->isEnabled());
            TreeMenuOf(dlg)->hide();

            // The main stream again keeps the playing video; the sub stream reopens it.
            const int nSession = PreviewCell(dlg).nSession;
            dlg.OnTaskMenuOpenVideo();
            EXPECT_EQ(nSession, PreviewCell(dlg).nSession) << "not reopened";
            dlg.OnTaskMenuOpenVideoBySub();
            EXPECT_EQ(2, PreviewStream(dlg));
            EXPECT_NE(nSession, PreviewCell(dlg).nSession);
            ASSERT_TRUE(live_test::WaitFor([&] { return PreviewPlays(dlg); }, 60000));

            // A camera whose unit has one stream says so and leaves the preview as it was.
            TreeItem* pEntrance = pTree->FindItemById("DEMO-IPC-03$1$0$0");
            ASSERT_NE(nullptr, pEntrance);
            dlg.OnPopRCTreeMenu(pEntrance, pTree);
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuOpenVideoBySub();
            // A fatal check, because the next line reads the last question and there must be one.
            ASSERT_FALSE(pServices->Questions().isEmpty());
            EXPECT_EQ("This device has no AssisStream!", pServices->Questions().back().strText);
            EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, PreviewChannels(dlg));
            // The refusal must come before the playing video is touched, so the earlier channel is
            // still there on its sub stream.
            EXPECT_EQ(2, PreviewStream(dlg));

            // The device going offline closes the preview; back online it plays again on its stream.
            const auto status = [&](int nWanted) {
                // Waits until the device information holds the new status. The call to the dialog
                // that follows is the same for going offline and coming back, so the dialog can
                // tell them apart only by looking the status up.
                return live_test::WaitFor([&] {
                    GXM::DeviceInfo device;
                    return pInfo->GetDeviceInfo("DEMO-NVR-01", device) == 0 && device.m_nStatus == nWanted;
                });
            };
            sim.PushDeviceStatus("DEMO-NVR-01", 0);
            ASSERT_TRUE(status(0));
            EXPECT_EQ(0, dlg.OnStatusChange("DEMO-NVR-01", 1));
            EXPECT_TRUE(PreviewChannels(dlg).isEmpty());
            EXPECT_EQ("Device is offline", pPreview->CellTitle(0)) << "said in the cell";
            EXPECT_EQ(0, dlg.OnStatusChange("DEMO-NVR-02", 1)) << "another device";
            // The second argument tells what the id stands for. Only 1 concerns a device, so 2
            // must change nothing even with the right id.
            EXPECT_EQ(0, dlg.OnStatusChange("DEMO-NVR-01", 2)) << "not a device";
            EXPECT_TRUE(PreviewChannels(dlg).isEmpty());
            sim.PushDeviceStatus("DEMO-NVR-01", 1);
            ASSERT_TRUE(status(1));
            EXPECT_EQ(0, dlg.OnStatusChange("DEMO-NVR-01", 1));
            EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, PreviewChannels(dlg));
            // The preview comes back on stream 2, the one it had, which shows that channel and
            // stream are remembered while the cell is empty.
            EXPECT_EQ(2, PreviewStream(dlg));
            ASSERT_TRUE(live_test::WaitFor([&] { return PreviewPlays(dlg); }, 60000)) << "plays again";

            // Notices of a device that still has the stream, or of another device, leave it playing.
            const struct {
                // The device named in the notice, the kind of notice and the result expected from
                // the dialog.
                const char* device;
                int kind;
                int result;
            } keep[] = {{"DEMO-NVR-01", 2, 0},
                        {"DEMO-NVR-0", 1, -1},
                        {"DEMO-IPC-03", 1, -1},
                        {"DEMO-IPC-03", 2, -1},
                        {"DEMO-NVR-01", 0, -1}};
            // Taken once for the whole table: none of the notices may open the video again. The id
            // DEMO-NVR-0 is only the beginning of the playing device's id and must not be taken
            // for it.
            const int nPlaying = PreviewCell(dlg).nSession;
            for (const auto& c : keep) {
                EXPECT_EQ(c.result, dlg.OnDeviceChange(c.device, c.kind)) << c.device << c.kind;
                EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, PreviewChannels(dlg)) << c.device << c.kind;
                EXPECT_EQ(nPlaying, PreviewCell(dlg).nSession) << c.device << c.kind;
            }
            // The notices must not touch the bindings either: Reception and Corridor are both
            // still there.
            EXPECT_EQ(2u, TaskIds(dlg).size());

            // The option greys out the other streams; closing stops the preview.
            dlg.SetPreviewOption(true);
            dlg.OnPopRCTreeMenu(pReception, pTree);
            // The menu is built from the option as it stands, so it is opened again after each
            // change of the option.
            EXPECT_FALSE(MenuEntry(dlg, "open video by sub stream")->isEnabled());
            EXPECT_FALSE(MenuEntry(dlg, "open video by three stream")->isEnabled());
            TreeMenuOf(dlg)->hide();
            EXPECT_EQ(0, dlg.SetPreviewOption(false));
            dlg.OnPopRCTreeMenu(pReception, pTree);
            EXPECT_TRUE(MenuEntry(dlg, "open video by sub stream")->isEnabled());
            EXPECT_TRUE(MenuEntry(dlg, "open video by three stream")->isEnabled());
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuCloseVideo();
            EXPECT_TRUE(PreviewChannels(dlg).isEmpty());
            // Closing empties the cell but keeps its window, which the next opening draws into.
            EXPECT_NE(nullptr, pPreview->GetWndHwnd(0));

            // The cell's bar holds one button, which closes the video.
            dlg.OnTaskMenuOpenVideo();
            EXPECT_EQ(0, PreviewCell(dlg).byStreamFlag);
            ASSERT_TRUE(live_test::WaitFor([&] { return PreviewPlays(dlg); }, 60000));
            auto* pBar = qobject_cast<QRealMonitorWndBtnMgr*>(pPreview->BtnMgr());
            ASSERT_NE(nullptr, pBar);
            auto* pClose = qobject_cast<QAbstractButton*>(pBar->Btn(QRealMonitorWndBtnMgr::BtnClose));
            ASSERT_NE(nullptr, pClose);
            // The pointer enters the cell: its bar shows over it.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(pPreview->SmartWnd()->Cell(0), &enter);
            ASSERT_TRUE(live_test::WaitFor([&] {
                // Calls the timer's handler directly on each try and so does not depend on when
                // the timer itself would fire.
                pPreview->OnShowTimerOut();
                return pBar->isVisible();
            })) << "the cell's bar";
            // isHidden() reports a button's own state, whether or not the bar around it is
            // showing.
            for (int n = QRealMonitorWndBtnMgr::BtnClose + 1; n < QRealMonitorWndBtnMgr::BtnCount; ++n)
                EXPECT_TRUE(pBar->Btn(n)->isHidden()) << "button " << n;
            EXPECT_FALSE(pClose->isHidden());
            pClose->click();
            EXPECT_TRUE(PreviewChannels(dlg).isEmpty()) << "closed from its bar";
            dlg.OnPopRCTreeMenu(pReception, pTree);
            EXPECT_TRUE(MenuEntry(dlg, "Open Video")->isEnabled());
            EXPECT_FALSE(MenuEntry(dlg, "Close Video")->isEnabled());
            TreeMenuOf(dlg)->hide();

            // A selected row carries its buttons: its video opens on the main stream, and a click in
            // the playing preview, or on a row, shows the channel in the tree.
            dlg.OnTabBtnClicked(3);
            // Window 3 now has two rows, Corridor and this one, so a selected row can be told from
            // one that is not.
            dlg.AddChannel(2, "DEMO-NVR-01$1$0$3", 20);
            pTable->selectRow(0);
            ASSERT_NE(nullptr, RowButton(dlg, 0, "openVideoBtn"));
            EXPECT_EQ(nullptr, RowButton(dlg, 1, "openVideoBtn")) << "only the selected row";
            for (const char* pszName : {"upBtn", "downBtn", "deleteBtn"})
                EXPECT_NE(nullptr, RowButton(dlg, 0, pszName)) << pszName;
            EXPECT_EQ("OpenVideo", RowButton(dlg, 0, "openVideoBtn")->toolTip());
            // Puts the tree on another item first. The click into the empty preview must leave it
            // there, and the later click must move it to Corridor.
            pTree->SetCurrentItem(pReception);
            QTest::mouseClick(pSurface, Qt::LeftButton);
            EXPECT_EQ(pReception, pTree->GetCurrentItem()) << "an empty cell locates nothing";
            QTest::mouseClick(RowButton(dlg, 0, "openVideoBtn"), Qt::LeftButton);
            // Row 0 of window 3 is Corridor. The row's button opens the main stream, whatever
            // stream played before.
            EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$1"}, PreviewChannels(dlg));
            EXPECT_EQ(1, PreviewStream(dlg));
            QTest::mouseClick(pSurface, Qt::LeftButton);
            EXPECT_EQ(pCorridor, pTree->GetCurrentItem());
            // Back to window 1, whose only row is Reception. The tree stands on Corridor, so the
            // click on the row has a visible effect.
            dlg.OnTabBtnClicked(1);
            QTest::mouseClick(
                pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                pTable->visualRect(pTable->model()->index(0, TaskTableModel::ColName)).center());
            EXPECT_EQ(pReception, pTree->GetCurrentItem());
            dlg.OnTaskMenuCloseVideo();

            // Up and down move a row among its own window's rows; delete takes it out.
            dlg.AddChannel(0, "DEMO-NVR-01$1$0$2", 20);
            pTable->selectRow(1);
            QTest::mouseClick(RowButton(dlg, 1, "upBtn"), Qt::LeftButton);
            // The move is waited for because the table need not be rearranged by the time the
            // click returns.
            ASSERT_TRUE(live_test::WaitFor([&] { return IdIn(dlg, 1, 0) == "DEMO-NVR-01$1$0$2"; }));
            EXPECT_EQ("DEMO-NVR-01$1$0$0", IdIn(dlg, 1, 1));
            // Moving within window 1 must leave the two rows of window 3 alone.
            EXPECT_EQ(2, dlg.Draft().ChannelCount(3)) << "window 3 stays";
            ASSERT_NE(nullptr, RowButton(dlg, 0, "deleteBtn")) << "the buttons follow the moved row";
            QTest::mouseClick(RowButton(dlg, 0, "deleteBtn"), Qt::LeftButton);
            ASSERT_TRUE(live_test::WaitFor([&] { return dlg.Draft().ChannelCount(1) == 1; }));
            EXPECT_EQ("DEMO-NVR-01$1$0$0", IdIn(dlg, 1, 0));
            skin_test::Save(dlg.grab().toImage(), "tour-editor-row-buttons");

            // Opened without the option, a renamed channel goes on playing as it is (the option's
            // case is the multicast one's).
            dlg.OnPopRCTreeMenu(pReception, pTree);
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuOpenVideoBySub();
            ASSERT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, PreviewChannels(dlg));
            // The sub stream is chosen so that a fresh opening would show: it would go back to the
            // main stream, 1.
            ASSERT_EQ(2, PreviewStream(dlg));
            // The result counts the clients that were told, so at least this one must have been.
            ASSERT_GE(sim.PushChannelRenamed("DEMO-NVR-01$1$0$0", "Front desk"), 1);
            ASSERT_TRUE(live_test::WaitFor([&] {
                GXM::ChannelInfo record;
                // The record has to carry the new name before the dialog is told of the change,
                // otherwise the dialog would compare the old name with itself.
                return pInfo->GetChannelBaseInfo("DEMO-NVR-01$1$0$0", record) == 0 &&
                       record.m_strName == "Front desk";
            }));
            EXPECT_EQ(0, dlg.OnDeviceChange("DEMO-NVR-01", 2));
            EXPECT_EQ(2, PreviewStream(dlg)) << "not flagged";
            dlg.OnTaskMenuCloseVideo();

            ASSERT_EQ(TaskSave::Saved, dlg.Save());
        }
        // Done only after the block above has destroyed the dialog, whose preview uses both
        // components.
        stream.DetachComponent();
        render.UnInit();
        int nId = -1;
        ASSERT_TRUE(live_test::WaitFor([&] {
            // The task was saved by a dialog of the case's own, so the manager's view learns of it
            // later.
            nId = client.m_manager->TaskView()->TaskIdOf("Dragged");
            return nId > 0;
        }));
        TaskInfo task;
        ASSERT_EQ(0, client.m_task->LoadTaskToInfoListEx(nId, &task));
        std::map<int, std::vector<std::string>> bound;
        for (const TaskWndChannels& w : task.windows) {
            // The bare subscript makes an entry for a window without channels; without it the
            // empty windows would be missing from the comparison.
            bound[w.index];
            for (const TaskChannel& c : w.channels)
                bound[w.index].push_back(c.id);
        }
        // Every window keeps its place, the empty ones too.
        const std::map<int, std::vector<std::string>> expected{
            {0, {"DEMO-NVR-01$1$0$0"}}, {1, {}}, {2, {"DEMO-NVR-01$1$0$1", "DEMO-NVR-01$1$0$3"}}, {3, {}}};
        // Window 0 has lost channel 2, which was deleted from its row. Window 2 has Corridor and
        // the channel added by hand, and windows 1 and 3 are there but empty.
        EXPECT_EQ(expected, bound);
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Two cameras whose units count their streams oddly: 0 (not read) and 4.
const char kStreamCountOrg[] =
    R"(<Organization><Department coding="001" name="Site"><Device id="DEV0"/><Device id="DEV4"/></Department>
<Devices>
  <Device id="DEV0" name="Unread" status="1" type="1"><UnitNodes type="1" index="0" streamType="0">
    <Channel id="DEV0$1$0$0" name="Yard" channelType="1" rights="1111"/>
  </UnitNodes></Device>
  <Device id="DEV4" name="Four" status="1" type="1"><UnitNodes type="1" index="0" streamType="4">
    <Channel id="DEV4$1$0$0" name="Dock" channelType="1" rights="1111"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// Covers a count below what is asked and one above it: stream 2 of a unit counting 0 is refused,
// stream 3 of a unit counting 4 is opened.
TEST(TourOnThePlatform, ThePreviewOpensAStreamOnlyWhereTheUnitCountsThatMany)
{
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start());
    platformsim::PlatformSim sim;
    sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(bars.Port()) + "/live");
    ASSERT_EQ(0, sim.Start());
    // Takes the organisation from the text above instead of the demo file, whose units do not
    // matter here.
    ASSERT_TRUE(sim.SetOrganisation(kStreamCountOrg));
    {
        Client client(sim.Port());
        IDeviceInfoComponent* pInfo = client.m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, pInfo);
        GXM::Render render;
        ASSERT_TRUE(render.Init());
        GXM::CRealStreamOperation stream;
        ASSERT_EQ(0, stream.Init(client.m_entity.get()));
        {
            QTaskSetDlg dlg(client.m_task);
            auto pServices = guitest::TestPageServices::Make();
            AttachPageServices(&dlg, pServices);
            dlg.SetDeviceInfo(pInfo);
            guitest::OrganisationBuilds builds(TreeOf(dlg)->TreeCtrl());
            ASSERT_EQ(0, dlg.InitTree(client.m_entity.get()));
            dlg.SetPreviewMaker(&QRealMonitorWnd::CreatePreview);
            ASSERT_EQ(0, dlg.SetVideoComponents(&stream, &render));
            dlg.LoadTask(-1);
            ASSERT_TRUE(live_test::Show(dlg, 1000, 646));
            ASSERT_TRUE(builds.WaitForFirst());
            QDeviceTreeWnd* pTree = TreeOf(dlg);
            TreeItem* pYard = nullptr;
            TreeItem* pDock = nullptr;
            ASSERT_TRUE(live_test::WaitFor([&] {
                pYard = pTree->FindItemById("DEV0$1$0$0");
                pDock = pTree->FindItemById("DEV4$1$0$0");
                // Both items are needed before either menu is opened, so the wait ends only with
                // the two of them found.
                return pYard && pDock;
            }));
            // A unit whose count reads 0 has no sub stream to show.
            dlg.OnPopRCTreeMenu(pYard, pTree);
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuOpenVideoBySub();
            // The refusal must be told and nothing opened. The question is checked for first
            // because the next line reads the last one.
            ASSERT_FALSE(pServices->Questions().isEmpty());
            EXPECT_EQ("This device has no AssisStream!", pServices->Questions().back().strText);
            EXPECT_TRUE(PreviewChannels(dlg).isEmpty());
            // A unit of four streams has a third one, and keeps it when its device changes.
            const int nAsked = pServices->Questions().size();
            dlg.OnPopRCTreeMenu(pDock, pTree);
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuOpenVideoByThree();
            EXPECT_EQ(nAsked, pServices->Questions().size()) << pServices->AskedTexts().toStdString();
            EXPECT_EQ(QStringList{"DEV4$1$0$0"}, PreviewChannels(dlg));
            // The stream that plays is the third, not a fallback to the first or the second.
            EXPECT_EQ(3, PreviewStream(dlg));
            const int nSession = PreviewCell(dlg).nSession;
            // The notice makes the dialog weigh again whether the unit still has the stream. With
            // 3 within a count of 4, the session must stay the same.
            EXPECT_EQ(0, dlg.OnDeviceChange("DEV4", 2));
            EXPECT_EQ(nSession, PreviewCell(dlg).nSession) << "not opened again";
            EXPECT_EQ(3, PreviewStream(dlg));
        }
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// One camera that sends only to its group, 239.1.1.1:5000, as its record says.
const char kGroupOrg[] =
    R"(<Organization><Department coding="001" name="Site"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="Gate encoder" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
    <Channel id="DEV1$1$0$0" name="Gate" channelType="1" rights="1" multicastIp="239.1.1.1" multicastPort="5000"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// Plays the channel from a multicast group, then renames it. Only a real change of the channel's
// record may open the video again.
TEST(TourOnThePlatform, UnderTheOptionThePreviewPlaysTheCamerasGroupAndOpensItAgainWhenRenamed)
{
    // Outside a private network the case only runs itself again in one.
    if (!live_test::InPrivateNetwork()) {
        // The outer run starts the case again inside a private network and returns; the steps
        // below belong to that inner run.
        live_test::RunInPrivateNetwork();
        return;
    }
    live_test::LivePeers::Server camera;
    // The same group and port as in the channel's record above, so what the camera sends is what
    // the preview listens for.
    camera.strGroup = "239.1.1.1:5000";
    std::unique_ptr<live_test::LivePeers> pPeers = live_test::LivePeers::Start(kGroupOrg, {camera});
    ASSERT_NE(nullptr, pPeers) << "the simulator and the camera run";
    {
        Client client(pPeers->Sim().Port());
        IDeviceInfoComponent* pInfo = client.m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, pInfo);
        GXM::Render render;
        ASSERT_TRUE(render.Init());
        GXM::CRealStreamOperation stream;
        ASSERT_EQ(0, stream.Init(client.m_entity.get()));
        {
            QTaskSetDlg dlg(client.m_task);
            dlg.SetDeviceInfo(pInfo);
            guitest::OrganisationBuilds builds(TreeOf(dlg)->TreeCtrl());
            ASSERT_EQ(0, dlg.InitTree(client.m_entity.get()));
            dlg.SetPreviewMaker(&QRealMonitorWnd::CreatePreview);
            ASSERT_EQ(0, dlg.SetVideoComponents(&stream, &render));
            // Set before anything is opened, because the option is taken up when the video opens.
            ASSERT_EQ(0, dlg.SetPreviewOption(true));
            dlg.LoadTask(-1);
            ASSERT_TRUE(live_test::Show(dlg, 1000, 646));
            // The tree shows what the device information holds, then its own organisation answer.
            ASSERT_TRUE(builds.WaitForFirst());
            // Looks the item up afresh each time, since a rename may have the tree make new items.
            // A lambda that returns a value cannot use ASSERT, so callers check for null
            // themselves.
            const auto item = [&] {
                TreeItem* pItem = nullptr;
                EXPECT_TRUE(live_test::WaitFor([&] {
                    pItem = TreeOf(dlg)->FindItemById("DEV1$1$0$0");
                    return pItem != nullptr;
                }));
                return pItem;
            };
            // Asks for a playing cell and for the bars in its picture, so a cell that plays
            // something blank does not pass.
            const auto plays = [&] {
                return live_test::WaitFor(
                    [&] {
                        return PreviewPlays(dlg) &&
                               live_test::ShowsBars(PreviewGrid(dlg)->GetWndHwnd(0)->grab().toImage());
                    },
                    60000);
            };
            TreeItem* pGate = item();
            ASSERT_NE(nullptr, pGate);
            dlg.OnPopRCTreeMenu(pGate, TreeOf(dlg));
            EXPECT_TRUE(MenuEntry(dlg, "Open Video")->isEnabled());
            // The unit counts one stream and the option is on, so neither of the other streams may
            // be offered.
            EXPECT_FALSE(MenuEntry(dlg, "open video by sub stream")->isEnabled());
            EXPECT_FALSE(MenuEntry(dlg, "open video by three stream")->isEnabled());
            TreeMenuOf(dlg)->hide();
            dlg.OnTaskMenuOpenVideo();
            EXPECT_EQ(1, PreviewCell(dlg).byStreamFlag) << "the grid opened it with the option";
            ASSERT_TRUE(plays()) << "the preview plays what the group carries";
            // The camera was asked to play once, so the preview did not open a second session
            // beside the first.
            EXPECT_EQ(1, pPeers->Camera(0).CountOf("PLAY"));
            skin_test::Save(dlg.grab().toImage(), "tour-editor-preview-group");

            // A change that leaves the channel as it was leaves the preview alone; a new name opens it
            // again on the main stream, with the option, from the group again.
            const int nSession = PreviewCell(dlg).nSession;
            EXPECT_EQ(0, dlg.OnDeviceChange("DEV1", 2));
            EXPECT_EQ(nSession, PreviewCell(dlg).nSession);
            ASSERT_GE(pPeers->Sim().PushChannelRenamed("DEV1$1$0$0", "North gate"), 1);
            // The dialog is told only after the new name is in the device information, where it
            // can find the difference.
            ASSERT_TRUE(live_test::WaitFor([&] {
                GXM::ChannelInfo record;
                return pInfo->GetChannelBaseInfo("DEV1$1$0$0", record) == 0 &&
                       record.m_strName == "North gate";
            }));
            EXPECT_EQ(0, dlg.OnDeviceChange("DEV1", 2));
            EXPECT_NE(nSession, PreviewCell(dlg).nSession) << "opened again";
            // The new session is on the main stream and still flagged with the option, so the
            // video comes from the group as before.
            EXPECT_EQ(1, PreviewStream(dlg));
            EXPECT_EQ(1, PreviewCell(dlg).byStreamFlag);
            EXPECT_EQ(QStringLiteral("North gate"), PreviewCell(dlg).strChannelText);
            ASSERT_TRUE(plays()) << "plays again";

            // Closed from the menu, the cell is empty and the menu offers to open it.
            pGate = item();
            ASSERT_NE(nullptr, pGate);
            dlg.OnPopRCTreeMenu(pGate, TreeOf(dlg));
            ASSERT_TRUE(MenuEntry(dlg, "Close Video")->isEnabled());
            EXPECT_FALSE(MenuEntry(dlg, "Open Video")->isEnabled());
            TreeMenuOf(dlg)->hide();
            // Triggers the menu's entry itself, so its connection to the dialog is covered and not
            // only the slot.
            MenuEntry(dlg, "Close Video")->trigger();
            EXPECT_TRUE(PreviewChannels(dlg).isEmpty());
            // An empty channel list alone could hide a cell that is still opening, so its state is
            // checked too.
            EXPECT_EQ(Grid::OpenVideo_None, PreviewCell(dlg).nVideoState);
        }
        stream.DetachComponent();
        render.UnInit();
    }
    // Reported after the client is gone, so failures during its closing are included.
    pPeers->ReportFailures();
}

}  // namespace
