// The tour task module over the real tour component: a task made in the
// editor spins its windows on a live view, and a project switches tasks at
// its times of day; the component's clock is the test's.
#include "TourModuleFixture.h"

namespace {

using namespace GXM;
using namespace GXM::tour_module;

// Takes one task through its life: made, started, spun, refused a second start and a deletion,
// then stopped.
TEST_F(TourModule, ATaskOfThreeWindowsSpinsItsChannelsOnTheLiveView)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 500));
    const int nId = MakeTask("Lobby", {{0, "DEMO-NVR-01$1$0$0"},
                                       {0, "DEMO-NVR-01$1$0$1"},
                                       {1, "DEMO-NVR-01$1$0$2"},
                                       {1, "DEMO-NVR-01$1$0$3"},
                                       {2, "DEMO-IPC-01$1$0$0"}});
    ASSERT_GT(nId, 0);
    QTaskCtrl* pView = m_manager->TaskView();
    ASSERT_EQ(0, pView->StartTask(nId));
    // Windows 1 and 2 step through their channels in turn; window 3 keeps its one channel.
    ASSERT_TRUE(live_test::WaitFor([&] {
        // Three openings are the fewest that show a window coming back to its first channel:
        // first, second, first. The window with one channel has nothing to step to, so one opening
        // is enough. Indexes count from 0 here.
        return m_live.Opened(0).size() >= 3 && m_live.Opened(1).size() >= 3 && !m_live.Opened(2).isEmpty();
    })) << m_live.Opened(0).join(",").toStdString();
    // One copy serves the three checks. The list only grows at its end, so its first entries stay
    // the same while the task goes on spinning.
    const QStringList first = m_live.Opened(0);
    EXPECT_EQ("DEMO-NVR-01$1$0$0", first[0]);
    EXPECT_EQ("DEMO-NVR-01$1$0$1", first[1]);
    EXPECT_EQ("DEMO-NVR-01$1$0$0", first[2]);
    EXPECT_EQ("DEMO-NVR-01$1$0$2", m_live.Opened(1)[0]);
    EXPECT_EQ("DEMO-IPC-01$1$0$0", m_live.Opened(2)[0]);
    // A running task is not started twice nor deleted: the only live view is busy.
    Answers told(*m_services);
    EXPECT_NE(0, pView->StartTask(nId));
    // A refusal shows in two places: Notice() holds the latest text, and the page services record
    // each one. Both are checked, so neither path can drop out unnoticed.
    EXPECT_EQ("Task is running!", pView->Notice());
    EXPECT_NE(0, pView->DeleteTask(nId));
    EXPECT_EQ("task is executing!", pView->Notice());
    EXPECT_EQ(QStringList({"Task is running!", "task is executing!"}), told.Texts());
    // The refused deletion must leave the card where it was, next to the add card.
    ASSERT_EQ(2, pView->TaskContainer()->GetItemCount()) << "the add card and the task's";
    // The task was started by a call, not by a click on the switch, so the switch has to follow by
    // itself and may do so a little later.
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskCard(nId)->Switch()->isChecked(); }));
    EXPECT_EQ("Opened", pView->TaskCard(nId)->Switch()->toolTip());
    skin_test::Save(m_manager->grab().toImage(), "tour-running");
    // The return value covers the request alone; the switch turns off separately, hence the wait
    // after it.
    EXPECT_EQ(0, pView->StopTask(nId));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pView->TaskCard(nId)->Switch()->isChecked(); }))
        << "the stop notice turns the switch off";
}

// The clock stands at 09:00 at first, inside the morning section, and the case later moves it to
// 13:00, inside the afternoon one.
TEST_F(TourModule, AProjectSwitchesTasksAtItsTimesOfDay)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 500));
    ASSERT_GT(MakeTask("Morning", {{0, "DEMO-NVR-01$1$0$0"}}), 0);
    ASSERT_GT(MakeTask("Afternoon", {{0, "DEMO-IPC-01$1$0$0"}}), 0);
    // This dialog belongs to the case, not to the manager. The view shares only the component with
    // it, so the project's card can appear only through what the component announces.
    QProjAbsoluteSetDlg dlg(m_task);
    AttachPageServices(&dlg, m_services);
    ASSERT_EQ(0, dlg.NewProject());
    dlg.SetProjectName("Office day");
    // The two sections share the instant 12:00. Touching ends are accepted; an overlap is not.
    dlg.AddSection("Morning", "08:00", "12:00");
    dlg.AddSection("Afternoon", "12:00", "18:00");
    ASSERT_EQ(0, dlg.Save()) << dlg.Error().toStdString();
    QTaskCtrl* pView = m_manager->TaskView();
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->ProjCard("Office day") != nullptr; }))
        << "the added notice makes the project's card";
    // A project made in the time-of-day dialog reads back as type 0.
    EXPECT_EQ(0, pView->ProjCard("Office day")->GetProjType());

    ASSERT_EQ(0, pView->StartProject("Office day"));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_live.Opened(0).contains("DEMO-NVR-01$1$0$0"); }));
    // Has to be checked before the clock moves, because the list keeps what was opened and the
    // afternoon channel will be in it from then on.
    EXPECT_FALSE(m_live.Opened(0).contains("DEMO-IPC-01$1$0$0"));
    // 13 * 3600 is 46800, past the boundary at 43200 and before the end at 64800. Storing the
    // value is all the case does; the component finds the change through its clock.
    m_nSecondOfDay = 13 * 3600;
    ASSERT_TRUE(live_test::WaitFor([&] { return m_live.Opened(0).contains("DEMO-IPC-01$1$0$0"); }))
        << "the afternoon task takes over at noon";
    ASSERT_TRUE(live_test::WaitFor([&] {
        // The label may be cut to fit, so the whole text is compared. It changes apart from the
        // opening of the channel and needs a wait of its own.
        return FullText(pView->ProjCard("Office day")->InfoLabel()) == "Running: Afternoon";
    })) << pView->ProjCard("Office day")->InfoLabel()->text().toStdString();
    EXPECT_TRUE(pView->ProjCard("Office day")->Switch()->isChecked());
    // Brings the projects' tab forward, so that the saved picture shows the card.
    pView->Tabs()->setCurrentIndex(1);
    skin_test::Save(m_manager->grab().toImage(), "tour-project");
    EXPECT_EQ(0, pView->StopProject("Office day"));
}

TEST_F(TourModule, AProjectByTimeOfDayIsMadeFromScratchOnItsPageAndRuns)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 600));
    QTaskCtrl* pView = m_manager->TaskView();
    QProjAbsoluteSetDlg* pDay = m_manager->AbsoluteEditor();
    {
        // Without any task there is nothing to plan: the page says so and stays closed.
        Answers answers(*m_services);
        // Clicked while no task exists: the question is recorded and the editor must stay hidden
        // even though it was answered Ok.
        pView->AddProjCard()->AbsoluteButton()->click();
        EXPECT_EQ(QStringList{"no task in this Pro,please add task first."}, answers.Texts());
        EXPECT_FALSE(pDay->isVisible());
    }
    ASSERT_GT(MakeTask("Morning", {{0, "DEMO-NVR-01$1$0$0"}}), 0);
    // The id is kept because the table row below stores it next to the task's name. Morning is
    // made first and so is the task the page offers.
    const int nEvening = MakeTask("Evening", {{0, "DEMO-IPC-01$1$0$0"}});
    ASSERT_GT(nEvening, 0);
    pView->AddProjCard()->AbsoluteButton()->click();
    ASSERT_TRUE(pDay->isVisible());
    QTimeInputDlg* pTable = pDay->TimeInput();
    QStandardItemModel* pRows = pTable->Model();
    ASSERT_EQ(1, pRows->rowCount()) << "the page offers a first section of the first task";
    EXPECT_EQ("00:00:00", pRows->item(0, 0)->text());
    EXPECT_EQ("23:59:59", pRows->item(0, 1)->text());
    EXPECT_EQ("Morning", pRows->item(0, 2)->text());
    // Ends the offered section at noon. It ran to 23:59:59, which would leave no room in the day
    // for a second one.
    pRows->item(0, 1)->setText("12:00:00");
    // The row's add button makes a second section starting where the first ends.
    QTimeInputTableView* pGrid = pTable->Table();
    // The add and delete pictures come with the program's skin, here put in place after the page was made.
    skin_test::SkinnedProgram skin;
    // A delegate made now finds the skin's pictures, which give the add button its place. The view
    // does not own its delegate, so the grid is passed as its parent.
    auto* pDelegate = new QTimeInputDelegate(pGrid);
    pGrid->setItemDelegate(pDelegate);
    pGrid->selectRow(0);
    ASSERT_TRUE(live_test::WaitFor([&] {
        // Until the table is laid out the cell's rectangle means little, and a click outside the
        // viewport would not reach the button.
        return pGrid->isVisible() &&
               pGrid->viewport()->rect().contains(pGrid->visualRect(pRows->index(0, 3)));
    })) << "the table is laid out";
    // The cell's rectangle is in viewport coordinates, while AddRect is asked about a cell placed
    // at the origin. The two are added for the click: a cell at (300, 0) with the button's centre
    // at (12, 10) gives (312, 10).
    const QRect cell = pGrid->visualRect(pRows->index(0, 3));
    QTest::mouseClick(pGrid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      cell.topLeft() + pDelegate->AddRect(QRect(0, 0, cell.width(), cell.height())).center());
    ASSERT_EQ(2, pRows->rowCount());
    // The new row takes the rest of the day, from the first one's end at 12:00:00 to 23:59:59.
    EXPECT_EQ("12:00:00", pRows->item(1, 0)->text());
    EXPECT_EQ("23:59:59", pRows->item(1, 1)->text());
    pRows->item(1, 2)->setText("Evening");
    // A row carries its task twice, as text in the cell and as an id under Qt::UserRole, so both
    // are changed together.
    pRows->item(1, 2)->setData(nEvening, Qt::UserRole);
    // The bar catches up with the table after the edit, so the count is waited for. Saving comes
    // only once both agree.
    ASSERT_TRUE(live_test::WaitFor([&] { return pDay->TimeBar()->GetSections(0).size() == 2; }))
        << "the day bar shows both sections";
    pDay->NameEdit()->setText("Whole day");
    skin_test::Save(m_manager->grab().toImage(), "tour-project-by-time-of-day");
    // Goes through the page's own button. A successful save closes the page, so a page still
    // showing means it was refused, and Error() then says why.
    pDay->SaveButton()->click();
    EXPECT_FALSE(pDay->isVisible()) << pDay->Error().toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->ProjCard("Whole day") != nullptr; }));
    EXPECT_TRUE(pView->isVisible());

    // 09:00 falls in the section from 00:00:00 to 12:00:00, so the start must open the Morning
    // channel.
    m_nSecondOfDay = 9 * 3600;
    ASSERT_EQ(0, pView->StartProject("Whole day"));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_live.Opened(0).contains("DEMO-NVR-01$1$0$0"); }));
    // 20 * 3600 is 72000, between 43200 and the end of the day, so the second section takes over.
    m_nSecondOfDay = 20 * 3600;
    ASSERT_TRUE(live_test::WaitFor([&] { return m_live.Opened(0).contains("DEMO-IPC-01$1$0$0"); }))
        << "after noon the second section runs";
    EXPECT_EQ(0, pView->StopProject("Whole day"));
}

TEST_F(TourModule, AProjectByTimeOfDayOpensAgainWithItsSectionsAndKeepsItsEdits)
{
    ASSERT_GT(MakeTask("Morning", {{0, "DEMO-NVR-01$1$0$0"}}), 0);
    ASSERT_GT(MakeTask("Afternoon", {{0, "DEMO-IPC-01$1$0$0"}}), 0);
    {
        // This dialog is gone before the next one loads the project, so what is read back comes
        // from the component and not from a dialog's own rows.
        QProjAbsoluteSetDlg dlg(m_task);
        AttachPageServices(&dlg, m_services);
        ASSERT_EQ(0, dlg.NewProject());
        dlg.SetProjectName("Office day");
        dlg.AddSection("Morning", "08:00", "12:00");
        dlg.AddSection("Afternoon", "12:00", "18:00");
        ASSERT_EQ(0, dlg.Save()) << dlg.Error().toStdString();
    }
    QProjAbsoluteSetDlg again(m_task);
    AttachPageServices(&again, m_services);
    ASSERT_EQ(0, again.LoadProject("Office day"));
    // A temporary dialog takes the failing load, so the one under test keeps the project it has
    // loaded.
    EXPECT_EQ(-1, QProjAbsoluteSetDlg(m_task).LoadProject("No such day"));
    QStandardItemModel* pRows = again.TimeInput()->Model();
    ASSERT_EQ(2, pRows->rowCount());
    // Times given as hours and minutes come back with seconds: 08:00 reads 08:00:00.
    const QStringList first{pRows->item(0, 0)->text(), pRows->item(0, 1)->text(), pRows->item(0, 2)->text()};
    EXPECT_EQ(QStringList({"08:00:00", "12:00:00", "Morning"}), first);
    EXPECT_EQ(2, again.TimeBar()->GetSections(0).size()) << "the day bar follows the table";
    EXPECT_FALSE(again.NameEdit()->isEnabled()) << "the name is the project's key";
    // Moves the end of Afternoon from 18:00 to 20:00, which still leaves the sections apart.
    pRows->item(1, 1)->setText("20:00:00");
    ASSERT_EQ(0, again.Save()) << again.Error().toStdString();
    std::list<SchemeProjectTask> items;
    int nMode = -1;
    // Asks the component itself, so the check does not rest on the dialog that made the edit.
    ASSERT_EQ(0, m_task->LoadProjToInfoList("Office day", &items, &nMode));
    ASSERT_EQ(2u, items.size());
    // The stored end is in seconds of the day, 72000 for 20:00. Afternoon is still the last item,
    // as it was the last row.
    EXPECT_EQ(20u * 3600, items.back().endTime);
    std::vector<std::string> projects;
    m_task->GetProjList(&projects);
    EXPECT_EQ(1u, projects.size()) << "changed, not added";
}

// A plain TEST without the fixture, because the view must be looked at before it has been given a
// component.
TEST(TourView, BeforeInitOnlyTheTwoAddCardsShowAndNoticesAreIgnored)
{
    QTaskCtrl view;
    EXPECT_EQ(1, view.TaskContainer()->GetItemCount());
    EXPECT_EQ(1, view.ProjContainer()->GetItemCount());
    // The spy listens before the click, so a request for the editor could not slip past it.
    QSignalSpy edits(&view, &QTaskCtrl::ChangeShowWnd);
    view.AddTaskCard()->AddButton()->click();
    EXPECT_EQ(0, edits.count()) << "no component, no editor";
    // Called by name through the meta-object, as a notice delivered to the slot would be. With no
    // component behind the view it must neither add a card nor leave a notice text.
    QMetaObject::invokeMethod(&view, "OnTaskNotifyMessage", Q_ARG(int, 3), Q_ARG(int, 0), Q_ARG(QString, ""));
    EXPECT_EQ(1, view.TaskContainer()->GetItemCount());
    EXPECT_EQ(QString(), view.Notice());
}

TEST_F(TourModule, CardsComeNewestFirstAndRenameAndDeleteGoThroughTheirGuards)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 500));
    const int nGate = MakeTask("Gate", {{0, "DEMO-NVR-01$1$0$0"}});
    const int nHall = MakeTask("Hall", {{0, "DEMO-IPC-01$1$0$0"}});
    // Ids grow in order of creation, which makes Hall the newer of the two.
    ASSERT_GT(nHall, nGate);
    QTaskCtrl* pView = m_manager->TaskView();
    ASSERT_EQ(3, pView->TaskContainer()->GetItemCount());
    EXPECT_EQ(pView->TaskCard(nHall), pView->TaskContainer()->GetThumbItem(1))
        << "the newest next to the add card";
    // Here only the view's requests count, not the editor page they open.
    QObject::disconnect(pView, &QTaskCtrl::ChangeShowWnd, m_manager.get(), nullptr);
    // The signal carries the id of the task to edit, or -1 for a new one. The add card and Gate's
    // settings button therefore give -1 and then Gate's id, and takeFirst() reads them off in that
    // order.
    QSignalSpy edits(pView, &QTaskCtrl::ChangeShowWnd);
    pView->AddTaskCard()->AddButton()->click();
    pView->TaskCard(nGate)->SettingButton()->click();
    EXPECT_EQ(QList<QVariant>({-1}), edits.takeFirst());
    EXPECT_EQ(QList<QVariant>({nGate}), edits.takeFirst());

    {
        // Another task's name is refused; one that differs in letter case is taken, and the notice renames.
        Answers answers(*m_services);
        QThumbCtrl* pHall = pView->TaskCard(nHall);
        // Sends the event a card sends when its name is edited. Gate belongs to the other task and
        // is refused; gate differs from it in one letter's case, which is enough to count as
        // another name.
        emit pHall->sgnThumbEvent(pHall, Thumb_Rename, "Gate");
        emit pHall->sgnThumbEvent(pHall, Thumb_Rename, "gate");
        EXPECT_EQ(QStringList({"task cannot be renamed!", "save success!"}), answers.Texts());
        // The card does not take the new name from the edit itself but from the notice that
        // follows, so it is waited for; the component is asked directly afterwards.
        ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskCard(nHall)->GetTaskName() == "gate"; }));
        EXPECT_EQ("gate", m_task->GetTaskName(nHall));
    }

    QProjAbsoluteSetDlg dlg(m_task);
    AttachPageServices(&dlg, m_services);
    ASSERT_EQ(0, dlg.NewProject());
    dlg.SetProjectName("Day");
    // Both projects hold Gate and neither holds Hall. Two holders are needed to see how the
    // refusal joins their names.
    dlg.AddSection("Gate", "08:00", "12:00");
    ASSERT_EQ(0, dlg.Save()) << dlg.Error().toStdString();
    QProjAbsoluteSetDlg evening(m_task);
    AttachPageServices(&evening, m_services);
    ASSERT_EQ(0, evening.NewProject());
    evening.SetProjectName("Evening");
    evening.AddSection("Gate", "18:00", "20:00");
    ASSERT_EQ(0, evening.Save()) << evening.Error().toStdString();
    {
        // A task projects hold stays, their names joined in the message's sentence; a free one goes
        // after the question, card and all.
        Answers answers(*m_services);
        // Gate is refused outright, with no question about deleting. Hall, held by no project,
        // gets the question, and the Ok set by default lets it go.
        pView->TaskCard(nGate)->DeleteButton()->click();
        pView->TaskCard(nHall)->DeleteButton()->click();
        EXPECT_EQ(QStringList({"STR_PRJ_ARG_INCLUDE_TASKID_UNDEL Day,Evening", "If delete the task?"}),
                  answers.Texts());
    }
    EXPECT_NE(nullptr, pView->TaskCard(nGate));
    EXPECT_EQ(nullptr, pView->TaskCard(nHall));
    // The card can no longer be looked up at once, but the container lets go of it later. Two
    // items remain: the add card and Gate.
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskContainer()->GetItemCount() == 2; }));
    // An id without a task gives an empty name, which shows that the component dropped it and not
    // just the view.
    EXPECT_EQ("", m_task->GetTaskName(nHall));
    {
        // Declined, nothing is deleted.
        Answers no(*m_services, Answer::Cancel);
        ASSERT_TRUE(live_test::WaitFor([&] { return pView->ProjCard("Day") != nullptr; }));
        // The question is still recorded when it is declined, so its text and the surviving card
        // are both checked.
        pView->ProjCard("Day")->DeleteButton()->click();
        EXPECT_EQ(QStringList({"If delete the project?"}), no.Texts());
        EXPECT_NE(nullptr, pView->ProjCard("Day"));
    }
}

TEST_F(TourModule, AStartWithoutAFreeLiveViewTurnsTheSwitchBackOff)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 500));
    const int nGate = MakeTask("Gate", {{0, "DEMO-NVR-01$1$0$0"}});
    const int nHall = MakeTask("Hall", {{0, "DEMO-IPC-01$1$0$0"}});
    QTaskCtrl* pView = m_manager->TaskView();
    // Started with a click here, so the path from the switch to the component is covered too.
    pView->TaskCard(nGate)->Switch()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_live.Opened(0).contains("DEMO-NVR-01$1$0$0"); }));
    Answers answers(*m_services);
    QCheckBox* pHall = pView->TaskCard(nHall)->Switch();
    // The click turns the box on before the start is attempted. Since Gate holds the only live
    // view, the refusal has to put the box back, otherwise it would show a running task that is
    // not there.
    pHall->click();
    EXPECT_EQ(QStringList({"Task is running!"}), answers.Texts());
    EXPECT_FALSE(pHall->isChecked());
    // A running task is not opened in the editor, nor is the store imported over it.
    QSignalSpy edits(pView, &QTaskCtrl::ChangeShowWnd);
    pView->TaskCard(nGate)->SettingButton()->click();
    pView->ImportButton(0)->click();
    EXPECT_EQ(0, edits.count());
    // Answers gathers from its construction on, so the list holds the three refusals in order: the
    // start, the settings button, the import.
    EXPECT_EQ(QStringList({"Task is running!", "task is executing!", "task is executing!"}), answers.Texts());
    pView->TaskCard(nGate)->Switch()->click();
    // A running task has an id of at least 1, so anything lower means the live view is free again.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_task->GetRunningTaskId(&m_live.m_listener) < 1; }));
}

TEST_F(TourModule, ExportWritesTheStoreAndImportRebuildsBothTabsAfterTheQuestion)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 500));
    const int nGate = MakeTask("Gate", {{0, "DEMO-NVR-01$1$0$0"}});
    ASSERT_GT(nGate, 0);
    QTaskCtrl* pView = m_manager->TaskView();
    QTemporaryDir dir;
    const QString strFile = dir.filePath("tour-export.xml");
    // No path has been chosen yet, so the file request counts as cancelled and nothing may be
    // written.
    pView->ExportButton(1)->click();
    EXPECT_FALSE(QFile::exists(strFile)) << "cancelled";
    m_services->ChoosePath(strFile);
    pView->ExportButton(1)->click();
    ASSERT_TRUE(QFile::exists(strFile));
    EXPECT_EQ(QStringList{"Export success"}, m_services->Notices());
    // The cancelled request is on record too, which is why the one that wrote the file is at index
    // 1.
    ASSERT_EQ(2, m_services->FileRequests().size());
    EXPECT_EQ(guitest::TestPageServices::FileRequest::Save, m_services->FileRequests()[1].request);
    EXPECT_EQ(FileKind::Document, m_services->FileRequests()[1].kind);
    // The task goes; the import brings it back.
    {
        Answers answers(*m_services);
        pView->TaskCard(nGate)->DeleteButton()->click();
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskContainer()->GetItemCount() == 1; }));
    // The import is started from the projects' tab while the result is looked for among the tasks,
    // so it has to rebuild both.
    pView->Tabs()->setCurrentIndex(1);
    {
        Answers answers(*m_services);
        m_services->ChoosePath(strFile);
        pView->ImportButton(1)->click();
        // Waits while Answers is still alive, so the success message falls within its texts. The
        // task is looked up by name with any id above 0, since the import need not give it the id
        // it had.
        ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskIdOf("Gate") > 0; }));
        EXPECT_EQ(QStringList({"import Proj will make the current Proj be deleted ,are you  sure?",
                               "Import Proj success!"}),
                  answers.Texts());
    }
}

TEST_F(TourModule, SectionsAndNamesAreCheckedBeforeTheyReachTheComponent)
{
    ASSERT_GT(MakeTask("A", {{0, "DEMO-NVR-01$1$0$0"}}), 0);
    ASSERT_GT(MakeTask("B", {{0, "DEMO-IPC-01$1$0$0"}}), 0);
    struct Section {
        const char* task;
        const char* begin;
        const char* end;
    };
    // One attempt to save: the sections, the name, whether the leave box is ticked, and the text
    // the user must be told. The last decides the expected result as well.
    struct Case {
        std::vector<Section> sections;
        QString name;
        bool leave;
        const char* told;  // empty: saved
    };
    // The longest name accepted: 60 characters pass, and the same with one more is refused.
    const QString sixty(60, 'n');
    // The order matters: the first case stores Touching, and a later one needs that name to be
    // taken. An overlap is found whichever way the rows are listed: 12:00 to 18:00 followed by
    // 08:00 to 12:00:01 is refused for a single second.
    const Case cases[] = {
        {{{"A", "08:00", "12:00"}, {"B", "12:00", "18:00"}}, "Touching", false, ""},
        {{{"A", "08:00", "12:00"}, {"B", "11:00", "18:00"}},
         "P",
         false,
         "time set error, time sections can not repeat!"},
        {{{"B", "12:00", "18:00"}, {"A", "08:00", "12:00:01"}},
         "P",
         false,
         "time set error, time sections can not repeat!"},
        {{{"A", "12:00", "08:00"}}, "P", false, "time set error, begin time can not over end time!"},
        {{{"C", "08:00", "12:00"}}, "P", false, "task set error, every sections must select task!"},
        {{{"A", "08:00", "09:00"}}, "", false, "Be sure that the projName is not empty."},
        {{{"A", "08:00", "09:00"}}, "   ", false, "Be sure that the projName is not include space."},
        {{{"A", "08:00", "09:00"}}, "a&b", false, "Be sure that the projName is not include \\%\"&<>'"},
        {{{"A", "08:00", "09:00"}},
         sixty + "n",
         false,
         "Be sure that the length of projName is not more than 20"},
        {{{"A", "08:00", "09:00"}}, sixty, false, ""},
        {{{"A", "08:00", "09:00"}}, "Touching", false, "The projName has used, please use other name!"},
        {{}, "Nothing", false, "this proj has no task,please addin task item first."},
        {{}, "Leave only", true, ""},
    };
    // Each case has its own dialog, so rows and names do not carry over. What carries over is the
    // projects saved in the component.
    for (const Case& c : cases) {
        QProjAbsoluteSetDlg dlg(m_task);
        AttachPageServices(&dlg, m_services);
        ASSERT_EQ(0, dlg.NewProject());
        // The offered first row goes for an empty project.
        dlg.TimeInput()->ClearRows();
        for (const Section& section : c.sections)
            dlg.AddSection(section.task, section.begin, section.end);
        dlg.SetProjectName(c.name);
        dlg.LeaveBox()->setChecked(c.leave);
        // Made after the dialog is filled, so only what Save asks is counted.
        Answers answers(*m_services);
        const int r = dlg.Save();
        // An empty text means the save must succeed and ask nothing; any other text means a
        // refusal with exactly that one question.
        EXPECT_EQ(*c.told == 0, r == 0) << c.name.toStdString() << " " << c.told;
        EXPECT_EQ(*c.told ? QStringList{QString::fromUtf8(c.told)} : QStringList(), answers.Texts())
            << c.name.toStdString();
    }
    // A leave task deleted since loads with none current, and Save waits for a choice.
    {
        // Goes straight to the component, with an id that belongs to no task, because the dialog
        // offers only tasks that exist.
        std::list<SchemeProjectTask> leave(1);
        leave.front().id = 9999;
        ASSERT_EQ(0, m_task->AddProject("Gone leave", &leave, 0));
        QProjAbsoluteSetDlg dlg(m_task);
        AttachPageServices(&dlg, m_services);
        ASSERT_EQ(0, dlg.LoadProject("Gone leave"));
        EXPECT_TRUE(dlg.LeaveBox()->isChecked());
        // The combo box has no current entry at -1. Falling back to the first task instead would
        // change the project without the user's knowledge.
        EXPECT_EQ(-1, dlg.LeaveTask()->currentIndex());
        dlg.TimeInput()->ClearRows();
        Answers answers(*m_services);
        EXPECT_NE(0, dlg.Save());
        EXPECT_EQ(QStringList{"Choose the leave task."}, answers.Texts());
        // With an entry chosen, the same dialog saves without being loaded again.
        dlg.LeaveTask()->setCurrentIndex(0);
        EXPECT_EQ(0, dlg.Save()) << dlg.Error().toStdString();
    }
    // Blanks around a name pass on its trimmed form; the leave task is an item of no section.
    std::list<SchemeProjectTask> items;
    // Reads the project the last case of the table stored. A leave task has equal begin and end
    // times of 0, which is how it is told from a section, but its id must be that of a real task.
    int nMode = -1;
    ASSERT_EQ(0, m_task->LoadProjToInfoList("Leave only", &items, &nMode));
    ASSERT_EQ(1u, items.size());
    EXPECT_EQ(0u, items.front().beginTime);
    EXPECT_EQ(0u, items.front().endTime);
    EXPECT_NE(0u, items.front().id);
}

}  // namespace
