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
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using GXM::QRealMonitorWnd;
namespace Grid = GXM::Grid;

const char* kTaskSaveOrg =
    R"(<Organization><Department coding="001"><Device id="DEV1"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$0" name="cam0" channelType="1" rights="1"/>
    <Channel id="DEV1$1$0$1" name="cam1" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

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
    qputenv("KVA_DATA_DIR", data.path().toUtf8());
    RWSdk::RWSDKEntityImpl entity{1};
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
    MarkPlaying(wnd, 3, "DEV1$1$0$1", true);

    auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&wnd, pServices);
    // The name dialog, once up, filled in and taken with Enter as the operator does.
    int nAsked = 0;
    QTimer operatorHand;
    operatorHand.setInterval(20);
    QObject::connect(&operatorHand, &QTimer::timeout, [&] {
        auto* pDlg = qobject_cast<GXM::QSaveTaskCtrl*>(QApplication::activeModalWidget());
        if (pDlg == nullptr || !pDlg->isVisible())
            return;
        if (++nAsked > 1) {
            ADD_FAILURE() << "the dialog stayed open after Enter";
            pDlg->reject();
            return;
        }
        EXPECT_TRUE(pDlg->isWindow()) << "a child of the grid would not be modal";
        pDlg->NameEdit()->setText("front");
        pDlg->DescriptionEdit()->setText("the front gate");
        QTest::keyClick(pDlg->NameEdit(), Qt::Key_Return);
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
    std::vector<std::string> rows;
    for (const GXM::TaskWndChannels& window : saved.windows) {
        for (const GXM::TaskChannel& channel : window.channels)
            rows.push_back(std::to_string(window.index) + " " + channel.id + " " + channel.name);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"0 DEV1$1$0$0 cam0", "2 DEV1$1$0$1 cam1"}));
    info.UnInit();
    qunsetenv("KVA_DATA_DIR");
}

}  // namespace
