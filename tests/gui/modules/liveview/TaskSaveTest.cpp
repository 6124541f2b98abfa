// The live grid's layout saved as a tour task by the real task component.
#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "SimLoginTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/components/CPtzOperation.h"
#include "client/components/CTaskInstance.h"
#include "client/components/ITaskComponent.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/common/IPageServices.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QSaveTaskCtrl.h"
#include "gui/support/TestPageServices.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

// Marks cells of a live grid as playing, saves the layout through the real task component and
// reads the stored task back, then runs the save dialog alone through its accept and refuse rules.
// In the first test a timer plays the operator, because the dialog is modal and SaveVideoTask does
// not return while it is open. Refusals are read from the questions that TestPageServices records,
// so the services are attached before anything is saved. Both tests point KVA_DATA_DIR at a
// temporary folder before they create the component.
const char* kTaskSaveOrg =
    R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// Copies the cell, changes three fields and writes it back, so the rest of the cell is kept. No
// channel name is set here: the "cam0" and "cam1" expected in the saved task have to come from the
// organisation above.
void MarkPlaying(QRealMonitorWnd& wnd, int n, const QString& strChannel, bool bPreview)
{
    Grid::WndInfo info;
    ASSERT_TRUE(wnd.CopyCell(n, info));
    info.strChannelId = strChannel;
    info.nVideoState = Grid::OpenVideo_Result_Complete;
    info.nByPreview = bPreview ? 1 : 0;
    ASSERT_EQ(wnd.SetWndInfo(n, &info), 0);
}

TEST(LiveGridTask, TheLayoutIsSavedAsATaskFile)
{
    // Nothing of the run reaches the user's own data folder.
    QTemporaryDir data;
    // The folder is declared before the component's holder, so it is destroyed after it and stays
    // on disk as long as the component lives.
    qputenv("KVA_DATA_DIR", data.path().toUtf8());
    RWSdk::RWSDKEntityImpl entity{1};
    // An ASSERT inside a helper only returns from that helper; this wrapper makes its failure end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(gui_test::LoadOrganisation(&entity, kTaskSaveOrg));
    GXM::CDeviceInfoOper info;
    ASSERT_NO_FATAL_FAILURE(gui_test::AnswerGroups(info, &entity));
    GXM::CLoginOperation login;
    GXM::CPtzOperation ptz;
    GXM::CTaskInstance holder;
    GXM::ITaskComponent* pTask = holder.CreateTaskInstance();
    ASSERT_NE(pTask, nullptr);
    ASSERT_EQ(pTask->Init(&login, &ptz, nullptr), 0);

    QRealMonitorWnd wnd;
    ASSERT_EQ(wnd.InitWndCount(4), 0);
    ASSERT_EQ(wnd.SetSplitNum(4), 0);
    ASSERT_EQ(wnd.SetDeviceInfoComponent(&info), 0);
    EXPECT_EQ(wnd.SaveVideoTask(), -7001) << "no task component yet";
    ASSERT_EQ(wnd.SetTaskComponent(pTask), 0);
    MarkPlaying(wnd, 0, "DEV1$1$0$0", false);
    MarkPlaying(wnd, 2, "DEV1$1$0$1", false);
    // Cell 1 stays empty and cell 3 repeats the channel of cell 2, but as a preview. That one flag
    // is enough to stop the whole save, although cells 0 and 2 could be saved.
    MarkPlaying(wnd, 3, "DEV1$1$0$1", true);

    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&wnd, pServices);
    // The name dialog, once up, filled in and taken with Enter as the operator does.
    int nAsked = 0;
    // Ticks arrive inside the dialog's own event loop while SaveVideoTask waits. A tick that finds
    // no visible save dialog does nothing, so the timer can start before the first save.
    QTimer operatorHand;
    operatorHand.setInterval(20);
    QObject::connect(&operatorHand, &QTimer::timeout, [&] {
        auto* pDlg = qobject_cast<GXM::QSaveTaskCtrl*>(QApplication::activeModalWidget());
        if (pDlg == nullptr || !pDlg->isVisible())
            return;
        // A second tick that still finds the dialog means Save did not close it. Rejecting it lets
        // SaveVideoTask return, so the test fails instead of hanging.
        if (++nAsked > 1) {
            ADD_FAILURE() << "the dialog stayed open after Enter";
            pDlg->reject();
            return;
        }
        EXPECT_TRUE(pDlg->isWindow()) << "a child of the grid would not be modal";
        pDlg->NameEdit()->setText("front");
        pDlg->DescriptionEdit()->setText("the front gate");
        // Return in the name keeps it on one line and does not save; Save does.
        QTest::keyClick(pDlg->NameEdit(), Qt::Key_Return);
        EXPECT_TRUE(pDlg->isVisible());
        EXPECT_FALSE(pDlg->NameEdit()->toPlainText().contains('\n'));
        pDlg->findChild<QPushButton*>("m_btnSave")->click();
    });
    operatorHand.start();
    // A cell opened by preview: nothing is saved.
    ASSERT_EQ(wnd.SaveVideoTask(), 0);
    ASSERT_EQ(pServices->Questions().size(), 1);
    EXPECT_EQ(pServices->Questions()[0].strText, "Multi-preview, do not save task!");
    EXPECT_EQ(nAsked, 0);
    std::map<int, std::string> tasks;
    pTask->GetTaskList(&tasks);
    EXPECT_TRUE(tasks.empty());

    Grid::WndInfo empty;
    ASSERT_TRUE(wnd.CopyCell(3, empty));
    // Resetting cell 3 removes its preview mark, and the same call now gets as far as the dialog.
    empty.ResetWndInfo();
    ASSERT_EQ(wnd.SetWndInfo(3, &empty), 0);
    ASSERT_EQ(wnd.SaveVideoTask(), 0);
    EXPECT_EQ(nAsked, 1);
    operatorHand.stop();
    tasks.clear();
    pTask->GetTaskList(&tasks);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.begin()->second, "front");
    GXM::TaskInfo saved;
    ASSERT_EQ(pTask->LoadTaskToInfoListEx(tasks.begin()->first, &saved), 0);
    EXPECT_EQ(pTask->GetTaskDesc(tasks.begin()->first), "the front gate");
    // Each channel is flattened to "window id name". The windows keep their grid positions, so the
    // second row starts with 2 and not 1, and the empty cells add no row.
    std::vector<std::string> rows;
    for (const GXM::TaskWndChannels& window : saved.windows) {
        for (const GXM::TaskChannel& channel : window.channels)
            rows.push_back(std::to_string(window.index) + " " + channel.id + " " + channel.name);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"0 DEV1$1$0$0 cam0", "2 DEV1$1$0$1 cam1"}));
    info.UnInit();
    // The variable belongs to the whole process; left set, it would point later tests at a deleted
    // folder.
    qunsetenv("KVA_DATA_DIR");
}

TEST(LiveGridTask, TheSaveDialogTakesOnlyANewNameOfTwentyAndADescriptionOfEightyWithoutMarkup)
{
    QTemporaryDir data;
    qputenv("KVA_DATA_DIR", data.path().toUtf8());
    GXM::CLoginOperation login;
    GXM::CPtzOperation ptz;
    GXM::CTaskInstance holder;
    GXM::ITaskComponent* pTask = holder.CreateTaskInstance();
    ASSERT_NE(pTask, nullptr);
    ASSERT_EQ(pTask->Init(&login, &ptz, nullptr), 0);
    GXM::TaskInfo front;
    front.name = "front";
    ASSERT_GE(pTask->AddTaskEx("front", 4, "", &front), 0);

    GXM::QSaveTaskCtrl dlg;
    dlg.m_pTaskComponent = pTask;
    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&dlg, pServices);
    const QString kTwenty(20, 'n');
    const QString kEighty(80, 'd');
    // The rows also fix the order and limits of the checks. 25 letters plus "&" is too long as
    // well, yet the markup message is expected, so markup is tested before length. Two blanks, 20
    // letters and a blank make 23 characters but pass, so length counts after trimming. "Front"
    // passes beside the stored "front", so case matters.
    const struct {
        QString name;
        QString desc;
        const char* refused;  // nullptr: accepted
    } cases[] = {
        {"   ", "", "Be true that the task name is not null or only has space."},
        {QString(25, 'n') + "&", "", "Be true that the task Name is not include \\%\"&<>'"},
        {"gate", "a<b", "Be true that the task descript is not include \\%\"&<>'"},
        {"front", "", "task cannot be renamed!"},
        {kTwenty + "n", "", "task name is not longer than 20!"},
        {"gate", kEighty + "d", "task description is not longer than 80!"},
        {"  " + kTwenty + " ", kEighty, nullptr},
        {"Front", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Clears the result of the row before, so an earlier Accepted cannot pass for this row's.
        dlg.setResult(0);
        dlg.NameEdit()->setText(c.name);
        dlg.DescriptionEdit()->setText(c.desc);
        const int nAsked = pServices->Questions().size();
        dlg.OnBtnClickedOk();
        if (c.refused) {
            // Stops here if nothing was asked, since last() needs a list that is not empty.
            ASSERT_EQ(nAsked + 1, pServices->Questions().size());
            EXPECT_EQ(c.refused, pServices->Questions().last().strText);
            EXPECT_EQ(0, dlg.result()) << "the dialog stays";
        } else {
            EXPECT_EQ(nAsked, pServices->Questions().size());
            EXPECT_EQ(QDialog::Accepted, dlg.result());
        }
    }
    // The name is taken trimmed, the description with its line feeds as blanks.
    dlg.NameEdit()->setText("  " + kTwenty + " ");
    dlg.DescriptionEdit()->setText("a\nb");
    EXPECT_EQ(kTwenty, dlg.TaskName());
    EXPECT_EQ("a b", dlg.TaskDescription());
    // A press on its background does not drag the dialog; the close button leaves it.
    dlg.setResult(0);
    dlg.show();
    const QPoint before = dlg.pos();
    const QPoint inside(150, 200);
    QMouseEvent press(QEvent::MouseButtonPress, inside, dlg.mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &press);
    // The pointer moves 100 right and 30 down with the left button still held; a dialog that
    // followed the drag would change its position.
    const QPoint away(250, 230);
    QMouseEvent move(QEvent::MouseMove, away, dlg.mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&dlg, &move);
    EXPECT_EQ(before, dlg.pos());
    auto* pClose = dlg.findChild<QPushButton*>("m_btnClose");
    ASSERT_NE(nullptr, pClose);
    EXPECT_EQ(QRect(292, 6, 20, 20), pClose->geometry());
    pClose->click();
    EXPECT_EQ(QDialog::Rejected, dlg.result());
    // Rejected is 0, the value set before the click, so it is the hidden dialog that shows the
    // click worked.
    EXPECT_FALSE(dlg.isVisible());
    // Two lines pasted into the name stay one.
    dlg.NameEdit()->clear();
    dlg.NameEdit()->insertPlainText("north\ngate");
    EXPECT_EQ("north gate", dlg.NameEdit()->toPlainText());
    // Without the task store no name is new.
    GXM::QSaveTaskCtrl alone;
    GXM::AttachPageServices(&alone, pServices);
    // "gate" breaks no rule on length or markup and is not a stored name, so the refusal can only
    // come from the task component that was never set.
    alone.NameEdit()->setText("gate");
    alone.OnBtnClickedOk();
    EXPECT_EQ("task cannot be renamed!", pServices->Questions().last().strText);
    qunsetenv("KVA_DATA_DIR");
}

}  // namespace
