// The door page as the shell opens it from its home tile, logged in to the
// simulator with the demo site's door controller.
#include <QDir>
#include <QStandardItemModel>
#include <QTest>

#include <fstream>
#include <sstream>

#include "RealPointer.h"
#include "ShellModuleTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/door/QDoorAlarmInfoWnd.h"
#include "gui/modules/door/QDoorChannelDetailWnd.h"
#include "gui/modules/door/QDoorCtrl.h"
#include "gui/modules/door/QDoorStatusShowWnd.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "platformsim/SimDoorCtrl.h"

using namespace GXM;

namespace {

// Opens the door page in a client logged in to a simulated platform, and checks its device board,
// notices, door commands and reaction to a real mouse. The fixture starts the door server, then
// the platform, and tells the platform which server holds the controller. A test then runs
// InitInstance, clicks home tile 3 and fetches the page by its class name. Tree, board and door
// states arrive through the event loop, so the tests that use them wait for them first.
class DoorShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream org;
        org << in.rdbuf();
        m_doors.AddDevice("DEMO-DOOR-01", 2);
        ASSERT_EQ(0, m_doors.Start());
        // A fatal failure inside a called function ends only that function; the wrapper ends SetUp
        // too. The tests repeat the first string after -w, so the two must change together.
        ASSERT_NO_FATAL_FAILURE(StartShellSim("Door-shell-1", org.str(), ""));
        // Both calls use the id pes-3 and the address of the door server, which is already running
        // by now. A different id in one of them would tie the controller to a server the list does
        // not hold.
        m_sim.SetServers(11, {{"pes-3", m_doors.Address()}});
        m_sim.SetDeviceDms("DEMO-DOOR-01", "pes-3", m_doors.Address());
    }
    void TearDown() override
    {
        // The registry is reached through a shared instance and outlives the fixture, so the
        // page's entry is taken out by name. The door server stops last, the reverse of SetUp.
        GXM::QModuleCreators::Instance().Unregister("GXM::QDoorCtrl");
        ShellModuleTest::TearDown();
        m_doors.Stop();
    }
    platformsim::SimDoorCtrl m_doors;
};

TEST_F(DoorShell, TheTileOpensThePageWithTheSitesDoors)
{
    QKVAClientApp app;
    // Comes before InitInstance so that a box raised during the login is answered too and its text
    // is in m_boxes for the failure message below.
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Door-shell-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(3)) << "the door tile";
    auto* pPage = dynamic_cast<QDoorCtrl*>(app.Module("GXM::QDoorCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    QDeviceTreeWnd* pTree = pPage->TreeWnd()->Tree();
    // The pages made at start ask for the organisation too: each answer builds the tree again.
    ASSERT_TRUE(apptest::OrganisationSettled(app.Entity(), pTree->TreeCtrl()));
    ASSERT_TRUE(apptest::WaitFor([&] { return pTree->FindItemById("DEMO-DOOR-01") != nullptr; }));
    // Emitting the signal replaces a mouse click on the item. The item is looked up again here
    // because a rebuilt tree would leave an earlier pointer dangling.
    emit pTree->sgnItemClicked(pTree->FindItemById("DEMO-DOOR-01"), pTree);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Board()->FirstRowOf("DEMO-DOOR-01") == 0; }));
    EXPECT_EQ(QString::fromUtf8("门禁控制器 Door Controller"), pPage->Board()->Model()->item(0, 0)->text());
    EXPECT_TRUE(pPage->LinkVideoWnd()->CanPlay()) << "the shell hands the page its video components";
    EXPECT_TRUE(pPage->AlarmWnd()->DetailWnd()->IsInitialised())
        << "and its alarm detail window what that plays and queries through";
    // The local settings reach the detail window's live page as they reach the linked videos.
    const QSettingsCache& settings = app.SettingsCache();
    QFAlarmManageRealVideoDlg* pLive = pPage->AlarmWnd()->DetailWnd()->PlayPane()->RealVideoPane();
    // If the kept mode were 0, the comparison after this could pass with a live page that was
    // never given its settings.
    ASSERT_NE(0, settings.nPlayMode) << "the settings file's play mode";
    EXPECT_EQ(settings.nPlayMode, pLive->WndCtrlParam());
    EXPECT_EQ(settings.bShowFps, pLive->WndFlagA());
    EXPECT_EQ(settings.bShowErrorInfo, pLive->WndFlagB());
    EXPECT_EQ(settings.bMultiCast, pLive->LiveWndFlag());
    QCoreApplication::processEvents();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pPage->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/door-shell.png");
}

// The page's refusals reach the operator in the program's one notice window, which the shell
// handed the page.
TEST_F(DoorShell, ThePagesRefusalsShowInTheProgramsNoticeWindow)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Door-shell-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(3)) << "the door tile";
    auto* pPage = dynamic_cast<QDoorCtrl*>(app.Module("GXM::QDoorCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    QNotifyDlg* pToast = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pToast);
    EXPECT_EQ(pToast, pPage->NotifyDlg());
    // A door the device information does not know counts as off line.
    pPage->HandleOperateDoorCtrl("DEMO-DOOR-01$7$0$9", DOOR_CMD_OPEN, 0, 0);
    // Read without a wait: the refusal has to be on screen when HandleOperateDoorCtrl returns.
    EXPECT_TRUE(pToast->isVisible());
    EXPECT_EQ(QObject::tr("Channel offline."), pToast->CurrentText());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pToast->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/door-shell-notice.png");
}

// The e-map page, made at start before the door page, opens a door through it: the shell links
// the two, once.
TEST_F(DoorShell, TheMapPagesDoorCommandReachesTheDoorPageOnce)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Door-shell-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(3)) << "the door tile";
    auto* pPage = dynamic_cast<QDoorCtrl*>(app.Module("GXM::QDoorCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    QWidget* pMapModule = app.Module("GXM::QEmapCtrl");
    ASSERT_NE(nullptr, pMapModule) << "the e-map page is made at start";
    // The registered module is a widget around the page, so the page itself is looked for among
    // its children.
    auto* pMap = pMapModule->findChild<QEmapCtrl*>();
    ASSERT_NE(nullptr, pMap);
    QDeviceTreeWnd* pTree = pPage->TreeWnd()->Tree();
    // The pages made at start ask for the organisation too: each answer builds the tree again.
    ASSERT_TRUE(apptest::OrganisationSettled(app.Entity(), pTree->TreeCtrl()));
    ASSERT_TRUE(apptest::WaitFor([&] { return pTree->FindItemById("DEMO-DOOR-01") != nullptr; }));
    emit pTree->sgnItemClicked(pTree->FindItemById("DEMO-DOOR-01"), pTree);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Board()->FirstRowOf("DEMO-DOOR-01") == 0; }));
    // Commands go once the controller has told its doors' states.
    ASSERT_TRUE(apptest::WaitFor([&] {
        // The order of the conditions matters: the device must be found before its doors are read,
        // and vecDoors must hold one before index 0 is used.
        auto it = pPage->Devices().find("DEMO-DOOR-01");
        return it != pPage->Devices().end() && !it->second->vecDoors.empty() &&
               it->second->vecDoors[0]->nOnline == DOOR_ONLINE;
    }));
    emit pMap->sgnDoorOperate("DEMO-DOOR-01$7$0$0", DOOR_CMD_OPEN, 0, 0);
    ASSERT_TRUE(apptest::WaitFor([&] { return m_doors.DoorOpen("DEMO-DOOR-01$0"); }));
    // The open door alone would not show a doubled link between the pages; two connections would
    // give a count of 2. The map's channel DEMO-DOOR-01$7$0$0 is counted by the door server as
    // DEMO-DOOR-01$0.
    EXPECT_EQ(1, m_doors.Commands("DEMO-DOOR-01$0")) << "one opening, sent once";
}

// The operator's own pointer: back from another page, one double click on a door opens
// its detail, each time, though the cell's tip comes up as the pointer arrives.
TEST_F(DoorShell, AfterAPageChangeOneDoubleClickOpensADoor)
{
    if (!apptest::HaveRealPointer())
        GTEST_SKIP() << "no X server or no xdotool";
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Door-shell-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(3)) << "the door tile";
    auto* pPage = dynamic_cast<QDoorCtrl*>(app.Module("GXM::QDoorCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    QDeviceTreeWnd* pTree = pPage->TreeWnd()->Tree();
    ASSERT_TRUE(apptest::OrganisationSettled(app.Entity(), pTree->TreeCtrl()));
    ASSERT_TRUE(apptest::WaitFor([&] { return pTree->FindItemById("DEMO-DOOR-01") != nullptr; }));
    emit pTree->sgnItemClicked(pTree->FindItemById("DEMO-DOOR-01"), pTree);
    QDoorStatusShowWnd* pBoard = pPage->Board();
    ASSERT_TRUE(apptest::WaitFor([&] { return pBoard->FirstRowOf("DEMO-DOOR-01") == 0; }));
    QSingleMainDlg* pMain = app.Container()->MainWindow();
    pMain->move(0, 0);
    pMain->activateWindow();
    QKVAToolBar* pBar = pMain->GetToolBar();
    const auto tab = [&](int n) { return pBar->Button(n)->mapToGlobal(pBar->Button(n)->rect().center()); };
    QTableView* pTable = pBoard->Table();
    for (int nTry = 0; nTry < 3; ++nTry) {
        SCOPED_TRACE(nTry);
        // Hidden first, or a detail window left from the previous pass would satisfy the check at
        // the end of this one.
        pBoard->DetailWnd()->hide();
        ASSERT_TRUE(apptest::ClickAt(tab(0)));
        // Waiting for the page to go proves that the first click took effect; otherwise the table
        // could still count as visible when the second wait asks.
        ASSERT_TRUE(apptest::WaitFor([&] { return !pPage->isVisible(); }));
        ASSERT_TRUE(apptest::ClickAt(tab(1)));
        ASSERT_TRUE(apptest::WaitFor([&] { return pTable->isVisible(); }));
        // Column 0 names the device, so the first door is in column 1. visualRect() answers in
        // viewport coordinates, hence the mapping through viewport() and not through the table,
        // whose headers would shift the point.
        const QRect door = pTable->visualRect(pBoard->Model()->index(0, 1));
        ASSERT_TRUE(apptest::DoubleClickAt(pTable->viewport()->mapToGlobal(door.center())));
        EXPECT_TRUE(apptest::WaitFor([&] { return pBoard->DetailWnd()->isVisible(); }, 10000))
            << "one double click opens the door's detail";
    }
}

}  // namespace
