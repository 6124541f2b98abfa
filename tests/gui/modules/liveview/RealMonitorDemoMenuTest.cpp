// The live view's tree menu on the demo site, each entry chosen with the
// mouse and keys as an operator does: the device and channel information
// answered by the device server, a maintenance command, the streams, adding
// to the favourites, and a recorder's alarm output switched through it.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "cfl/client/CFLCUControlOut.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/devicetree/QFavouriteAddWnd.h"
#include "gui/modules/liveview/QAddDevInfoDlg.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>

namespace {

using namespace GXM::DeviceTree;

class DemoMenu : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_data.isValid());
        qputenv("KVA_DATA_DIR", m_data.path().toUtf8());
        ASSERT_NO_FATAL_FAILURE(StartDemoSite());
        ASSERT_NO_FATAL_FAILURE(LogIn(kCamera));

        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        // As the application gives the page the log-in's channel tree, which names the history file.
        ASSERT_EQ(0,
                  m_pPage->SetTreeDataManager(dynamic_cast<GXM::CTreeDataManager*>(m_init->OwnTreeData())));
        ASSERT_EQ(0, m_pPage->SetRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_pPage->SetTreeData(m_init));
        ASSERT_EQ(0, m_pPage->LoadTrees());
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        ASSERT_TRUE(live_test::WaitFor([&] { return Org()->FindItemById(kCamera) != nullptr; }, 60000));
        page_test::SettleTrees(*m_pPage->Trees());
    }
    void TearDown() override
    {
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
        qunsetenv("KVA_DATA_DIR");
    }
    GXM::QDeviceTreeWnd* Org() const { return m_pPage->Trees()->OrgTree(); }
    QStringList RightClick(const std::string& strId, int nPick)
    {
        return page_test::TreeRightClick(*m_pPage, Org(), strId, nPick);
    }
    // The rows the information dialog shows, name and value.
    QStringList InfoRows() const
    {
        QStringList rows;
        GXM::QAddDevInfoDlg* pInfo = m_pPage->InfoDlg();
        for (int i = 0; i < GXM::QAddDevInfoDlg::kRows; ++i)
            if (!pInfo->NameLabel(i)->isHidden())
                rows << pInfo->NameLabel(i)->text() + pInfo->ValueLabel(i)->text();
        return rows;
    }
    // The alarm-output submenu's entry of the output, then its "Open" or "Close".
    void SwitchOutput(const QString& strOutput, int nId)
    {
        const QStringList texts =
            page_test::TreeRightClick(*m_pPage, Org(), kRecorder, -1, [&](QMenu* pMenu) {
                QMenu* pOutputs = nullptr;
                for (QAction* pEntry : pMenu->actions())
                    if (pEntry->objectName() == "MENU_ALARM_OUTPUT")
                        pOutputs = pEntry->menu();
                QAction* pOutput = nullptr;
                for (QAction* pEntry : pOutputs != nullptr ? pOutputs->actions() : QList<QAction*>())
                    if (pEntry->text() == strOutput)
                        pOutput = pEntry;
                if (pOutput == nullptr) {
                    pMenu->close();
                    return;
                }
                for (QAction* pEntry : pMenu->actions())
                    if (pEntry->menu() == pOutputs)
                        pMenu->setActiveAction(pEntry);
                QTest::keyClick(pMenu, Qt::Key_Right);
                live_test::WaitFor([&] { return pOutputs->isVisible(); });
                m_switch = QStringList();
                for (QAction* pAction : pOutput->menu()->actions())
                    m_switch << pAction->text();
                pOutputs->setActiveAction(pOutput);
                QTest::keyClick(pOutputs, Qt::Key_Right);
                live_test::WaitFor([&] { return pOutput->menu()->isVisible(); });
                for (QAction* pAction : pOutput->menu()->actions())
                    if (QDevTreeMenu::EntryId(pAction) == nId)
                        pOutput->menu()->setActiveAction(pAction);
                QTest::keyClick(pOutput->menu(), Qt::Key_Return);
            });
        ASSERT_TRUE(texts.contains("Alarm Output")) << texts.join("|").toStdString();
    }

    static constexpr const char* kCamera = "DEMO-NVR-01$1$0$0";
    // Its siren is an alarm output the user may switch.
    static constexpr const char* kRecorder = "DEMO-NVR-01";
    QTemporaryDir m_data;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
    QStringList m_switch;
};

TEST_F(DemoMenu, EveryEntryOfTheTreeMenuDoesItsWorkOnTheDemoSite)
{
    page_test::Boxes boxes(*m_pPage);
    GXM::QAddDevInfoDlg* pInfo = m_pPage->InfoDlg();

    // The recorder's information, as its device server answers it.
    const QStringList device = RightClick("DEMO-NVR-01", MenuId::kDeviceInfo);
    EXPECT_EQ(device.mid(0, 3), (QStringList{"Multi video preview", "Device Info", "Device Status"}));
    ASSERT_TRUE(live_test::WaitFor([&] { return pInfo->isVisible(); }, 60000));
    EXPECT_EQ(pInfo->Title(), "DeviceInfo");
    EXPECT_TRUE(InfoRows().contains("DevId:DEMO-NVR-01")) << InfoRows().join("|").toStdString();
    EXPECT_TRUE(InfoRows().contains("Model:SIM-1"));
    QDir().mkpath(QString(KVA_ARTEFACT_DIR));
    pInfo->grab().save(QString(KVA_ARTEFACT_DIR) + "/liveview_demo_device_info.png");
    pInfo->hide();

    // Its status, and a camera's information from the record the platform sent.
    ASSERT_FALSE(RightClick("DEMO-NVR-01", MenuId::kDeviceStatus).isEmpty());
    ASSERT_TRUE(live_test::WaitFor([&] { return pInfo->isVisible(); }, 60000));
    EXPECT_EQ(pInfo->Title(), "DeviceStatusInfo");
    EXPECT_TRUE(InfoRows().contains("ONLINE:OnLine")) << InfoRows().join("|").toStdString();
    pInfo->hide();
    EXPECT_EQ(RightClick(kCamera, MenuId::kChannelInfo),
              (QStringList{"Exchange Stream", "Add to Favourite", "Channel Info"}));
    ASSERT_TRUE(live_test::WaitFor([&] { return pInfo->isVisible(); }, 60000));
    EXPECT_FALSE(InfoRows().isEmpty());
    pInfo->hide();
    EXPECT_TRUE(boxes.m_texts.isEmpty()) << boxes.m_texts.join("|").toStdString();

    // A maintenance command goes to the device server and its answer is told.
    ASSERT_FALSE(RightClick("DEMO-NVR-01", MenuId::kStartRecording).isEmpty());
    ASSERT_TRUE(live_test::WaitFor([&] { return !boxes.m_texts.isEmpty(); }, 60000));
    EXPECT_EQ(boxes.m_texts, QStringList{"StartManualRecording successful"});

    // The main stream into the focused cell, and the camera into the history.
    m_pPage->PlayerWnd()->SelectWnd(2);
    ASSERT_FALSE(RightClick(kCamera, MenuId::kMainStream).isEmpty());
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(m_pPage->PlayerWnd()->CopyCell(2, info));
    EXPECT_EQ(info.strChannelId, kCamera);
    EXPECT_EQ(info.nStreamType, 1);
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pPage->Trees()->HistoryTree()->FindItemById(kCamera); }));

    // Add to Favourite opens the add dialog; its OK puts the camera in.
    ASSERT_FALSE(RightClick(kCamera, MenuId::kAddFavourite).isEmpty());
    GXM::QFavouriteAddWnd* pAdd = m_pPage->FavouriteAddWnd();
    ASSERT_NE(pAdd, nullptr);
    ASSERT_TRUE(pAdd->isVisible());
    pAdd->m_btnOK->click();
    EXPECT_NE(m_pPage->Trees()->FavTree()->FindItemById(kCamera), nullptr);
    EXPECT_TRUE(m_pPage->IsFavModified());

    // The recorder's siren: its entry opens and closes it through the device server.
    const int nBefore = m_dms.CountOf(CFLCUControlOutRequest::kOperation);
    ASSERT_NO_FATAL_FAILURE(SwitchOutput(QString::fromUtf8("Siren 警笛"), MenuId::kAlarmOpen));
    EXPECT_EQ(m_switch, (QStringList{"Open", "Close"}));
    EXPECT_TRUE(
        live_test::WaitFor([&] { return m_dms.CountOf(CFLCUControlOutRequest::kOperation) == nBefore + 1; }));
    ASSERT_NO_FATAL_FAILURE(SwitchOutput(QString::fromUtf8("Siren 警笛"), MenuId::kAlarmClose));
    EXPECT_TRUE(
        live_test::WaitFor([&] { return m_dms.CountOf(CFLCUControlOutRequest::kOperation) == nBefore + 2; }));
    EXPECT_EQ(boxes.m_texts.size(), 1) << "no failure told: " << boxes.m_texts.join("|").toStdString();

    // "More..." lists the recorder's outputs in the list dialog.
    QStringList listed;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* pDlg = qobject_cast<GXM::QAlarmManageAlarmOutListDlg*>(QApplication::activeModalWidget())) {
            for (int i = 0; i < pDlg->Model()->rowCount(); ++i)
                listed << pDlg->Model()->item(i, 1)->text();
            pDlg->reject();
        }
    });
    poll.start();
    m_pPage->OnTreeAlarmOutputList(kRecorder);
    poll.stop();
    EXPECT_TRUE(listed.contains(QString::fromUtf8("Siren 警笛"))) << listed.join("|").toStdString();
}

// Single changes the platform pushes reach the page's own tree: a recorder
// moved to another department, going off line and back, each shown
// there and followed by the tree's menu.
TEST_F(DemoMenu, SingleChangesOfThePlatformReachThePagesTree)
{
    auto ParentOf = [&](const char* pszId) {
        GXM::TreeItem* pItem = Org()->FindItemById(pszId);
        return pItem != nullptr && pItem->parent() != nullptr ? pItem->parent()->GetId() : std::string();
    };
    ASSERT_EQ("001001", ParentOf(kRecorder));
    ASSERT_GT(m_sim.PushDeviceMoved(kRecorder, "001002"), 0) << "no client reached";
    EXPECT_TRUE(live_test::WaitFor([&] { return ParentOf(kRecorder) == "001002"; }, 60000));
    EXPECT_EQ(kRecorder, ParentOf(kCamera)) << "its cameras move with it";

    const char* kOther = kRecorder;
    ASSERT_GT(m_sim.PushDeviceStatus(kOther, 2), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Org()->FindItemById(kOther)->GetStatus() == 0; }, 60000));
    page_test::SettleTrees(*m_pPage->Trees());
    EXPECT_TRUE(RightClick(kOther, -1).isEmpty()) << "an off-line device offers nothing";
    ASSERT_GT(m_sim.PushDeviceStatus(kOther, 1), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Org()->FindItemById(kOther)->GetStatus() != 0; }, 60000));
    page_test::SettleTrees(*m_pPage->Trees());
    EXPECT_TRUE(RightClick(kOther, -1).contains("Device Info"));
    QDir().mkpath(QString(KVA_ARTEFACT_DIR));
    m_pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/liveview_demo_tree_pushed.png");
}

}  // namespace
