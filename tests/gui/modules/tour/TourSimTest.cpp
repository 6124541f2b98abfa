// Tours kept on the platform: the tour component logged in to the simulator
// through the SDK; a task made in the editor is stored as the user's task
// file, and a second client reading the file lists it.
#include "TourSimSupport.h"

namespace {

using namespace GXM;
using namespace GXM::tour_sim;

// Two log-ins run one after the other against a single simulator. The first client goes out of
// scope before the second is built, so the two share no object but the simulator, and the task
// name has to travel through the stored file.
TEST(TourOnThePlatform, ATaskMadeInTheEditorIsStoredAndListedByTheNextClient)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    // Searches by file name and takes the first match, whichever owner it belongs to. The string
    // is copied out while the lock is still held, so the caller can search it afterwards without
    // the mutex. With no such file the result is empty and a find on it gives npos, which lets the
    // wait below simply go on polling.
    auto storedTaskFile = [&] {
        std::lock_guard<std::mutex> guard(sim.Groups().mutex);
        for (const auto& f : sim.Groups().ownerFiles)
            if (f.first.second == "task.xml")
                return f.second;
        return std::string();
    };
    {
        // The editor is declared after the client and works on its m_task, so it is destroyed
        // first when the block ends. Keep that order when adding objects here.
        Client first(sim.Port());
        QTaskSetDlg dlg(first.m_task);
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(&dlg, pServices);
        // -1 opens the editor on a new task; the id of a listed task would load that one instead,
        // as the reload tests further down do.
        dlg.LoadTask(-1);
        dlg.SetTaskName("Lobby");
        dlg.AddChannel(0, "DEV1$1$0$1", 20);
        ASSERT_EQ(TaskSave::Saved, dlg.Save()) << pServices->AskedTexts().toStdString();
        // No Reload is called in this wait, so the entry has to appear through the view's own
        // updating. An id above 0 means that the name is listed.
        EXPECT_TRUE(
            live_test::WaitFor([&] { return first.m_manager->TaskView()->TaskIdOf("Lobby") > 0; }, 60000))
            << "the list follows the component's notice";
        // The block must not end before the file holds the task, or the second client could log in
        // too early and find nothing to list.
        ASSERT_TRUE(live_test::WaitFor([&] { return storedTaskFile().find("Lobby") != std::string::npos; }))
            << "the platform keeps the task file: " << [&] {
                   // Runs only when the assertion fails, as the streamed operands are not
                   // evaluated otherwise. The polling lambda has released the mutex by then, so it
                   // can be locked again here to list each file with its size.
                   std::string names;
                   std::lock_guard<std::mutex> guard(sim.Groups().mutex);
                   for (const auto& f : sim.Groups().ownerFiles)
                       names += f.first.second + " (" + std::to_string(f.second.size()) + ") ";
                   return names;
               }();
    }
    {
        Client second(sim.Port());
        QTaskCtrl* pView = second.m_manager->TaskView();
        // Unlike the first client's wait, each poll asks the view to read its list again, so
        // success does not depend on a notice arriving after log-in.
        ASSERT_TRUE(live_test::WaitFor([&] {
            pView->Reload();
            return pView->TaskIdOf("Lobby") > 0;
        })) << "read back from the platform at log-in";
    }
    // By now the clients have been destroyed with their block, so the simulator stops with no
    // session of this test left open. Its failures are added one by one without ending the test,
    // so each gets reported. A failed ASSERT in the body returns earlier and skips this part.
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// The organisation and the task file from the demo folder are put into the simulator before any
// client connects. The test then goes through cards, running, projects and the editor in one
// session, so each step starts from the page state the previous one left.
TEST(TourOnThePlatform, TheDemoSitesToursShowAsCardsAndRunOnTheLiveView)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    // Binary mode keeps the bytes as they are on disk, with no line end translation. The extra
    // parentheses around the first iterator below stop the compiler from reading the line as a
    // function declaration. A file that cannot be opened yields an empty text, and the test then
    // fails further down, not here.
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/task.xml", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(sim.SetOwnerFile("admin", "task.xml", text));
    {
        Client client(sim.Port());
        QTaskCtrl* pView = client.m_manager->TaskView();
        ASSERT_TRUE(live_test::WaitFor([&] {
            pView->Reload();
            return pView->TaskIdOf("Night round") > 0;
        })) << "read from the platform at log-in";
        ASSERT_TRUE(live_test::Show(*client.m_manager, 900, 560));
        // These names are checked without another wait: they come from the same file as "Night
        // round", so once that one is listed they must be there too.
        for (const char* pszTask : {"Entrances", "Offices"})
            EXPECT_GT(pView->TaskIdOf(pszTask), 0) << pszTask;
        EXPECT_EQ(4, pView->TaskCard(pView->TaskIdOf("Entrances"))->SplitPicture()->WindowCount());
        QThumbProjCtrl* pDay = pView->ProjCard("Working day");
        ASSERT_NE(nullptr, pDay);
        EXPECT_EQ(0, pDay->GetProjType());
        // The live view registers itself with the component, as the real one does.
        ASSERT_EQ(0, client.m_task->SetListener(&client.m_view));
        // This card pointer is used for both clicks and across the tab change. No Reload is called
        // in between, and adding one would mean fetching the card again by its id.
        QThumbCtrl* pNight = pView->TaskCard(pView->TaskIdOf("Night round"));
        pNight->Switch()->click();
        // The running task is asked for per listener, which is why the view was registered first.
        // The result stays at 0 or below until the tour has really started, some time after the
        // click returns; the page's notice explains a start that was refused.
        ASSERT_TRUE(live_test::WaitFor([&] { return client.m_task->GetRunningTaskId(&client.m_view) > 0; }))
            << pView->Notice().toStdString();
        EXPECT_TRUE(pNight->Switch()->isChecked());
        // The containers lay their cards out once the page has its size.
        QApplication::processEvents();
        skin_test::Save(client.m_manager->grab().toImage(), "tour-demo-cards");
        pView->Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        skin_test::Save(client.m_manager->grab().toImage(), "tour-demo-projects");
        // The same switch that started the tour stops it. Its checked state goes back with a
        // delay, so the wait makes sure the tour is over before the editor is opened.
        pNight->Switch()->click();
        ASSERT_TRUE(live_test::WaitFor([&] { return !pNight->Switch()->isChecked(); }));

        // The car park's task opens on its own layout with its description and its dome.
        pView->Tabs()->setCurrentIndex(0);
        // The id is checked before it is used, because the card found with it is dereferenced at
        // once. An ASSERT ends the test there instead of letting it go on with no card.
        const int nCarPark = pView->TaskIdOf("Car park");
        ASSERT_GT(nCarPark, 0);
        pView->TaskCard(nCarPark)->SettingButton()->click();
        QTaskSetDlg* pEditor = client.m_manager->TaskEditor();
        ASSERT_TRUE(pEditor->isVisible());
        // The editor's widgets are found by their object names here and below, so renaming one in
        // the dialog makes findChild return null and this code dereference it.
        EXPECT_EQ(5, pEditor->Draft().WindowCount());
        EXPECT_EQ("Custom Layout", pEditor->findChild<QComboBox*>("m_cmbWindowNum")->currentText());
        EXPECT_EQ("Gate wide, dome and levels below",
                  pEditor->findChild<QLineEdit*>("m_editDescription")->text());
        // Grid positions count from 0 while window numbers count from 1: title 1 belongs to window
        // 2, and clicking cell 1 makes window 2 the shown one.
        EXPECT_EQ("1 video binded", GridOf(*pEditor)->GetWndTitle(1));
        QTest::mouseClick(GridOf(*pEditor)->Cell(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(2, ShownWindow(*pEditor));
        QApplication::processEvents();
        skin_test::Save(client.m_manager->grab().toImage(), "tour-demo-editor-car-park");
        pEditor->findChild<QPushButton*>("m_btnCancel")->click();
        EXPECT_TRUE(pView->isVisible());
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// One session follows a project from its first refusals to a page that was never opened. The later
// parts lean on what the earlier ones stored: "Rounds" is created, changed behind the editor's
// back, reopened, used as a name already taken, and finally left without tasks.
TEST(TourOnThePlatform, AProjectBySpinTimeKeepsItsCardsOrderAndSpinsInSeconds)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    {
        Client client(sim.Port());
        for (const char* pszName : {"Gate", "Hall"}) {
            // A fresh editor for each task, so nothing of "Gate" can carry over into "Hall". Both
            // get four windows with channels in the first two only, which is why the cards later
            // draw four windows and not two.
            QTaskSetDlg dlg(client.m_task);
            AttachPageServices(&dlg, guitest::TestPageServices::Make());
            dlg.LoadTask(-1);
            dlg.SetTaskName(pszName);
            dlg.SetWindowCount(4);
            dlg.AddChannel(0, "DEV1$1$0$1", 20);
            dlg.AddChannel(1, "DEV1$1$0$2", 20);
            ASSERT_EQ(TaskSave::Saved, dlg.Save());
        }
        QProjRelativeSetDlg dlg(client.m_task);
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(&dlg, pServices);
        ASSERT_EQ(0, dlg.NewProject());
        EXPECT_EQ("10", dlg.findChild<QLineEdit*>("m_lineEditSpinTime")->text());
        // Refused twice for different states: first there is neither name nor task, then a name
        // but still no task. The message is checked for the second, where the missing task is the
        // one thing left to complain about.
        EXPECT_NE(0, dlg.Save()) << "nothing entered";
        dlg.SetProjectName("Rounds");
        EXPECT_NE(0, dlg.Save());
        EXPECT_EQ("this proj has no task,please addin task item first.", dlg.Error());
        // Spins outside 1 to 1440 minutes and unknown tasks add nothing.
        for (int nMinutes : {0, 1441, -3}) {
            // 0 and 1441 lie one step outside the two limits, and 1440 is accepted further down.
            // The list is asserted not to be empty before last() is called, since last() on an
            // empty Qt list is not allowed.
            EXPECT_FALSE(dlg.AddTask("Gate", nMinutes)) << nMinutes;
            ASSERT_FALSE(pServices->Questions().isEmpty());
            EXPECT_EQ("The spin time should between 1 and 1440 min", pServices->Questions().last().strText)
                << "told to the operator";
        }
        EXPECT_FALSE(dlg.AddTask("Nowhere", 5));
        // Four calls were refused by now, three for their minutes and one for an unknown name. A
        // count of 0 shows that none of them left a card behind.
        EXPECT_EQ(0, dlg.CardCount());
        ASSERT_TRUE(dlg.AddTask("Gate", 10));
        ASSERT_TRUE(dlg.AddTask("Hall", 5));
        // The same task may stand in a project more than once. "Gate" now has two cards, with 10
        // and 1440 minutes, and each keeps its own spin.
        ASSERT_TRUE(dlg.AddTask("Gate", 1440));
        ASSERT_EQ(3, dlg.CardCount());
        // Each card draws its task's layout: the standard split of its four windows.
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(4, dlg.Card(n)->Picture()->WindowCount()) << n;
            EXPECT_EQ(2, dlg.Card(n)->Picture()->Rows()) << n;
            EXPECT_EQ(2, dlg.Card(n)->Picture()->Cols()) << n;
        }

        // The second card's spin changes after a double click and Enter; a drop swaps two cards.
        ASSERT_TRUE(live_test::Show(dlg, 640, 560));
        QLineEdit* pSpin = dlg.Card(1)->SpinField();
        QTest::mouseDClick(pSpin, Qt::LeftButton);
        ASSERT_FALSE(pSpin->isReadOnly());
        // The old text is selected so that the typed digit replaces it. Without this the 7 would
        // be added to the 5 already in the field.
        pSpin->selectAll();
        QTest::keyClicks(pSpin, "7");
        QTest::keyClick(pSpin, Qt::Key_Return);
        EXPECT_TRUE(pSpin->isReadOnly());
        EXPECT_EQ(7, dlg.Card(1)->GetSpinTime());
        // Typing and then pressing elsewhere on the card, or on its picture, brings the kept value back
        // without a message or a signal.
        for (QWidget* pElsewhere :
             {static_cast<QWidget*>(dlg.Card(1)), static_cast<QWidget*>(dlg.Card(1)->Picture())}) {
            // The spy and the question count are taken anew in each pass, so both comparisons
            // below cover this one edit. Since the typed 9 is thrown away each time, the second
            // pass starts from 7 again.
            QSignalSpy events(dlg.Card(1), &QProjRelativeSetThumb::sgnThumbEvent);
            const int nAsked = pServices->Questions().size();
            QTest::mouseDClick(pSpin, Qt::LeftButton);
            ASSERT_FALSE(pSpin->isReadOnly());
            pSpin->selectAll();
            QTest::keyClicks(pSpin, "9");
            QTest::mouseClick(pElsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            EXPECT_TRUE(pSpin->isReadOnly());
            EXPECT_EQ("7", pSpin->text());
            EXPECT_EQ(0, events.count());
            EXPECT_EQ(nAsked, pServices->Questions().size());
        }
        EXPECT_TRUE(dlg.Card(1)->DeleteButton()->text().isEmpty());
        // The cards were Gate 10, Hall 7, Gate 1440. Swapping places 1 and 0 gives Hall 7, Gate
        // 10, Gate 1440, and the stored order checked below follows from this.
        ASSERT_TRUE(dlg.Container()->GetThumbWidget()->DropSwap(1, 0));
        EXPECT_EQ("Hall", dlg.Card(0)->TaskName());
        skin_test::Save(dlg.grab().toImage(), "tour-spin-project");
        // Removing a card asks first; its entry goes with it, whatever its place.
        const int nAskedBefore = pServices->Questions().size();
        // The third card is the second "Gate", with 1440 minutes. The removal has to go by the
        // card and not by the task name: the stored list must still hold the other "Gate" with its
        // 10 minutes.
        QTest::mouseClick(dlg.Card(2)->DeleteButton(), Qt::LeftButton);
        ASSERT_EQ(nAskedBefore + 1, pServices->Questions().size());
        EXPECT_EQ("are you sure to the selected rows?", pServices->Questions().last().strText);
        ASSERT_EQ(0, dlg.Save()) << dlg.Error().toStdString();
        // Both tasks must be listed before their ids are compared with the stored ones below, so
        // that the casts to unsigned work on real ids.
        ASSERT_TRUE(live_test::WaitFor([&] {
            return client.m_manager->TaskView()->TaskIdOf("Gate") > 0 &&
                   client.m_manager->TaskView()->TaskIdOf("Hall") > 0;
        }));
        std::list<SchemeProjectTask> stored;
        // Starts at a value other than the expected 1, so the check below proves that the call
        // filled it in.
        int nMode = -1;
        ASSERT_EQ(0, client.m_task->LoadProjToInfoList("Rounds", &stored, &nMode));
        EXPECT_EQ(1, nMode);
        ASSERT_EQ(2u, stored.size());
        EXPECT_EQ(static_cast<uint32_t>(client.m_manager->TaskView()->TaskIdOf("Hall")), stored.front().id);
        // The cards hold minutes and the store holds seconds: 7 becomes 420 and 10 becomes 600.
        EXPECT_EQ(7u * 60, stored.front().runtime);
        EXPECT_EQ(static_cast<uint32_t>(client.m_manager->TaskView()->TaskIdOf("Gate")), stored.back().id);
        EXPECT_EQ(10u * 60, stored.back().runtime);

        // Opened again, the name is fixed and a name in use is no fault; a second new one with it is.
        // A spin stored in seconds that are no whole minute shows its minutes and is saved back unchanged.
        stored.back().runtime = 90;
        // Written through the component and not through the page, because the page takes whole
        // minutes and could not enter 90 seconds.
        ASSERT_EQ(0, client.m_task->ModifyProject("Rounds", &stored));
        QProjRelativeSetDlg again(client.m_task);
        AttachPageServices(&again, pServices);
        ASSERT_EQ(0, again.LoadProject("Rounds"));
        EXPECT_TRUE(again.findChild<QLineEdit*>("m_lineEditProjName")->isReadOnly());
        ASSERT_EQ(2, again.CardCount());
        EXPECT_EQ(7, again.Card(0)->GetSpinTime());
        // 90 seconds shown in whole minutes gives 1; the remaining 30 seconds are not visible on
        // the card. Saving must therefore not work the value out again from the shown minute, as
        // that would store 60.
        EXPECT_EQ(1, again.Card(1)->GetSpinTime());
        EXPECT_EQ(0, again.Save()) << again.Error().toStdString();
        // Emptied so that the count of 2 comes from this read alone, whether the call appends to
        // the list or replaces it.
        stored.clear();
        ASSERT_EQ(0, client.m_task->LoadProjToInfoList("Rounds", &stored, &nMode));
        ASSERT_EQ(2u, stored.size());
        EXPECT_EQ(7u * 60, stored.front().runtime);
        EXPECT_EQ(90u, stored.back().runtime) << "opening and saving keeps the stored seconds";
        QProjRelativeSetDlg other(client.m_task);
        AttachPageServices(&other, pServices);
        ASSERT_EQ(0, other.NewProject());
        other.SetProjectName("Rounds");
        ASSERT_TRUE(other.AddTask("Gate", 3));
        // The name check depends on how the page was opened. "Rounds" is refused here because this
        // page started a new project, while the page that had loaded "Rounds" saved under the same
        // name just before.
        EXPECT_NE(0, other.Save());
        EXPECT_EQ("The projName has used, please use other name!", other.Error());
        EXPECT_EQ("The projName has used, please use other name!", pServices->Questions().last().strText);
        // The name is the one thing at fault in these passes: the page still holds the valid
        // "Gate" card, so each refusal comes from the text itself. The last one is made of blanks,
        // which do not count as a name.
        for (const char* pszBad : {"a&b", "quote\"", "   "}) {
            other.SetProjectName(pszBad);
            EXPECT_NE(0, other.Save()) << pszBad;
        }
        // Once every task is deleted the project opens no more, and says why.
        for (const char* pszTask : {"Gate", "Hall"})
            ASSERT_EQ(0, client.m_task->DeleteTask(client.m_manager->TaskView()->TaskIdOf(pszTask)));
        // Only the tasks were deleted, not the project, so the page is asked for a name that was
        // stored earlier. It reports the failure both ways: -1 to the caller and a message to the
        // operator.
        QProjRelativeSetDlg gone(client.m_task);
        AttachPageServices(&gone, pServices);
        EXPECT_EQ(-1, gone.LoadProject("Rounds"));
        EXPECT_EQ("all the tasks has been deleted,please add task first.",
                  pServices->Questions().last().strText);
        // A page never opened for a project checks its name and closes without storing anything.
        QProjRelativeSetDlg unopened(client.m_task);
        AttachPageServices(&unopened, pServices);
        QSignalSpy closed(&unopened, &QProjRelativeSetDlg::sgnShowTaskCtrl);
        unopened.SetProjectName("Never");
        const int nAsked = pServices->Questions().size();
        unopened.findChild<QPushButton*>("m_btnSave")->click();
        EXPECT_EQ(nAsked, pServices->Questions().size());
        EXPECT_EQ(1, closed.count());
        std::vector<std::string> projects;
        client.m_task->GetProjList(&projects);
        EXPECT_EQ(projects.end(), std::find(projects.begin(), projects.end(), "Never"));
        unopened.SetProjectName("a&b");
        unopened.findChild<QPushButton*>("m_btnSave")->click();
        EXPECT_EQ(1, closed.count()) << "the checks still run";
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Each batch panel is opened through its box in the table header and works on the window shown at
// that moment. The windows are filled unevenly, so a change that reached a window not shown would
// be noticed.
TEST(TourOnThePlatform, TheEditorsBatchPanelsChangeEveryChannelOfTheShownWindow)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    {
        Client client(sim.Port());
        QTaskSetDlg dlg(client.m_task);
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(&dlg, pServices);
        // The editor learns from the device information which streams a channel's unit has, and
        // the refusals and toasts below rest on it. It is set before the first channel is added.
        dlg.SetDeviceInfo(client.m_init->OwnDeviceInfo());
        dlg.LoadTask(-1);
        dlg.SetTaskName("Batch");
        dlg.SetWindowCount(4);
        // The recorder's unit has two streams, the entrance camera's one.
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$1", 20);
        // AddChannel counts windows from 0, while the draft, the tabs and ShownWindow count from
        // 1. This channel is in window 2 and is read back as Channels(2) below.
        dlg.AddChannel(1, "DEMO-IPC-03$1$0$0", 30);
        ASSERT_TRUE(live_test::Show(dlg, 927, 646));
        // The row count is read at each call, so the same lambda follows the table when another
        // window is shown or rows are added or deleted.
        const auto column = [&](int nColumn) {
            QStringList out;
            for (int n = 0; n < RowCount(dlg); ++n)
                out << CellText(dlg, n, nColumn);
            return out;
        };
        // The table lists the grid's chosen window only.
        EXPECT_EQ(1, ShownWindow(dlg));
        EXPECT_EQ(2, RowCount(dlg));
        auto* pHeader = qobject_cast<QButtonHeader*>(TableOf(dlg)->horizontalHeader());
        ASSERT_NE(nullptr, pHeader);
        for (int nSection : {2, 4, 6})
            EXPECT_TRUE(pHeader->HasBox(nSection) && pHeader->IsBoxOff(nSection)) << nSection;

        // The stay time panel, opened by its header box, sets the shown window's rows, selected or not.
        auto* pStay = dlg.findChild<QMultiDealWith*>();
        ASSERT_NE(nullptr, pStay);
        // Called directly in place of a mouse press on the box. The panel then opens as it would
        // for the operator.
        pHeader->Clicked(TaskTableModel::ColStay);
        ASSERT_TRUE(pStay->isVisible());
        auto* pField = pStay->findChild<QLineEdit*>("m_stayTimeEdit");
        ASSERT_NE(nullptr, pField);
        // The panel opens on its own value, not on that of the rows, which hold 20 at this point.
        EXPECT_EQ("15", pField->text());
        // A leading zero is accepted and does not survive: the text is read as a number, so the
        // cells show 15 and not 015.
        pField->setText("015");
        pStay->OkButton()->click();
        EXPECT_FALSE(pStay->isVisible());
        EXPECT_EQ((QStringList{"15", "15"}), column(TaskTableModel::ColStay));
        EXPECT_EQ(30, dlg.Draft().Channels(2).front().timeSpan) << "another window keeps its own";
        EXPECT_TRUE(pServices->Questions().isEmpty()) << pServices->AskedTexts().toStdString();

        // Moving offers the other windows; the chosen one takes the selected rows at its end.
        auto* pMove = dlg.findChild<QMoveItemToOtherWnd*>();
        ASSERT_NE(nullptr, pMove);
        SelectTableRows(dlg, {0, 1});
        dlg.OnShowMoveItemToOtherWnd(0);
        ASSERT_TRUE(pMove->isVisible());
        auto* pWindows = pMove->findChild<QComboBox*>("CmbChooseWnd");
        ASSERT_NE(nullptr, pWindows);
        QStringList offered;
        for (int n = 0; n < pWindows->count(); ++n)
            offered << pWindows->itemText(n);
        // Four windows less the shown window 1 leave 2, 3 and 4. The box holds window numbers as
        // text, so the choice below is made by text and not by position.
        EXPECT_EQ((QStringList{"2", "3", "4"}), offered);
        EXPECT_EQ("select wnd", pMove->findChild<QLabel*>("m_strTitle")->text());
        pWindows->setCurrentText("3");
        pMove->findChild<QPushButton*>("BtnOk")->click();
        EXPECT_FALSE(pMove->isVisible());
        EXPECT_EQ(0, dlg.Draft().ChannelCount(1));
        // The moved rows keep their order in the new window. Window 1 is left empty, and the grid
        // titles of both windows change along with it.
        EXPECT_EQ((std::vector<std::string>{"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1"}),
                  (std::vector<std::string>{IdIn(dlg, 3, 0), IdIn(dlg, 3, 1)}));
        EXPECT_EQ("No video binded", GridOf(dlg)->GetWndTitle(0));
        EXPECT_EQ("2 video binded", GridOf(dlg)->GetWndTitle(2));

        // The stream panel gives the rows one type where their unit plays it, and the toast tells of
        // the others; cancel brings back the main stream.
        dlg.AddChannel(2, "DEMO-IPC-03$1$0$0", 20);
        // Tabs count from 1, so this shows window 3, the one that AddChannel just addressed with
        // 2. It now holds the recorder's two channels and the single-stream camera.
        dlg.OnTabBtnClicked(3);
        auto* pStreams = dlg.findChild<QMultiSetStreamTypeDlg*>();
        ASSERT_NE(nullptr, pStreams);
        auto* pCombo = pStreams->findChild<QComboBox*>("comboBox");
        ASSERT_NE(nullptr, pCombo);
        pHeader->Clicked(TaskTableModel::ColStream);
        ASSERT_TRUE(pStreams->isVisible());
        // A choice made and then cancelled must not linger: the box has to be back at 0, or the
        // next opening would start from the abandoned choice.
        pCombo->setCurrentIndex(2);
        pStreams->CancelButton()->click();
        EXPECT_FALSE(pStreams->isVisible());
        EXPECT_EQ(0, pStreams->GetStreamTypeIndex());
        // With index 2 no unit can follow, so the three rows stay on the main stream. With index 1
        // the recorder's two rows change and the camera's row stays. The notices are not cleared
        // between the passes, so the second list contains the first one's toast as well; changing
        // the order of the cases means changing the expected lists.
        const struct {
            int index;
            QStringList streams;
            QStringList toasts;
        } choices[] = {
            {2, {"main stream", "main stream", "main stream"}, {"Some devices have not set sub stream 2!"}},
            {1,
             {"assist stream", "assist stream", "main stream"},
             {"Some devices have not set sub stream 2!", "Some devices have not set sub stream!"}}};
        for (const auto& c : choices) {
            pHeader->Clicked(TaskTableModel::ColStream);
            pCombo->setCurrentIndex(c.index);
            pStreams->OkButton()->click();
            EXPECT_EQ(c.streams, column(TaskTableModel::ColStream)) << c.index;
            EXPECT_EQ(c.toasts, pServices->Notices()) << c.index;
        }

        // "Delete all" empties the shown window only.
        auto* pDelete = dlg.findChild<QMultiDelete*>();
        ASSERT_NE(nullptr, pDelete);
        pHeader->Clicked(TaskTableModel::ColOperate);
        ASSERT_TRUE(pDelete->isVisible());
        skin_test::Save(dlg.grab().toImage(), "tour-editor-batch");
        pDelete->OkButton()->click();
        EXPECT_EQ(0, RowCount(dlg));
        // Title 2 belongs to window 3, the one just emptied. Window 2 still has the camera channel
        // given to it at the start, and that one turns up again in the saved task.
        EXPECT_EQ("No video binded", GridOf(dlg)->GetWndTitle(2));
        // Window 2 now mixes a unit with two streams and one with a single stream. Setting the
        // assist stream there should change the recorder's channel and leave the camera's on main,
        // and the stored values at the end tell the two apart.
        dlg.AddChannel(1, "DEMO-NVR-01$1$0$2", 20);
        dlg.OnTabBtnClicked(2);
        pHeader->Clicked(TaskTableModel::ColStream);
        pCombo->setCurrentIndex(1);
        pStreams->OkButton()->click();
        ASSERT_EQ(TaskSave::Saved, dlg.Save());
        // The stored task opens the assist stream in that window.
        std::map<int, std::string> tasks;
        ASSERT_EQ(0, client.m_task->GetTaskList(&tasks));
        // The list maps ids to names, so the id has to be searched for by name. It stays -1 if
        // "Batch" is not there.
        int nId = -1;
        for (const auto& t : tasks)
            if (t.second == "Batch")
                nId = t.first;
        GXM::TaskInfo saved;
        ASSERT_EQ(0, client.m_task->LoadTaskToInfoListEx(nId, &saved));
        // Flattens the windows into one map by channel id. That works because each id occurs once
        // in this task; a channel used in two windows would leave only its last entry.
        std::map<std::string, int> streams;
        for (const GXM::TaskWndChannels& w : saved.windows)
            for (const GXM::TaskChannel& c : w.channels)
                streams[c.id] = c.subStream;
        // Stored stream numbers are one higher than the positions in the box: main is 1 and assist
        // is 2. An id missing from the map would read as 0 and fail both checks.
        EXPECT_EQ(2, streams["DEMO-NVR-01$1$0$2"]);
        EXPECT_EQ(1, streams["DEMO-IPC-03$1$0$0"]);
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Cells are edited in a first session, and a second log-in compares the whole rows. What the
// second session expects is the result of the last accepted edit of each cell, so changing an edit
// case below also changes the rows at the end.
TEST(TourOnThePlatform, TheTableEditsStayTimesAndStreamsInPlaceAndTheTaskComesBackTheSame)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    using C = TaskTableModel;
    int nId = -1;
    {
        Client client(sim.Port());
        QTaskSetDlg dlg(client.m_task);
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(&dlg, pServices);
        dlg.SetDeviceInfo(client.m_init->OwnDeviceInfo());
        dlg.LoadTask(-1);
        dlg.SetTaskName("Edited");
        // The recorder's unit has two streams.
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$1", 20);
        ASSERT_TRUE(live_test::Show(dlg, 1000, 520));
        QTableView* pTable = TableOf(dlg);
        EXPECT_EQ(C::ColCount, pTable->model()->columnCount());
        // The hidden column still carries the channel's id in the model, and the tests read it
        // from there to tell the rows apart.
        EXPECT_TRUE(pTable->isColumnHidden(C::ColId));
        EXPECT_EQ("DEMO-NVR-01$1$0$0", CellText(dlg, 0, C::ColId));
        EXPECT_EQ("Reception", CellText(dlg, 0, C::ColName)) << "the organisation's name of the channel";
        EXPECT_EQ("null", CellText(dlg, 0, C::ColPreset));
        EXPECT_FALSE(CellText(dlg, 0, C::ColNode).isEmpty());
        // The services keep their questions for the whole session. Each caller notes the count
        // beforehand and gets only the texts added since then, so an empty list means that nothing
        // was asked.
        const auto asked = [&](int nFrom) {
            QStringList texts;
            for (int n = nFrom; n < pServices->Questions().size(); ++n)
                texts << pServices->Questions()[n].strText;
            return texts;
        };
        // The click lands on the name cell of the second row, which is not edited in this test. It
        // goes to the viewport because visualRect gives its coordinates there. Pending events are
        // then processed, so that an editor that closes with a delay is gone before the cell is
        // read.
        const auto clickElsewhere = [&] {
            QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                              pTable->visualRect(pTable->model()->index(1, C::ColName)).center());
            QApplication::processEvents();
        };

        // A stay time typed in place is taken when another cell is clicked, or refused with its reason.
        const struct {
            int row;
            const char* typed;
            const char* shown;
            const char* message;
        } stays[] = {{0, "9", "20", "Be true that the stay time is not in 10s-12h"},
                     {0, "43201", "20", "Be true that the stay time is not in 10s-12h"},
                     {0, "2a", "20", "Be true that the stay time is Digital"},
                     {0, "45", "45", ""},
                     {1, "", "10", ""}};
        // Twelve hours are 43200 seconds, so 9 and 43201 lie one step outside the range, and "2a"
        // fails for its letter. After each of the three the cell still shows 20. An emptied field
        // is no error: it becomes 10, the lower limit, without a message.
        for (const auto& t : stays) {
            const int nAsked = pServices->Questions().size();
            dlg.OnTableItemEdit(pTable->model()->index(t.row, C::ColStay));
            auto* pEdit = qobject_cast<QLineEdit*>(EditorIn(dlg, t.row, C::ColStay));
            ASSERT_NE(nullptr, pEdit) << t.typed;
            // Five characters are just enough for 43200. They also let 43201 through whole, so it
            // is the range check that refuses it and not the field's length.
            EXPECT_EQ(5, pEdit->maxLength());
            pEdit->setText(t.typed);
            clickElsewhere();
            EXPECT_EQ(nullptr, EditorIn(dlg, t.row, C::ColStay)) << t.typed;
            EXPECT_EQ(t.shown, CellText(dlg, t.row, C::ColStay)) << t.typed;
            // An empty message in the table means that nothing may be asked; the test on its first
            // character turns it into an empty list.
            EXPECT_EQ(*t.message ? QStringList{t.message} : QStringList{}, asked(nAsked)) << t.typed;
        }

        // The stream type's box refuses a stream the unit lacks.
        const struct {
            int index;
            const char* shown;
            const char* message;
        } streams[] = {{2, "main stream", "This device has no ThirdStream!"}, {1, "assist stream", ""}};
        // The refused stream comes first, so the cell is still on main when the assist stream is
        // chosen, and the second pass proves that a refusal does not block a later choice.
        for (const auto& t : streams) {
            const int nAsked = pServices->Questions().size();
            dlg.OnTableItemEdit(pTable->model()->index(0, C::ColStream));
            auto* pBox = qobject_cast<QComboBox*>(EditorIn(dlg, 0, C::ColStream));
            ASSERT_NE(nullptr, pBox);
            EXPECT_EQ(3, pBox->count());
            EXPECT_EQ(CellText(dlg, 0, C::ColStream), pBox->currentText()) << "opens on the cell's value";
            // The box may be deleted as soon as a choice is made. The guarded pointer turns null
            // in that case, so the check below does not touch a dead widget; pBox itself must not
            // be dereferenced after Pick.
            QPointer<QComboBox> box(pBox);
            ASSERT_TRUE(combo_test::Pick(pBox, pBox->itemText(t.index)));
            QApplication::processEvents();
            EXPECT_EQ(nullptr, EditorIn(dlg, 0, C::ColStream));
            EXPECT_TRUE(!box || !box->isVisible()) << "the box leaves the cell";
            EXPECT_EQ(t.shown, CellText(dlg, 0, C::ColStream));
            EXPECT_EQ(*t.message ? QStringList{t.message} : QStringList{}, asked(nAsked));
        }
        // Without presets known, the preset box offers none.
        dlg.OnTableItemEdit(pTable->model()->index(0, C::ColPreset));
        auto* pPreset = qobject_cast<QComboBox*>(EditorIn(dlg, 0, C::ColPreset));
        ASSERT_NE(nullptr, pPreset);
        EXPECT_EQ("null", pPreset->itemText(0));
        EXPECT_EQ(1, pPreset->count());
        skin_test::Save(dlg.grab().toImage(), "tour-editor-in-place");
        ASSERT_EQ(TaskSave::Saved, dlg.Save());
        ASSERT_TRUE(
            live_test::WaitFor([&] { return client.m_manager->TaskView()->TaskIdOf("Edited") > 0; }, 60000));
        // Kept by the platform before this session ends.
        ASSERT_TRUE(live_test::WaitFor([&] {
            // The lock is taken inside the predicate and let go between two polls, so the
            // simulator can store the file in the meantime. The task is searched for in the
            // contents, so the name of the file plays no part.
            std::lock_guard<std::mutex> guard(sim.Groups().mutex);
            for (const auto& f : sim.Groups().ownerFiles)
                if (f.second.find("Edited") != std::string::npos)
                    return true;
            return false;
        }));
    }
    {
        // A new log-in reads the task the platform kept.
        Client client(sim.Port());
        QTaskCtrl* pView = client.m_manager->TaskView();
        ASSERT_TRUE(live_test::WaitFor([&] {
            pView->Reload();
            return pView->TaskIdOf("Edited") > 0;
        }));
        nId = pView->TaskIdOf("Edited");
        QTaskSetDlg again(client.m_task);
        again.SetDeviceInfo(client.m_init->OwnDeviceInfo());
        ASSERT_EQ(0, again.LoadTask(nId));
        ASSERT_EQ(2, RowCount(again));
        // Collects the cells that must survive storing: window, channel id, stay time, preset and
        // stream. Comparing them as one list shows the whole row when one of them differs.
        const auto row = [&](int n) {
            return QStringList{CellText(again, n, C::ColWindow), CellText(again, n, C::ColId),
                               CellText(again, n, C::ColStay), CellText(again, n, C::ColPreset),
                               CellText(again, n, C::ColStream)};
        };
        // 45 and the assist stream are the accepted edits of the first row. The second row has the
        // 10 that replaced its emptied stay time, and a stream that was not edited.
        EXPECT_EQ((QStringList{"1", "DEMO-NVR-01$1$0$0", "45", "null", "assist stream"}), row(0));
        EXPECT_EQ((QStringList{"1", "DEMO-NVR-01$1$0$1", "10", "null", "main stream"}), row(1));
        ASSERT_TRUE(live_test::Show(again, 1000, 520));
        skin_test::Save(again.grab().toImage(), "tour-editor-reloaded");
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Follows one channel that the organisation does not hold. Adding and saving keep it, and loading
// the task again drops it. The second half sends change notices to the reopened editor and counts
// the rows after each.
TEST(TourOnThePlatform, TheEditorNamesItsChannelsAndDropsThoseTheOrganisationLost)
{
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    {
        Client client(sim.Port());
        IDeviceInfoComponent* pInfo = client.m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, pInfo);
        QTaskSetDlg dlg(client.m_task);
        AttachPageServices(&dlg, guitest::TestPageServices::Make());
        dlg.SetDeviceInfo(pInfo);
        dlg.LoadTask(-1);
        dlg.SetTaskName("Front");
        dlg.SetWindowCount(4);
        dlg.AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
        // AddChannel takes this id although the organisation does not know it. It has to get into
        // the stored task, or the reload below would have nothing to drop.
        dlg.AddChannel(1, "DEMO-GONE-01$1$0$0", 20);
        EXPECT_EQ("Reception", CellText(dlg, 0, TaskTableModel::ColName));
        ASSERT_EQ(TaskSave::Saved, dlg.Save());
        std::map<int, std::string> tasks;
        ASSERT_EQ(0, client.m_task->GetTaskList(&tasks));
        int nId = -1;
        for (const auto& t : tasks)
            if (t.second == "Front")
                nId = t.first;
        GXM::TaskInfo saved;
        ASSERT_EQ(0, client.m_task->LoadTaskToInfoListEx(nId, &saved));
        std::vector<std::string> ids;
        std::vector<std::string> names;
        for (const GXM::TaskWndChannels& w : saved.windows)
            for (const GXM::TaskChannel& c : w.channels) {
                ids.push_back(c.id);
                names.push_back(c.name);
            }
        // Both ids are stored, window 1 first and then window 2. The lost channel is therefore
        // removed at loading and not at saving.
        EXPECT_EQ((std::vector<std::string>{"DEMO-NVR-01$1$0$0", "DEMO-GONE-01$1$0$0"}), ids);
        EXPECT_EQ("Reception", names.front()) << "the name shown is the one stored with the id";

        // Opened again, the channel the organisation does not hold is gone.
        QTaskSetDlg again(client.m_task);
        // Given before LoadTask, because the loading editor compares the stored channels with it.
        again.SetDeviceInfo(pInfo);
        ASSERT_EQ(0, again.LoadTask(nId));
        ASSERT_EQ(std::vector<std::string>{"DEMO-NVR-01$1$0$0"}, TaskIds(again));
        EXPECT_EQ("Reception", CellText(again, 0, TaskTableModel::ColName));

        // The application's notices while it is open take out the rows they concern only.
        again.AddChannel(0, "DEMO-NVR-01$1$0$1", 20);
        again.AddChannel(1, "DEMO-IPC-02$1$0$0", 20);
        again.AddChannel(1, "DEMO-GONE-01$1$0$0", 20);
        // The four cases run in order on the same editor with its four rows, and the one that
        // deletes has to be last. "DEMO-NVR-0" is a mere prefix of the recorder's id and must
        // match nothing. Argument 2 marks a change and 1 a deletion, and the deletion takes the
        // recorder's two rows, leaving 2.
        const struct {
            const char* what;
            std::function<int()> notice;
            int rows;
            int result;  // a device's notice says -1 without a preview of the device
        } notices[] = {
            {"a device whose id begins another's", [&] { return again.OnDeviceChange("DEMO-NVR-0", 1); }, 4,
             -1},
            {"a changed device", [&] { return again.OnDeviceChange("DEMO-NVR-01", 2); }, 4, -1},
            {"a department changed, without the tree's option", [&] { return again.OnGroupChange(2, "002"); },
             4, 0},
            {"a deleted device", [&] { return again.OnDeviceChange("DEMO-NVR-01", 1); }, 2, -1},
        };
        for (const auto& n : notices) {
            EXPECT_EQ(n.result, n.notice()) << n.what;
            EXPECT_EQ(size_t(n.rows), TaskIds(again).size()) << n.what;
        }
        // The unknown channel is still there: a deletion notice takes out the rows of the device
        // it names and does not check the others against the organisation.
        EXPECT_EQ(std::vector<std::string>({"DEMO-IPC-02$1$0$0", "DEMO-GONE-01$1$0$0"}), TaskIds(again));
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Two editors get the same task and the same previews, and differ only in whether InitTree was
// called. Each notice is sent to both kinds, so any difference in rows or previews comes from the
// tree's option flag.
TEST(TourOnThePlatform, RightsAndDepartmentChangesDropLostChannelsOnlyUnderTheTreesOptionFlag)
{
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start());
    platformsim::PlatformSim sim;
    // The bars server is started first because its port goes into the address, and the address is
    // set before the simulator starts.
    sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(bars.Port()) + "/live");
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    {
        Client client(sim.Port());
        IDeviceInfoComponent* pInfo = client.m_init->OwnDeviceInfo();
        ASSERT_NE(nullptr, pInfo);
        // The renderer and the stream operation are handed to the editors as pointers. They live
        // in the outer block, and the editors in the inner one, so the editors are gone before
        // either is shut down.
        GXM::Render render;
        ASSERT_TRUE(render.Init());
        GXM::CRealStreamOperation stream;
        ASSERT_EQ(0, stream.Init(client.m_entity.get()));
        {
            // One editor without its tree (no option flag), one with it.
            QTaskSetDlg plain(client.m_task);
            QTaskSetDlg treed(client.m_task);
            for (QTaskSetDlg* pDlg : {&plain, &treed}) {
                pDlg->SetDeviceInfo(pInfo);
                pDlg->SetPreviewMaker(&QRealMonitorWnd::CreatePreview);
                ASSERT_EQ(0, pDlg->SetVideoComponents(&stream, &render));
                pDlg->LoadTask(-1);
                pDlg->SetTaskName("Rights");
                pDlg->SetWindowCount(4);
                pDlg->AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
                pDlg->AddChannel(1, "DEMO-IPC-02$1$0$0", 20);
            }
            // Attached to the tree before InitTree, so that a build during that call is not
            // missed.
            guitest::OrganisationBuilds builds(TreeOf(treed)->TreeCtrl());
            ASSERT_EQ(0, treed.InitTree(client.m_entity.get()));
            // The tree shows what the device information holds, then its own organisation answer.
            ASSERT_TRUE(builds.WaitForFirst());
            ASSERT_TRUE(TreeOf(treed)->IsOptionFlagSet());
            ASSERT_FALSE(TreeOf(plain)->IsOptionFlagSet());
            // Opens a preview in the way the context menu does. The popup call tells the editor
            // which item is meant, the menu is hidden because nobody will answer it, and then the
            // menu's action is called, which takes no item of its own.
            const auto preview = [&](QTaskSetDlg& dlg, TreeItem* pItem) {
                dlg.OnPopRCTreeMenu(pItem, TreeOf(dlg));
                TreeMenuOf(dlg)->hide();
                dlg.OnTaskMenuOpenVideo();
            };
            TreeItem* pCamera = nullptr;
            ASSERT_TRUE(live_test::WaitFor([&] {
                pCamera = TreeOf(treed)->FindItemById("DEMO-IPC-02$1$0$0");
                return pCamera != nullptr;
            }));
            for (QTaskSetDlg* pDlg : {&plain, &treed}) {
                // The plain editor has no filled tree, so it is given the camera's item from the
                // other editor's tree. The item is not used again after this loop, since the
                // camera is about to be removed.
                preview(*pDlg, pCamera);
                ASSERT_EQ(QStringList{"DEMO-IPC-02$1$0$0"}, PreviewChannels(*pDlg));
            }
            // The camera leaves the organisation.
            ASSERT_GE(sim.PushDeviceRemoved("DEMO-IPC-02"), 1);
            // The notice of the removal arrives with a delay. Without this wait the checks below
            // could run while the device information still holds the camera, and the editor with
            // the tree would rightly drop nothing.
            ASSERT_TRUE(live_test::WaitFor([&] { return !pInfo->IsExist("DEMO-IPC-02$1$0$0", 0); }));

            // Without the option flag nothing is checked: the rows stay, the preview plays again.
            EXPECT_EQ(0, plain.OnGroupChange(2, "002"));
            EXPECT_EQ(2, int(TaskIds(plain).size()));
            EXPECT_EQ(0, plain.OnGrantChange());
            EXPECT_EQ(2, int(TaskIds(plain).size()));
            EXPECT_EQ(QStringList{"DEMO-IPC-02$1$0$0"}, PreviewChannels(plain)) << "reopened";

            // With it, the root's notice counts for nothing, a department's drops the lost channel and
            // closes its preview.
            EXPECT_EQ(0, treed.OnGroupChange(1, "001002"));
            EXPECT_EQ(2, int(TaskIds(treed).size()));
            EXPECT_EQ(QStringList{"DEMO-IPC-02$1$0$0"}, PreviewChannels(treed));
            // The first call that may change something in this editor: the rows go from 2 to 1,
            // and the preview of the same camera closes with them.
            EXPECT_EQ(0, treed.OnGroupChange(2, "002"));
            ASSERT_EQ(1, int(TaskIds(treed).size()));
            EXPECT_EQ(std::vector<std::string>{"DEMO-NVR-01$1$0$0"}, TaskIds(treed));
            EXPECT_TRUE(PreviewChannels(treed).isEmpty());

            // A rights change plays again only what the tree holds and drops the rest from the task.
            TreeItem* pReception = TreeOf(treed)->FindItemById("DEMO-NVR-01$1$0$0");
            ASSERT_NE(nullptr, pReception);
            preview(treed, pReception);
            // Puts the removed camera back into the task by hand, since AddChannel does not check
            // the organisation. The rights change then has one row to keep and one to drop.
            treed.AddChannel(2, "DEMO-IPC-02$1$0$0", 20);
            ASSERT_EQ(2, int(TaskIds(treed).size()));
            EXPECT_EQ(0, treed.OnGrantChange());
            EXPECT_EQ(1, int(TaskIds(treed).size()));
            EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$0"}, PreviewChannels(treed)) << "reopened";
            // A reopened preview is listed at once, but its picture has to come from the media
            // server first, hence the wait with a long limit.
            ASSERT_TRUE(live_test::WaitFor([&] { return PreviewPlays(treed); }, 60000));
            for (QTaskSetDlg* pDlg : {&plain, &treed})
                pDlg->OnTaskMenuCloseVideo();
        }
        // Shut down in this order: the editors with their previews are already gone, then the
        // stream lets go of the component, then the renderer ends. The client leaves last, at the
        // end of the block.
        stream.DetachComponent();
        render.UnInit();
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

// Works with the real tree and fills windows to the limit of 36. The counts build on one another
// from step to step, so an extra channel anywhere would shift the row numbers used further down.
TEST(TourOnThePlatform, TheTreeFillsAWindowUpToItsLimitAndSelectedRowsMoveAsABlock)
{
    kva_test::UserFolders folders;
    platformsim::PlatformSim sim;
    ASSERT_EQ(0, sim.Start());
    ASSERT_TRUE(sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    {
        Client client(sim.Port());
        QTaskSetDlg dlg(client.m_task);
        auto pServices = guitest::TestPageServices::Make();
        AttachPageServices(&dlg, pServices);
        dlg.SetDeviceInfo(client.m_init->OwnDeviceInfo());
        guitest::OrganisationBuilds builds(TreeOf(dlg)->TreeCtrl());
        ASSERT_EQ(0, dlg.InitTree(client.m_entity.get()));
        dlg.LoadTask(-1);
        dlg.SetTaskName("Full");
        dlg.SetWindowCount(4);
        ASSERT_TRUE(live_test::Show(dlg, 927, 646));
        // The tree shows what the device information holds, then its own organisation answer.
        ASSERT_TRUE(builds.WaitForFirst());
        QDeviceTreeWnd* pTree = TreeOf(dlg);
        TreeItem* pRecorder = nullptr;
        // The recorder can appear before its channels do. Waiting for a channel as well makes sure
        // that the double click below finds something to add.
        ASSERT_TRUE(live_test::WaitFor([&] {
            pRecorder = pTree->FindItemById("DEMO-NVR-01");
            return pRecorder && pTree->FindItemById("DEMO-NVR-01$1$0$3");
        }));
        const auto told = [&](int nFrom) {
            QStringList texts;
            for (int n = nFrom; n < pServices->Questions().size(); ++n)
                texts << pServices->Questions()[n].strText;
            return texts;
        };

        // A double click on the recorder adds its channels in tree order until the window holds 36.
        for (int n = 0; n < 34; ++n)
            dlg.AddChannel(0, "DEMO-IPC-01$1$0$0", 20);
        int nAsked = pServices->Questions().size();
        // With 34 entries in place two of the recorder's channels fit, at positions 34 and 35. The
        // tree lists at least two more for it, yet they give one message together and not one
        // each.
        guitest::DoubleClickTreeItem(pTree, pRecorder);
        EXPECT_EQ(36, dlg.Draft().ChannelCount(1));
        EXPECT_EQ("DEMO-NVR-01$1$0$0", IdIn(dlg, 1, 34));
        EXPECT_EQ("DEMO-NVR-01$1$0$1", IdIn(dlg, 1, 35));
        EXPECT_EQ(QStringList{"the window bind channel num is over 36 limit!"}, told(nAsked)) << "said once";
        EXPECT_EQ("36 video binded", GridOf(dlg)->GetWndTitle(0));

        // The defaults give way where the unit lacks the stream; the dome reads as one.
        nAsked = pServices->Questions().size();
        auto* pDefault = dlg.findChild<QComboBox*>("cmbStreamType");
        pDefault->setCurrentIndex(2);
        // Double clicks add to the focused window. Position 1 in the grid is window 2, so window 1
        // stays at its full 36.
        GridOf(dlg)->SetFocusWnd(1);
        guitest::DoubleClickTreeItem(pTree, pTree->FindItemById("DEMO-NVR-01$1$0$2"));
        EXPECT_EQ(2, ShownWindow(dlg));
        // Changes the default for the channels added from here on. The one added before keeps the
        // main stream it fell back to, as the first two rows show below.
        pDefault->setCurrentIndex(1);
        guitest::DoubleClickTreeItem(pTree, pTree->FindItemById("DEMO-NVR-01$1$0$3"));
        // The car park's devices are listed too: its dome comes from the tree like any camera.
        TreeItem* pDome = pTree->FindItemById("DEMO-PTZ-01$1$0$0");
        ASSERT_NE(nullptr, pDome);
        // The parents are checked one by one before they are used: a channel hangs under its
        // device, and the device under its department.
        ASSERT_NE(nullptr, pDome->parent());
        EXPECT_EQ("DEMO-PTZ-01", pDome->parent()->GetId());
        ASSERT_NE(nullptr, pDome->parent()->parent());
        EXPECT_EQ("001002", pDome->parent()->parent()->GetId());
        guitest::DoubleClickTreeItem(pTree, pDome);
        ASSERT_EQ(3, RowCount(dlg));
        EXPECT_EQ("DEMO-PTZ-01$1$0$0", IdIn(dlg, 2, 2));
        pTree->TreeCtrl()->expandAll();
        pTree->LocateItem("DEMO-PTZ-01$1$0$0");
        QApplication::processEvents();
        skin_test::Save(dlg.grab().toImage(), "tour-editor-car-park-dome");
        EXPECT_EQ("main stream", CellText(dlg, 0, TaskTableModel::ColStream)) << "two streams, third asked";
        EXPECT_EQ("assist stream", CellText(dlg, 1, TaskTableModel::ColStream));
        EXPECT_EQ("normal camera", CellText(dlg, 1, TaskTableModel::ColNode));
        EXPECT_EQ("ball camera", CellText(dlg, 2, TaskTableModel::ColNode)) << "the organisation's dome";
        EXPECT_TRUE(told(nAsked).isEmpty());

        // Up and down take a block of rows, refused with a gap or at an end.
        dlg.OnTabBtnClicked(1);
        // Rows count from 0. 33 and 35 leave out 34, row 0 has nothing above it, and 35 is the
        // last of the 36.
        const struct {
            std::initializer_list<int> rows;
            int step;
            const char* message;
        } refused[] = {{{33, 35}, -1, "the selection is not continuum!"},
                       {{0}, -1, "the selection has on the top of list!"},
                       {{35}, 1, "the selection has on the bottom of list!"}};
        for (const auto& c : refused) {
            nAsked = pServices->Questions().size();
            SelectTableRows(dlg, c.rows);
            if (c.step < 0)
                dlg.OnBnClickedMoveUp();
            else
                dlg.OnBnClickedMoveDown();
            EXPECT_EQ(QStringList{c.message}, told(nAsked));
        }
        // After three refusals the order has not changed, which gives the move below a known
        // starting point.
        EXPECT_EQ("DEMO-NVR-01$1$0$0", IdIn(dlg, 1, 34));
        SelectTableRows(dlg, {34, 35});
        // Both rows go up by one, and the row that stood above them at 33 ends up below the block
        // at 35. The selection moves along to 33 and 34, so the operator can press the button
        // again.
        dlg.OnBnClickedMoveUp();
        EXPECT_EQ((std::vector<std::string>{"DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1", "DEMO-IPC-01$1$0$0"}),
                  (std::vector<std::string>{IdIn(dlg, 1, 33), IdIn(dlg, 1, 34), IdIn(dlg, 1, 35)}));
        QTableView* pTable = TableOf(dlg);
        EXPECT_TRUE(pTable->selectionModel()->isRowSelected(33, QModelIndex())) << "the block stays selected";
        EXPECT_TRUE(pTable->selectionModel()->isRowSelected(34, QModelIndex()));
        EXPECT_FALSE(pTable->selectionModel()->isRowSelected(35, QModelIndex()));

        // Five rows to a window with 34 entries: two move, the limit is said, three stay.
        for (int n = 0; n < 31; ++n)
            dlg.AddChannel(1, "DEMO-IPC-02$1$0$0", 20);
        // Three channels came from the tree and 31 from the loop, which leaves room for two.
        ASSERT_EQ(34, dlg.Draft().ChannelCount(2));
        nAsked = pServices->Questions().size();
        SelectTableRows(dlg, {0, 1, 2, 3, 4});
        // The window number counts from 1 here. Of the five selected rows two fit, giving 36 there
        // and 36 - 2 = 34 here.
        dlg.OnChangeWndNum(2);
        EXPECT_EQ(36, dlg.Draft().ChannelCount(2));
        EXPECT_EQ(34, dlg.Draft().ChannelCount(1));
        EXPECT_EQ(QStringList{"the window bind channel num is over 36 limit!"}, told(nAsked));
        nAsked = pServices->Questions().size();
        SelectTableRows(dlg, {0});
        // The target is full now, so nothing moves at all. The message differs from that of a
        // partly done move, and the count of window 1 stays at 34.
        dlg.OnChangeWndNum(2);
        EXPECT_EQ(QStringList{"the window bind channel num is over 36 limit,move failed!"}, told(nAsked));
        EXPECT_EQ(34, dlg.Draft().ChannelCount(1));
        skin_test::Save(dlg.grab().toImage(), "tour-editor-full-window");
        ASSERT_EQ(TaskSave::Saved, dlg.Save());
    }
    sim.Stop();
    for (const std::string& failure : sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace
