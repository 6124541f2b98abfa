// The dynamic-environment page as the shell opens it from its home tile,
// logged in to the simulator with the demo site's power-and-environment unit.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <fstream>
#include <sstream>

#include "ShellModuleTest.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/dynenv/DynEnvThumbnailView.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrlClt.h"
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"
#include "gui/modules/dynenv/QSensorStatePie.h"
#include "gui/support/MediaServers.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDoorDemo.h"
#include "platformsim/SimPowerEnv.h"

using namespace GXM;

namespace {

// Saves the widget's picture once the events posted before it (layouts, repaints) have run.
void SaveShot(QWidget* pWidget, const char* pszName)
{
    bool bRan = false;
    // Qt delivers posted events of equal priority in the order they were posted, so the flag turns
    // true only once those ahead of it have been handled.
    QMetaObject::invokeMethod(
        qApp, [&bRan] { bRan = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(apptest::WaitFor([&] { return bRan; }));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pWidget->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName);
}

// Gives each test a platform with the demo organisation and a running sensor server for
// DEMO-ENV-01. A test logs the client in, clicks home tile 12 and takes the page by its class
// name, then works on the tiles, the linked-video window or the pies.
class DynEnvShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream org;
        org << in.rdbuf();
        m_pes.SetDevice("DEMO-ENV-01", platformsim::SimPowerEnv::DemoSensors());
        ASSERT_EQ(0, m_pes.Start(200));
        // Address() is asked for only after m_pes.Start(), and pes-1 must be the same in both
        // calls below, since it ties the unit to its server. The tests repeat Dyn-env-1 after -w.
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Dyn-env-1", org.str(), ""));
        m_sim.SetServers(11, {{"pes-1", m_pes.Role().Address()}});
        m_sim.SetDeviceDms("DEMO-ENV-01", "pes-1", m_pes.Role().Address());
    }
    void TearDown() override
    {
        // Taken out of the shared registry by name so that the entry does not stay for a later
        // test. The sensor server is stopped last, after the base fixture's own TearDown.
        GXM::QModuleCreators::Instance().Unregister("GXM::QDynamicEnvironmentCtrl");
        ShellModuleTest::TearDown();
        m_pes.Stop();
    }
    platformsim::SimPowerEnv m_pes;
};

TEST_F(DynEnvShell, TheTileOpensThePageWithTheSitesSensors)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Dyn-env-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(12)) << "the environment tile";
    auto* pPage = dynamic_cast<QDynamicEnvironmentCtrl*>(app.Module("GXM::QDynamicEnvironmentCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    // It opens on the list; the icon style shows the tiles beside the tree.
    EXPECT_EQ(QDynamicEnvironmentCtrl::VIEW_LIST,
              pPage->findChild<QStackedWidget*>("stkwgtView")->currentIndex());
    pPage->findChild<QRadioButton*>("radioGridview")->click();
    // The tiles may come some time after the click, so the count is polled. Six tiles say nothing
    // of which channels they show, so the humidity channel is then waited for by its id.
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->GridView()->TileCount() == 6; }));
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->GridView()->TileOf("DEMO-ENV-01$10$0$1") != nullptr; }));
    EXPECT_EQ("湿度",
              pPage->GridView()->TileOf("DEMO-ENV-01$10$0$1")->findChild<QLabel*>("lbChnlName")->toolTip());
    EXPECT_TRUE(pPage->TreeWnd()->isVisible());
    // Its linked-video window plays by the client's kept settings from the start.
    const QSettingsCache& kept = app.SettingsCache();
    ASSERT_TRUE(kept.bSwept);
    const QLinkVideoPopup::PlaySettings& play = pPage->LinkVideoWnd()->Settings();
    EXPECT_EQ(kept.bAutoAdapt, play.bAutoAdapt);
    EXPECT_EQ(kept.nStreamType, play.nStreamType);
    EXPECT_EQ(kept.bMultiCast, play.bMultiCast);
    EXPECT_EQ(kept.nConnectType, play.nConnectType);
    EXPECT_EQ(kept.nDelayTime, play.nDelayTime);
    EXPECT_EQ(kept.nPlayMode, play.nPlayMode);
    EXPECT_EQ(kept.bShowFps, play.bShowFps);
    EXPECT_EQ(kept.bShowErrorInfo, play.bShowErrorInfo);
    EXPECT_EQ(kept.nRecordMaxSeconds, play.nRecordMaxSeconds);
    EXPECT_EQ(kept.bPtzBtnShow, pPage->LinkVideoWnd()->PtzButtonShown());
    // With no path kept, nothing is claimed about the folder the window uses.
    if (!kept.strRecordPath.isEmpty()) {
        EXPECT_EQ(kept.strRecordPath, pPage->LinkVideoWnd()->RecordPath());
    }
    SaveShot(pPage, "dynenv-shell.png");
}

// One window is taken through its states in turn: playing, rights changed, device off line and
// back, other sensors, page disabled and enabled. Each stage starts from the state the one before
// left, so their order matters.
TEST_F(DynEnvShell, ASensorsVideoButtonPlaysItsLinkedCameras)
{
    // The stream server must be running before its port goes into the media address.
    gui_test::BarsServer bars;
    ASSERT_TRUE(bars.Start());
    m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(bars.Port()) + "/live");
    platformsim::InstallDemoLinks(m_sim.Groups());
    // The operator may not view one of the temperature's cameras.
    const QString kRefused = "DEMO-NVR-01$1$0$2";
    // Set before the login so that the camera is refused from the first time the window shows it.
    ASSERT_TRUE(m_sim.SetChannelRights(kRefused.toStdString(), 0));
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Dyn-env-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(12)) << "the environment tile";
    auto* pPage = dynamic_cast<QDynamicEnvironmentCtrl*>(app.Module("GXM::QDynamicEnvironmentCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    pPage->ShowStyle(QDynamicEnvironmentCtrl::VIEW_GRID);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->GridView()->TileCount() == 6; }));
    auto playOf = [&](const char* channel) {
        // A tile not made yet gives null instead of a crash, which lets the wait below poll with
        // this helper.
        DynEnvThumbnailViewItem* pTile = pPage->GridView()->TileOf(channel);
        return pTile ? pTile->findChild<QPushButton*>("btnPlay") : nullptr;
    };
    ASSERT_TRUE(apptest::WaitFor([&] { return playOf("DEMO-ENV-01$10$0$5") != nullptr; }));
    QLinkVideoPopup* pVideo = pPage->LinkVideoWnd();
    ASSERT_NE(nullptr, pVideo);
    ASSERT_TRUE(pVideo->CanPlay()) << "the shell hands the page its video components";

    // The temperature sensor has three linked cameras once the platform's links are in.
    QPushButton* pPlay = playOf("DEMO-ENV-01$10$0$0");
    ASSERT_NE(nullptr, pPlay);
    ASSERT_TRUE(apptest::WaitFor([&] {
        // The click is repeated inside the wait because one made before the links have arrived
        // does not find all three cameras.
        pPlay->click();
        return pVideo->Channels().size() == 3;
    }));
    EXPECT_TRUE(pVideo->isVisible());
    // isVisibleTo() asks about the label's own state relative to the window, so the answer does
    // not depend on whether the window is on screen.
    EXPECT_FALSE(pPage->LinkControl()->NoCamerasLabel()->isVisibleTo(pVideo));
    EXPECT_EQ(QString::fromUtf8("温度"), pVideo->TitleText());
    // The camera the user may not view keeps its cell but is not listed.
    EXPECT_EQ(2, pVideo->CameraList().size());
    EXPECT_EQ(4, pVideo->CellCount()) << "three cameras take the four-cell split";
    // Cells 0 and 2 are the allowed cameras; cell 1 holds the refused one, so waiting for its
    // frames would time out.
    ASSERT_TRUE(
        apptest::WaitFor([&] { return pVideo->FrameCount(0) > 5 && pVideo->FrameCount(2) > 5; }, 60000))
        << "the linked cameras play";
    // The shell gave the window its tools: a playing cell can be photographed and steered.
    EXPECT_TRUE(pVideo->ToolButton("BTN_SNAP")->isEnabled());
    EXPECT_TRUE(pVideo->ToolButton("BTN_PTZ")->isEnabled());
    SaveShot(pVideo, "dynenv-linked-video.png");

    // The camera the user may not view has its cell, which says so and plays nothing;
    // a change of rights that leaves it so changes nothing.
    auto note = [&](int nCell) { return pVideo->Cell(nCell)->findChild<QLabel*>("OfflineLabel"); };
    ASSERT_EQ(kRefused, pVideo->Channels().at(1));
    EXPECT_TRUE(pVideo->IsCellRefused(1));
    EXPECT_EQ(QLinkVideoPopup::tr("No device right"), note(1)->text());
    EXPECT_TRUE(note(1)->isVisible());
    EXPECT_EQ(0, pVideo->FrameCount(1));
    ASSERT_EQ(0, static_cast<IModuleComponent*>(pPage)->OnGrantChange());
    EXPECT_TRUE(pVideo->IsCellRefused(1));
    EXPECT_FALSE(pVideo->IsCellRefused(0) || pVideo->IsCellRefused(2));
    // Taken after the rights change, so that only new frames count: from 40, say, the wait ends at
    // 46.
    const int nPlayed = pVideo->FrameCount(0);
    EXPECT_TRUE(apptest::WaitFor([&] { return pVideo->FrameCount(0) > nPlayed + 5; }, 30000)) << "plays on";

    // The cameras' device goes off line: their cells say so; back on line the allowed ones play again.
    ASSERT_GE(m_sim.PushDeviceStatus("DEMO-NVR-01", 0), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return pVideo->IsCellOffline(0) && pVideo->IsCellOffline(2); }));
    EXPECT_EQ(QLinkVideoPopup::tr("Device is offline"), note(0)->text());
    EXPECT_TRUE(note(0)->isVisible());
    EXPECT_FALSE(pVideo->ToolButton("BTN_SNAP")->isEnabled()) << "the selected cell plays nothing";
    pVideo->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/dynenv-linked-video-offline.png");
    ASSERT_GE(m_sim.PushDeviceStatus("DEMO-NVR-01", 1), 1);
    ASSERT_TRUE(apptest::WaitFor([&] { return !pVideo->IsCellOffline(0) && !note(0)->isVisible(); }));
    const int nBack = pVideo->FrameCount(2);
    ASSERT_TRUE(apptest::WaitFor([&] { return pVideo->FrameCount(2) > nBack + 5; }, 60000)) << "plays again";
    // The device coming back on line must not lift the refusal of its camera.
    EXPECT_TRUE(pVideo->IsCellRefused(1));
    EXPECT_TRUE(note(1)->isVisible());

    // Another sensor replaces them; one without links leaves the window with no cameras, and
    // says why under the empty camera list.
    playOf("DEMO-ENV-01$10$0$5")->click();
    // Read straight after the click: the links are in by now, so no wait is needed.
    EXPECT_EQ(QStringList{"DEMO-NVR-01$1$0$3"}, pVideo->Channels());
    QLabel* pNoCameras = pPage->LinkControl()->NoCamerasLabel();
    EXPECT_FALSE(pNoCameras->isVisibleTo(pVideo));
    playOf("DEMO-ENV-01$10$0$1")->click();
    EXPECT_TRUE(pVideo->Channels().isEmpty());
    EXPECT_EQ(0, pVideo->CameraList().size());
    EXPECT_TRUE(pVideo->isVisible());
    EXPECT_TRUE(pNoCameras->isVisibleTo(pVideo));
    EXPECT_EQ(QDynEnvLinkCtrlClt::tr("No camera is linked to this channel."), pNoCameras->text());

    // The central server lost: the window keeps its cameras, their cells waiting; back, they play again.
    pPlay->click();
    // A copy, not a reference, so that it still holds the three cameras to compare with after the
    // page is disabled and enabled.
    const QStringList shown = pVideo->Channels();
    ASSERT_EQ(3, shown.size());
    // The loss is played by calling the module interface directly; the simulator keeps running
    // throughout.
    ASSERT_EQ(0, static_cast<IModuleComponent*>(pPage)->Disable());
    EXPECT_TRUE(pVideo->isVisible());
    EXPECT_EQ(shown, pVideo->Channels());
    EXPECT_TRUE(pVideo->IsCellKept(0));
    ASSERT_EQ(0, static_cast<IModuleComponent*>(pPage)->Enable());
    EXPECT_FALSE(pVideo->IsCellKept(0));
    EXPECT_EQ(shown, pVideo->Channels());
    const int nReopened = pVideo->FrameCount(0);
    EXPECT_TRUE(apptest::WaitFor([&] { return pVideo->FrameCount(0) > nReopened + 5; }, 60000))
        << "plays again";
}

TEST_F(DynEnvShell, ThePieOrderIsTheLoggedInServersAndUsersOwn)
{
    {
        // The inner block matters: QSettings writes its values out at the latest when it is
        // destroyed, so the file is complete before the client is made.
        QSettings ini(m_dir.ConfigFile("loginconfig.ini"), QSettings::IniFormat);
        ini.setValue("127.0.0.1_admin_DynEnvStatePieOrder/order", "6,5,4,3,2,1,");
        ini.setValue("127.0.0.1_operator_DynEnvStatePieOrder/order", "2,1,3,4,5,6,");
        ini.setValue("10.0.0.9_admin_DynEnvStatePieOrder/order", "3,1,2,4,5,6,");
    }
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Dyn-env-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(12)) << "the environment tile";
    auto* pPage = dynamic_cast<QDynamicEnvironmentCtrl*>(app.Module("GXM::QDynamicEnvironmentCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    DynEnvStatePieCtrl* pBoard = pPage->PieBoard();
    EXPECT_EQ("127.0.0.1_admin_DynEnvStatePieOrder", pBoard->OrderGroup());
    EXPECT_EQ((QList<int>{6, 5, 4, 3, 2, 1}), pBoard->Order()) << "admin's order on this server";
    // Type 6 comes first in the kept order and type 1 last, so the pies themselves must be laid
    // out with 6 to the left, not just the list read correctly.
    EXPECT_LT(pBoard->PieOfType(6)->x(), pBoard->PieOfType(1)->x()) << "others first, temperature last";
    SaveShot(pPage, "dynenv-pie-order-kept.png");
}

}  // namespace
