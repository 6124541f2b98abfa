// The tour module's task editor over the real tour component: the local preview setting, the
// pages shown one at a time, the draft in the count, the grid and the table, the defaults, the
// save's reasons, custom layouts and stored window counts.
#include "TourModuleFixture.h"

namespace {

using namespace GXM;
using namespace GXM::tour_module;

// One run of the loop sets the option and the next clears it, and each pass reads the result off
// the tree's context menu, since the editor's menu is where the setting becomes visible.
TEST_F(TourModule, TheLocalPreviewSettingReachesTheEditorPage)
{
    // Without a preview to apply it to the module says so, yet keeps the setting.
    // Set, the tree's menu offers the main stream alone.
    QTaskSetDlg* pEditor = m_manager->TaskEditor();
    // The menu is looked up by object name, so the assertion below has to come before the lambda
    // that walks its actions.
    auto* pMenu = pEditor->findChild<QMenu*>("TaskTreeMenu");
    ASSERT_NE(nullptr, pMenu);
    TreeItem camera(nullptr, nullptr);
    camera.SetType(TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO);
    camera.SetId("DEMO-NVR-01$1$0$0");
    camera.SetStatus(1);
    // Flattens the submenus into one list of texts and tags the disabled entries, so that a single
    // string comparison covers wording, order and state. Top-level actions without a submenu add
    // nothing.
    const auto enabled = [&] {
        QStringList out;
        for (QAction* pAction : pMenu->actions())
            if (pAction->menu())
                for (QAction* pSub : pAction->menu()->actions())
                    out << (pSub->text() + (pSub->isEnabled() ? "" : " (off)"));
        return out;
    };
    // 1 goes before 0, so the second pass shows that clearing the setting turns the entries on
    // again, not merely that they start that way.
    for (const unsigned char nOption : {1, 0}) {
        EXPECT_EQ(-1, m_manager->ApplyLocalSetting(nOption));
        // The view's own signal is emitted here, so the editor is opened through the module's
        // connection instead of a direct call.
        emit m_manager->TaskView()->ChangeShowWnd(-1);
        pEditor->OnPopRCTreeMenu(&camera, pEditor);
        // Hiding the popup at once keeps it from holding on to mouse and keyboard; the actions
        // keep their texts and states and can still be read.
        pMenu->hide();
        const QString strOff = nOption != 0 ? " (off)" : "";
        // mid(1) drops the first entry, the main stream, which stays on either way. With option 1
        // the rest must read "open video by sub stream (off), open video by three stream (off)";
        // with 0 the same without the tags.
        EXPECT_EQ(
            ("open video by sub stream" + strOff + ", open video by three stream" + strOff).toStdString(),
            enabled().mid(1).join(", ").toStdString())
            << nOption;
        m_manager->ShowTaskCtrlSetDlg(-2);
    }
}

// The steps build on each other: the task saved as "Pages" is later the spin-time editor's card
// and the task started at the end, so moving a step can break those after it.
TEST_F(TourModule, TheModuleShowsOnePageAtATimeAndTheEditorsFollowItsState)
{
    // isVisible() is false for a child of a hidden window, so the module has to be on screen
    // before the pages can be told apart.
    ASSERT_TRUE(live_test::Show(*m_manager, 927, 646));
    QTaskCtrl* pView = m_manager->TaskView();
    QTaskSetDlg* pEditor = m_manager->TaskEditor();
    QProjRelativeSetDlg* pSpin = m_manager->RelativeEditor();
    QProjAbsoluteSetDlg* pDay = m_manager->AbsoluteEditor();
    // Returns the names of the visible pages instead of testing one, so comparing with a
    // one-element list proves both that the wanted page is on and that the other three are off.
    const auto shown = [&] {
        QStringList pages;
        for (QWidget* p : {static_cast<QWidget*>(pView), static_cast<QWidget*>(pEditor),
                           static_cast<QWidget*>(pSpin), static_cast<QWidget*>(pDay)})
            if (p->isVisible())
                pages << p->objectName();
        return pages;
    };
    EXPECT_EQ(QStringList{"QTaskCtrl"}, shown());
    for (int n : {0, -3})
        m_manager->ShowTaskCtrlSetDlg(n);
    for (int n : {2, -1})
        m_manager->OnShowProjSetDlg(n);
    EXPECT_EQ(QStringList{"QTaskCtrl"}, shown()) << "values that name no page";

    // The add card opens the editor in place of the lists, filling the module.
    pView->AddTaskCard()->AddButton()->click();
    EXPECT_EQ(QStringList{"QTaskSetDlg"}, shown());
    EXPECT_EQ(m_manager->rect(), pEditor->geometry());
    auto* pSave = pEditor->findChild<QPushButton*>("m_btnOK");
    auto* pCancel = pEditor->findChild<QPushButton*>("m_btnCancel");
    ASSERT_TRUE(pSave && pCancel);
    // The draft is given a name and a channel first, so that Cancel really has something to
    // discard.
    pEditor->SetTaskName("Dropped");
    pEditor->AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
    {
        // Cancel leaves at once, changed or not, and stores nothing.
        Answers none(*m_services);
        // The recorder has a block of its own, so that it is gone before the one for the save is
        // made. Its empty list shows that no question was asked.
        pCancel->click();
        EXPECT_TRUE(none.Texts().isEmpty());
        EXPECT_EQ(QStringList{"QTaskCtrl"}, shown());
        EXPECT_LT(pView->TaskIdOf("Dropped"), 1);
    }
    pView->AddTaskCard()->AddButton()->click();
    EXPECT_TRUE(pEditor->Draft().Name().isEmpty()) << "a new task starts empty";
    pEditor->SetTaskName("Pages");
    pEditor->AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
    // The picture is taken while the filled editor is still open, because the save below brings
    // the lists back.
    skin_test::Save(m_manager->grab().toImage(), "tour-module-editor-page");
    {
        Answers told(*m_services);
        pSave->click();
        EXPECT_EQ(QStringList{"save success!"}, told.Texts()) << "in a box, before the lists come back";
    }
    EXPECT_EQ(QStringList{"QTaskCtrl"}, shown()) << "saved, the lists come back";
    // The id is polled, since the view may take up the new task only after the save has returned;
    // an id above 0 means the name was found.
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->TaskIdOf("Pages") > 0; }));
    const int nId = pView->TaskIdOf("Pages");

    // The spin-time editor opens where the lists were; back, the lists take the day editor's place.
    pView->setGeometry(10, 20, 600, 400);
    m_manager->OnShowProjSetDlg(1);
    EXPECT_EQ(QStringList{"QProjRelativeSetDlg"}, shown());
    EXPECT_EQ(QRect(10, 20, 600, 400), pSpin->geometry());
    // The day editor stays hidden but gets a size unlike the spin-time editor's 600 by 400, so the
    // check after Cancel shows which of the two the lists copied.
    pDay->setGeometry(0, 0, 300, 200);
    pSpin->CancelButton()->click();
    EXPECT_EQ(QStringList{"QTaskCtrl"}, shown());
    EXPECT_EQ(QRect(0, 0, 300, 200), pView->geometry());
    // A resize reaches the hidden pages too.
    m_manager->resize(900, 600);
    for (QWidget* p : {static_cast<QWidget*>(pView), static_cast<QWidget*>(pEditor),
                       static_cast<QWidget*>(pSpin), static_cast<QWidget*>(pDay)})
        EXPECT_EQ(QRect(0, 0, 900, 600), p->geometry()) << p->objectName().toStdString();

    // Lost and back: twice off and once on leaves every page on; the spin-time
    // editor's every field, button and card are off meanwhile.
    ASSERT_EQ(0, pSpin->NewProject());
    ASSERT_TRUE(pSpin->AddTask("Pages", 5));
    // The controls are looked up anew on each call, so no pointer is carried over a change of
    // state. A name that finds nothing gives null, which the first loop asserts against before
    // using it.
    const auto spinControls = [&] {
        std::vector<QWidget*> controls;
        for (const char* pszName :
             {"m_lineEditProjName", "m_comboBoxTaskList", "m_lineEditSpinTime", "m_btnAdd", "m_btnCancel"})
            controls.push_back(pSpin->findChild<QWidget*>(pszName));
        controls.push_back(pSpin->SaveButton());
        controls.push_back(pSpin->Card(0));
        return controls;
    };
    // Two losses against one return: if the calls were counted, 2 - 1 would leave the pages off.
    // The state is a plain on or off, and the extra Enable() further down must not upset it
    // either.
    m_manager->Disable();
    m_manager->Disable();
    EXPECT_FALSE(pView->ImportButton(0)->isEnabled());
    EXPECT_FALSE(pSave->isEnabled());
    EXPECT_FALSE(pDay->SaveButton()->isEnabled());
    for (QWidget* pControl : spinControls()) {
        ASSERT_NE(nullptr, pControl);
        EXPECT_FALSE(pControl->isEnabled()) << pControl->objectName().toStdString();
    }
    m_manager->Enable();
    EXPECT_TRUE(pView->ImportButton(0)->isEnabled());
    EXPECT_TRUE(pSave->isEnabled());
    EXPECT_TRUE(pDay->CancelButton()->isEnabled());
    for (QWidget* pControl : spinControls())
        EXPECT_TRUE(pControl->isEnabled()) << pControl->objectName().toStdString();
    m_manager->Enable();
    EXPECT_FALSE(m_manager->IsDisabled());

    // A task that starts while the editor is open brings the lists to the front.
    pView->TaskCard(nId)->SettingButton()->click();
    EXPECT_EQ(QStringList{"QTaskSetDlg"}, shown());
    // The name in the field proves that the card's own task was loaded, not an empty draft.
    EXPECT_EQ("Pages", pEditor->findChild<QLineEdit*>("m_editTaskName")->text());
    // The task is started on the component itself, past the view, so the module learns of it from
    // the component's notice. That is why the change of page is waited for.
    ASSERT_EQ(0, m_task->StartTask(nId, &m_live.m_listener, ""));
    ASSERT_TRUE(live_test::WaitFor([&] { return shown() == QStringList{"QTaskCtrl"}; }));
    EXPECT_TRUE(pEditor->findChild<QLineEdit*>("m_editTaskName")->text().isEmpty()) << "the editor was reset";
    m_task->StopTask(&m_live.m_listener, "");
}

TEST_F(TourModule, ATaskStartsOnTheFreeLiveViewItsModulePrefers)
{
    LiveView second;
    // The second view has to be known twice: to the component, which plays on it, and to the
    // module, which chooses among its listeners. Without both it could not be picked and started.
    ASSERT_EQ(0, m_task->SetListener(&second.m_listener));
    m_manager->AddTaskListener(&second.m_listener);
    // The preference is a plain test on the listener's address, so it holds for the second view
    // and rejects the fixture's.
    m_manager->SetPreferenceTest([&](ITaskListener* pView) { return pView == &second.m_listener; });
    const int nId = MakeTask("Preferred", {{0, "DEMO-NVR-01$1$0$0"}});
    ASSERT_GT(nId, 0);
    ASSERT_EQ(0, m_manager->TaskView()->StartTask(nId));
    // StartTask() returning 0 does not mean the channel is open yet. Waiting here also gives the
    // check of the first view its worth, as by then the start has gone somewhere.
    ASSERT_TRUE(live_test::WaitFor([&] { return second.Opened(0).contains("DEMO-NVR-01$1$0$0"); }));
    EXPECT_TRUE(m_live.Opened(0).isEmpty()) << "the first view was free but not preferred";
    // Stopping comes before removing the listener, and both before the function ends, because the
    // component was handed the address of a member of a local object.
    m_task->StopTask(&second.m_listener, "");
    m_task->DeleteListener(&second.m_listener);
}

// The view shows the draft: the count's combo, the grid's cells with their
// captions and fills, and the table the shown window's channels.
TEST_F(TourModule, TheEditorShowsItsDraftInTheCountTheGridAndTheTable)
{
    kva_test::UserFolders folders;
    ASSERT_TRUE(live_test::Show(*m_manager, 927, 646));
    m_manager->ShowTaskCtrlSetDlg(-1);
    QTaskSetDlg* pEditor = m_manager->TaskEditor();
    auto* pCount = pEditor->findChild<QComboBox*>("m_cmbWindowNum");
    auto* pGrid = pEditor->findChild<QSmartWnd*>("m_bTaskCtrlWnd");
    auto* pTable = pEditor->findChild<QTableView*>("m_listWndInfo");
    ASSERT_TRUE(pCount && pGrid && pTable);
    QStringList counts;
    for (int i = 0; i < pCount->count(); ++i)
        counts << pCount->itemText(i);
    EXPECT_EQ((QStringList{"1", "4", "6", "8", "9", "13", "16", "20", "25", "36", "64", "Custom Layout"}),
              counts);
    EXPECT_EQ(1, pGrid->GetSplitNum());
    EXPECT_EQ("No video binded", pGrid->GetWndTitle(0));
    // Reads the model and not the painted table, so hidden columns are part of each row; cells are
    // joined with "|" in column order.
    const auto rows = [&] {
        QStringList out;
        for (int r = 0; r < pTable->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < pTable->model()->columnCount(); ++c)
                cells << pTable->model()->index(r, c).data().toString();
            out << cells.join("|");
        }
        return out;
    };

    // A fatal assertion inside a lambda leaves just the lambda, which must return void for it; the
    // test itself goes on after a failed pick.
    const auto choose = [&](const QString& strCount) { ASSERT_TRUE(combo_test::Pick(pCount, strCount)); };
    Answers none(*m_services);
    choose("9");
    EXPECT_EQ(9, pGrid->GetSplitNum());
    // AddChannel() and the grid count windows from 0, while the table model, its window column and
    // ChannelCount() count from 1. The channels added at 4 are therefore listed under window 5.
    pEditor->AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
    // The two channels of this window differ in stay and stream, so their rows cannot be confused:
    // the call with the extra arguments shows "assist stream", the one without them "main stream".
    pEditor->AddChannel(4, "DEMO-NVR-01$1$0$4", 30, 2, 7);
    pEditor->AddChannel(4, "DEMO-NVR-01$1$0$5", 40);
    pEditor->AddChannel(8, "DEMO-NVR-01$1$0$8", 20);
    EXPECT_EQ("2 video binded", pGrid->GetWndTitle(4));
    EXPECT_EQ("No video binded", pGrid->GetWndTitle(3));
    // A click in the grid lists that window: name, id, stay, preset, stream, camera, -, window.
    QTest::mouseClick(pGrid->Cell(4), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(5, qobject_cast<TaskTableModel*>(pTable->model())->Window());
    EXPECT_EQ((QStringList{"DEMO-NVR-01$1$0$4|DEMO-NVR-01$1$0$4|30|null|assist stream|normal camera||5",
                           "DEMO-NVR-01$1$0$5|DEMO-NVR-01$1$0$5|40|null|main stream|normal camera||5"}),
              rows());
    // The id and window columns are hidden from the user but still filled, which is why the rows
    // compared above contain them.
    EXPECT_TRUE(pTable->isColumnHidden(1));
    EXPECT_TRUE(pTable->isColumnHidden(7));
    // Fewer windows drop the channels of the others at once, without a question.
    choose("4");
    EXPECT_EQ(4, pGrid->GetSplitNum());
    EXPECT_EQ(4, pEditor->Draft().WindowCount());
    EXPECT_EQ(1, qobject_cast<TaskTableModel*>(pTable->model())->Window());
    EXPECT_EQ(1, rows().size());
    // Going back to 9 brings the cell back on screen, which is the way to tell a dropped channel
    // from one merely out of sight.
    choose("9");
    EXPECT_EQ("No video binded", pGrid->GetWndTitle(4)) << "gone, not hidden";
    EXPECT_TRUE(none.Texts().isEmpty()) << none.Texts().join(", ").toStdString();
    // The grid's menu clears the window it was opened on.
    QTest::mouseClick(pGrid->Cell(0), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    auto* pMenu = pEditor->findChild<QTaskSetMenu*>();
    ASSERT_NE(nullptr, pMenu);
    // The popup is closed before its action is used; trigger() works on a hidden menu as well.
    pMenu->hide();
    ASSERT_EQ(1, pMenu->actions().size());
    EXPECT_EQ("Clear current window info", pMenu->actions().front()->text());
    pMenu->actions().front()->trigger();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ("No video binded", pGrid->GetWndTitle(0));
    skin_test::Save(pEditor->grab().toImage(), "tour-editor-empty-grid");
}

TEST_F(TourModule, TheDefaultsOfNewChannelsAreSaidWhenRefusedAndKeptInTheLocalSettings)
{
    kva_test::UserFolders folders;
    ASSERT_TRUE(live_test::Show(*m_manager, 927, 646));
    m_manager->ShowTaskCtrlSetDlg(-1);
    QTaskSetDlg* pEditor = m_manager->TaskEditor();
    auto* pStay = pEditor->findChild<QLineEdit*>("lineEditSpinTimes");
    auto* pStream = pEditor->findChild<QComboBox*>("cmbStreamType");
    ASSERT_TRUE(pStay && pStream);
    // Each limit's case is the draft's; here the field tells the refusal and keeps the setting.
    const auto type = [&](const char* pszText) {
        pStay->setText(pszText);
        QTest::keyClick(pStay, Qt::Key_Return);
        QApplication::processEvents();
    };
    {
        Answers told(*m_services);
        // 9 is one second below the lower limit and "abc" is no number, so the two inputs reach
        // different messages.
        for (const char* pszText : {"9", "abc"})
            type(pszText);
        EXPECT_EQ((QStringList{"Be true that the stay time is not in 10s-12h",
                               "Be true that the stay time is Digital"}),
                  told.Texts());
    }
    // Both refusals leave the draft's earlier default of 10 in force.
    EXPECT_EQ(10, pEditor->Draft().DefaultStay());
    // 43200 seconds are 12 hours, the top of the accepted range, so this also checks that the
    // limit itself is allowed.
    type("43200");
    // The stored stream is the combo's index plus one: index 2 is kept as 3 and shown as "third
    // stream".
    pStream->setCurrentIndex(2);
    EXPECT_EQ(43200, m_services->ReadInt(IntSetting::TourStayTime));
    EXPECT_EQ(3, m_services->ReadInt(IntSetting::TourStreamType));
    EXPECT_EQ(43200, pEditor->Draft().DefaultStay());
    EXPECT_EQ(3, pEditor->Draft().DefaultStream());
    // A fresh editor has no draft to inherit from the first one, so its values must come from the
    // stored settings.
    QTaskSetDlg next(m_task, m_manager.get());
    EXPECT_EQ(43200, next.Draft().DefaultStay());
    EXPECT_EQ(3, next.Draft().DefaultStream());
    EXPECT_EQ("43200", next.findChild<QLineEdit*>("lineEditSpinTimes")->text());
    EXPECT_EQ("third stream", next.findChild<QComboBox*>("cmbStreamType")->currentText());
}

TEST_F(TourModule, TheEditorSaysInABoxWhyItDoesNotSaveAndStoresOnlyWhatChanged)
{
    // This stored task exists so that the last case below has a name to collide with.
    const int nId = MakeTask("Front", {{0, "DEMO-NVR-01$1$0$0"}});
    ASSERT_GT(nId, 0);
    QTaskSetDlg dlg(m_task);
    AttachPageServices(&dlg, m_services);
    dlg.LoadTask(-1);
    // Each case breaks one rule and keeps the others: 81 characters are one over the description's
    // 80, 21 one over the name's 20, and a name of two blanks counts as empty.
    const struct {
        QString name;
        QString desc;
        QString told;
    } cases[] = {{"Back", "a <b>", "Be true that the schemedes is not include \\%\"&<>'"},
                 {"Back", QString(81, 'x'), "Task description is not longer than 80!"},
                 {QString(21, 'n'), "", "Task name is not longer than 20!"},
                 {"  ", "", "task cannot be null!"},
                 {"Front", "", "task cannot be renamed!"}};
    // Both fields are set on every pass, so nothing of the previous case is left, and a refused
    // save leaves the editor usable for the next.
    for (const auto& c : cases) {
        Answers told(*m_services);
        dlg.SetTaskName(c.name);
        dlg.SetDescription(c.desc);
        EXPECT_EQ(TaskSave::Refused, dlg.Save()) << c.told.toStdString();
        EXPECT_EQ(QStringList{c.told}, told.Texts());
        // An Ok-only box shows that the refusal is a statement and leaves the user nothing to
        // decide.
        EXPECT_EQ(Buttons::Ok, m_services->Questions().back().buttons);
    }
    // The name field takes more than twenty characters, so that the check is the one to say so.
    auto* pName = dlg.findChild<QLineEdit*>("m_editTaskName");
    ASSERT_NE(nullptr, pName);
    pName->clear();
    QTest::keyClicks(pName, QString(25, 'k'));
    EXPECT_EQ(25, pName->text().size());
    dlg.SetTaskName("Back");
    // The field holds a single line, so the line break is expected to come back from the store as
    // a blank: "two lines".
    dlg.SetDescription("two\nlines");
    {
        Answers told(*m_services);
        ASSERT_EQ(TaskSave::Saved, dlg.Save());
        EXPECT_EQ(QStringList{"save success!"}, told.Texts());
    }
    // This editor stands outside the module, so the view is reloaded before it is asked for the
    // new id.
    m_manager->TaskView()->Reload();
    const int nBack = m_manager->TaskView()->TaskIdOf("Back");
    EXPECT_EQ("two lines", m_task->GetTaskDesc(nBack));

    // Opened again: its own name passes, and saving without a change stores nothing and says nothing.
    QTaskSetDlg again(m_task);
    AttachPageServices(&again, m_services);
    ASSERT_EQ(0, again.LoadTask(nBack));
    EXPECT_EQ("two lines", again.findChild<QLineEdit*>("m_editDescription")->text());
    EXPECT_FALSE(again.Draft().HasChanges());
    {
        Answers none(*m_services);
        EXPECT_EQ(TaskSave::Unchanged, again.Save());
        EXPECT_TRUE(none.Texts().isEmpty());
    }
    again.SetDescription("one line");
    EXPECT_EQ(TaskSave::Saved, again.Save());
    EXPECT_EQ("one line", m_task->GetTaskDesc(nBack));
}

TEST_F(TourModule, ATaskOnACustomLayoutKeepsItsLayoutAndWindows)
{
    // Five windows: the top row's two unit cells merged, three single cells below.
    TaskWndScheme layout = TaskWndScheme::Uniform(2, 3);
    layout.Merge(0, 0, 2, 1);
    layout.count = layout.CountWindows();
    ASSERT_EQ(5, layout.count);
    // The store is one instance shared by the whole process, so the slot's old layout is kept and
    // put back at the end for the tests that follow.
    const TaskWndScheme kept = CWndSplitStore::Instance().m_custom[1];
    CWndSplitStore::Instance().m_custom[1] = layout;
    ASSERT_TRUE(live_test::Show(*m_manager, 927, 646));
    m_manager->ShowTaskCtrlSetDlg(-1);
    QTaskSetDlg* pEditor = m_manager->TaskEditor();
    auto* pGrid = pEditor->findChild<QSmartWnd*>("m_bTaskCtrlWnd");
    auto* pCount = pEditor->findChild<QComboBox*>("m_cmbWindowNum");
    pEditor->SetTaskName("Custom");
    pEditor->AddChannel(0, "DEMO-NVR-01$1$0$0", 20);
    // A layout's id is 100 plus its slot: 101 below selects m_custom[1], while 99 lies under the
    // range and 112 above it. Neither may touch the draft, which keeps its one window.
    pEditor->OnCustomSplitChanged(99);
    pEditor->OnCustomSplitChanged(112);
    EXPECT_EQ(1, pEditor->Draft().WindowCount()) << "ids outside the store change nothing";
    pEditor->OnCustomSplitChanged(101);
    EXPECT_EQ(5, pEditor->Draft().WindowCount());
    EXPECT_EQ(5, pGrid->GetSplitNum());
    EXPECT_TRUE(pGrid->GetCustomSplitFlag());
    EXPECT_EQ("Custom Layout", pCount->currentText());
    EXPECT_EQ(1, pEditor->Draft().ChannelCount(1)) << "the first window keeps its channel";
    // Index 4 is the layout's last window, so finding this channel in window 5 after loading
    // proves that the full window count was stored.
    pEditor->AddChannel(4, "DEMO-IPC-01$1$0$0", 20);
    skin_test::Save(m_manager->grab().toImage(), "tour-editor-custom-layout");
    ASSERT_EQ(TaskSave::Saved, pEditor->Save());
    m_manager->TaskView()->Reload();
    const int nId = m_manager->TaskView()->TaskIdOf("Custom");
    ASSERT_GT(nId, 0);

    // A second editor reads the task back from the component, so the layout it shows cannot be
    // left over from the first one's draft.
    QTaskSetDlg again(m_task);
    ASSERT_EQ(0, again.LoadTask(nId));
    EXPECT_EQ(5, again.Draft().WindowCount());
    EXPECT_EQ(5, again.Draft().Scheme().count);
    EXPECT_EQ("Custom Layout", again.findChild<QComboBox*>("m_cmbWindowNum")->currentText());
    EXPECT_EQ(1, again.Draft().ChannelCount(5));
    // Back to a standard count: the layout goes with it.
    again.SetWindowCount(4);
    // A scheme count of -1 stands for a standard split without a layout of its own.
    EXPECT_EQ(-1, again.Draft().Scheme().count);
    EXPECT_FALSE(again.findChild<QSmartWnd*>("m_bTaskCtrlWnd")->GetCustomSplitFlag());
    CWndSplitStore::Instance().m_custom[1] = kept;
}

TEST_F(TourModule, FewerWindowsDropChannelsAtOnceAndCancelKeepsTheStoredTask)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 927, 646));
    const int nId = MakeTask("Nine", {{0, "DEMO-NVR-01$1$0$0"}});
    ASSERT_GT(nId, 0);
    {
        // The stored task is widened through a separate editor that is gone before the module's
        // editor loads it. Index 6 is window 7, so the task ends up with nine windows and two
        // channels.
        QTaskSetDlg dlg(m_task);
        AttachPageServices(&dlg, m_services);
        ASSERT_EQ(0, dlg.LoadTask(nId));
        dlg.SetWindowCount(9);
        dlg.AddChannel(6, "DEMO-NVR-01$1$0$1", 20);
        ASSERT_EQ(TaskSave::Saved, dlg.Save());
    }
    QTaskSetDlg* pEditor = m_manager->TaskEditor();
    auto* pCount = pEditor->findChild<QComboBox*>("m_cmbWindowNum");
    // Created after the setup's save, so that its success message is not among the texts expected
    // to be empty.
    Answers none(*m_services);
    m_manager->ShowTaskCtrlSetDlg(nId);
    EXPECT_EQ(2, pEditor->Draft().ChannelCount(1) + pEditor->Draft().ChannelCount(7));
    // From here on just the draft has four windows; window 7 and its channel are lost to the edit
    // but not to the store.
    ASSERT_TRUE(combo_test::Pick(pCount, "4"));
    EXPECT_EQ(4, pEditor->Draft().WindowCount());
    EXPECT_EQ(0, pEditor->Draft().ChannelCount(7));
    pEditor->findChild<QPushButton*>("m_btnCancel")->click();
    EXPECT_FALSE(pEditor->isVisible());
    EXPECT_TRUE(none.Texts().isEmpty()) << none.Texts().join(", ").toStdString();
    TaskInfo stored;
    // Read from the component and not from the editor, because the question is what Cancel left in
    // the store.
    ASSERT_EQ(0, m_task->LoadTaskToInfoListEx(nId, &stored));
    int nChannels = 0;
    for (const TaskWndChannels& w : stored.windows)
        nChannels += static_cast<int>(w.channels.size());
    EXPECT_EQ(9u, stored.windows.size());
    EXPECT_EQ(2, nChannels) << "the stored task keeps the windows the edit dropped";
}

TEST_F(TourModule, StoredWindowCountsTheListLacksOpenAsTheyAreAndMoreThanTheGridHoldsAreCut)
{
    // Writes straight to the component, as the editor's list offers neither 2 nor 100 windows. The
    // check inside is non-fatal because the lambda returns a value, which a fatal one does not
    // allow.
    const auto store = [&](const char* pszName, int nWindows) {
        TaskInfo task;
        task.name = pszName;
        task.scheme.count = -1;
        for (int n = 0; n < nWindows; ++n) {
            TaskWndChannels w;
            w.index = n;
            TaskChannel c;
            // The remainder cycles through four channel ids, so every window gets a channel
            // however many there are: window 5 uses id 1.
            c.id = "DEMO-NVR-01$1$0$" + std::to_string(n % 4);
            c.timeSpan = 20;
            w.channels.push_back(c);
            task.windows.push_back(w);
        }
        EXPECT_EQ(0, m_task->AddTaskEx(pszName, nWindows, "", &task)) << pszName;
        m_manager->TaskView()->Reload();
        return m_manager->TaskView()->TaskIdOf(pszName);
    };
    // 2 is missing from the combo's list yet opens as it is, without a message; 100 is more than
    // the grid's 64 and is cut, which the user must be told.
    const struct {
        const char* name;
        int stored;
        int shown;
        const char* combo;
        bool told;
    } cases[] = {{"Two", 2, 2, "2", false}, {"Hundred", 100, 64, "64", true}};
    for (const auto& c : cases) {
        const int nId = store(c.name, c.stored);
        ASSERT_GT(nId, 0) << c.name;
        QTaskSetDlg dlg(m_task);
        AttachPageServices(&dlg, m_services);
        // The recorder has to be in place before LoadTask(), because the message about the cut
        // comes up while loading.
        Answers told(*m_services);
        ASSERT_EQ(0, dlg.LoadTask(nId)) << c.name;
        EXPECT_EQ(c.shown, dlg.Draft().WindowCount()) << c.name;
        EXPECT_EQ(c.shown, dlg.findChild<QSmartWnd*>("m_bTaskCtrlWnd")->GetSplitNum()) << c.name;
        EXPECT_EQ(c.combo, dlg.findChild<QComboBox*>("m_cmbWindowNum")->currentText()) << c.name;
        EXPECT_EQ(c.told, told.Texts().join(" ").contains("64")) << c.name;
        // What is saved is what the editor shows.
        dlg.SetDescription("again");
        ASSERT_EQ(TaskSave::Saved, dlg.Save()) << c.name;
        TaskInfo saved;
        ASSERT_EQ(0, m_task->LoadTaskToInfoListEx(nId, &saved));
        EXPECT_EQ(size_t(c.shown), saved.windows.size()) << c.name;
    }
}

TEST_F(TourModule, ThePagesTakeTheComponentsTheyNeedAndAnAddedProjectShowsAtOnce)
{
    // The module answers 0 whatever its pages refuse; a view without the PTZ component keeps nothing.
    QTaskCtrlManager bare;
    AttachPageServices(&bare, m_services);
    EXPECT_EQ(0, bare.Init(nullptr, m_pPtz, nullptr, nullptr, nullptr, &m_info, {}, m_pLog));
    QTaskCtrlManager partial;
    AttachPageServices(&partial, m_services);
    EXPECT_EQ(0, partial.Init(m_task, nullptr, nullptr, nullptr, nullptr, &m_info, {}, m_pLog));
    // One module lacks the task component and the other the PTZ component, and in both the add
    // button must lead nowhere.
    for (QTaskCtrlManager* pModule : {&bare, &partial}) {
        pModule->TaskView()->AddTaskCard()->AddButton()->click();
        // These modules are not on screen, so isVisible() would be false in any case;
        // isVisibleTo() tells whether the editor would appear if its module were shown.
        EXPECT_FALSE(pModule->TaskEditor()->isVisibleTo(pModule)) << "no task component, no editor";
    }

    // A project stored from this thread reaches the lists before the event loop runs again.
    const int nId = MakeTask("Hall", {{0, "DEMO-NVR-01$1$0$0"}});
    ASSERT_GT(nId, 0);
    std::list<SchemeProjectTask> items(1);
    items.front().id = static_cast<uint32_t>(nId);
    items.front().runtime = 300;
    ASSERT_EQ(0, m_task->AddProject("At once", &items, 1));
    ASSERT_NE(nullptr, m_manager->TaskView()->ProjCard("At once"));

    // The card's kind picks the editor the view prepares and the module shows.
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 600));
    // The spy must exist before EditProject(), as it records only what is emitted after it. The
    // argument 1 is the value with which OnShowProjSetDlg() opens the spin-time editor.
    QSignalSpy editors(m_manager->TaskView(), &QTaskCtrl::sgnChangeProjWnd);
    ASSERT_EQ(0, m_manager->TaskView()->EditProject("At once"));
    ASSERT_EQ(1, editors.count());
    EXPECT_EQ(1, editors[0][0].toInt());
    EXPECT_TRUE(m_manager->RelativeEditor()->isVisible());
    EXPECT_FALSE(m_manager->AbsoluteEditor()->isVisible());
    EXPECT_EQ(1, m_manager->RelativeEditor()->CardCount());
    m_manager->OnProjShowTaskCtrl();
    EXPECT_TRUE(m_manager->TaskView()->isVisible());
    QStringList names{"a", "b"};
    QComboBox* pBox = m_manager->TaskView()->CreateTaskViewComboBox(names);
    ASSERT_NE(nullptr, pBox);
    EXPECT_EQ(2, pBox->count());
    // Without a parent no other widget will delete the box, so the caller owns it and frees it
    // here.
    EXPECT_EQ(nullptr, pBox->parent());
    delete pBox;
}

TEST_F(TourModule, AStepsNoticeQueuedBehindTheProjectsStopLeavesItsCardStopped)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 600));
    const int nId = MakeTask("Gate", {{0, "DEMO-NVR-01$1$0$0"}});
    ASSERT_GT(nId, 0);
    std::list<SchemeProjectTask> items(1);
    items.front().id = static_cast<uint32_t>(nId);
    items.front().runtime = 300;
    ASSERT_EQ(0, m_task->AddProject("Round", &items, 1));
    QTaskCtrl* pView = m_manager->TaskView();
    ASSERT_NE(nullptr, pView->ProjCard("Round"));
    ASSERT_EQ(0, pView->StartProject("Round"));
    // The switch follows the component's notices, not the call's return value, so both the start
    // and the stop are waited for before going on.
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->ProjCard("Round")->Switch()->isChecked(); }));
    ASSERT_EQ(0, pView->StopProject("Round"));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pView->ProjCard("Round")->Switch()->isChecked(); }));
    // A start (4) or stop (5) of one of its steps, handled late, names a project no live view runs.
    for (int nCode : {4, 5}) {
        // The slot is invoked by name on the view's own thread, so it runs before the call returns
        // and the switch can be checked at once. Code 4 is the telling one: taken at face value it
        // would mark a stopped project as running.
        QMetaObject::invokeMethod(pView, "OnTaskNotifyMessage", Q_ARG(int, nId), Q_ARG(int, nCode),
                                  Q_ARG(QString, "Round"));
        EXPECT_FALSE(pView->ProjCard("Round")->Switch()->isChecked()) << "notice " << nCode;
    }
}

TEST_F(TourModule, TheViewsTabsKeepTheFormsSizeAsTheirLeast)
{
    ASSERT_TRUE(live_test::Show(*m_manager, 900, 600));
    QTaskCtrl* pView = m_manager->TaskView();
    QTabBar* pBar = pView->Tabs()->tabBar();
    for (int n = 0; n < pBar->count(); ++n) {
        // The sizes are lower bounds because a longer text or a larger font may widen a tab.
        EXPECT_GE(pBar->tabRect(n).width(), 150) << n;
        EXPECT_GE(pBar->tabRect(n).height(), 22) << n;
    }
}

TEST_F(TourModule, TheProjectEditorsKeepTheirFormsSizesWhereTheirTextsFit)
{
    // By time of day: the name field at most 20 high where the font allows, the day bar 100 below the
    // sections and 80 high.
    QProjAbsoluteSetDlg absolute(m_task);
    ASSERT_TRUE(live_test::Show(absolute, 900, 600));
    auto* pName = absolute.findChild<QLineEdit*>("m_editPrjName");
    ASSERT_NE(nullptr, pName);
    // The limit follows the font: a size hint of 17 leaves it at 20, a hint of 26 raises it to 26,
    // so large fonts do not fail the test.
    EXPECT_LE(pName->height(), std::max(20, pName->sizeHint().height()));
    EXPECT_EQ(129, pName->width());
    auto* pContainer = absolute.findChild<QWidget*>("wgtContainer");
    ASSERT_NE(nullptr, pContainer);
    EXPECT_EQ(100, pContainer->layout()->spacing());
    auto* pSections = absolute.findChild<QWidget*>("m_pTimeInputCtrl");
    auto* pBar = absolute.findChild<QWidget*>("m_pAbsoluteTimeCtrl");
    ASSERT_TRUE(pSections && pBar);
    EXPECT_EQ(80, pBar->height());
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: sections ending at
    // row 49 and a bar starting at 150 give 150 - 49 - 1 = 100.
    EXPECT_EQ(100, pBar->y() - pSections->geometry().bottom() - 1);

    // By spin time: the spin field 40 by 24 at least, and as wide as its longest spin needs.
    QProjRelativeSetDlg relative(m_task);
    ASSERT_TRUE(live_test::Show(relative, 900, 600));
    auto* pSpin = relative.findChild<QLineEdit*>("m_lineEditSpinTime");
    ASSERT_NE(nullptr, pSpin);
    EXPECT_GE(pSpin->width(), 40);
    EXPECT_GE(pSpin->height(), 24);
    // The text is measured against the contents rectangle and not the full width, so margins set
    // on the field do not count as room for it.
    EXPECT_LE(pSpin->fontMetrics().horizontalAdvance("1440"), pSpin->contentsRect().width());
}

}  // namespace
