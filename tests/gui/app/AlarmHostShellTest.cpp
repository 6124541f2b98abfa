// The alarm-host page as the shell opens it from its home tile, logged in to the
// simulator with the demo site's alarm host behind its PES.
#include <QDir>
#include <QToolTip>

#include <fstream>
#include <sstream>

#include "RealPointer.h"
#include "ShellModuleTest.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/alarmhost/QAlarmHostCtrl.h"
#include "gui/modules/alarmhost/QAlarmHostShowWnd.h"
#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"
#include "gui/modules/alarmhost/QAlarmInfoWnd.h"
#include "gui/modules/alarmhost/QDefenceDetailWnd.h"
#include "gui/modules/emap/QEmapCtrl.h"
#include "platformsim/SimAlarmHost.h"

using namespace GXM;

namespace {

class AlarmHostShell : public apptest::ShellModuleTest {
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream org;
        org << in.rdbuf();
        m_pes.AddHost("DEMO-AH-01", 4);
        ASSERT_EQ(0, m_pes.Start());
        ASSERT_NO_FATAL_FAILURE(StartShellSim("AHost-shell-1", org.str(), ""));
        m_sim.SetServers(11, {{"pes-1", m_pes.Address()}});
        m_sim.SetDeviceDms("DEMO-AH-01", "pes-1", m_pes.Address());
    }
    void TearDown() override
    {
        GXM::QModuleCreators::Instance().Unregister("GXM::QAlarmHostCtrl");
        ShellModuleTest::TearDown();
        m_pes.Stop();
        for (const std::string& failure : m_pes.Role().Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
    }
    platformsim::SimAlarmHost m_pes;
};

// The shell starts the page with its components: the tree loads, the linked videos and the
// alarm detail window can play, a refusal reaches the operator's notice window, and the
// map page's arming reaches the host once.
TEST_F(AlarmHostShell, TheTileStartsThePageWhoseRefusalsAndMapCommandsReachTheOperatorAndTheHost)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "AHost-shell-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(2)) << "the alarm-host tile";
    auto* pPage = dynamic_cast<QAlarmHostCtrl*>(app.Module("GXM::QAlarmHostCtrl"));
    ASSERT_NE(nullptr, pPage) << m_boxes.join(" | ").toStdString();
    QDeviceTreeWnd* pTree = pPage->TreeWnd()->Tree();
    ASSERT_TRUE(apptest::WaitFor([&] { return pTree->FindItemById("DEMO-AH-01") != nullptr; }))
        << "the page started: its tree lists the demo alarm host";
    EXPECT_TRUE(pPage->LinkVideoWnd()->CanPlay())
        << "the page's start hands the linked videos their components";
    EXPECT_TRUE(pPage->AlarmWnd()->DetailWnd()->IsInitialised()) << "and the alarm detail window its own";

    // Zone 2 of the demo host gives no bypass right: the operator reads so in the notice window.
    emit pPage->TreeWnd()->SgnRMenuControl("DEMO-AH-01$3$0$1", 2, 3);
    QNotifyDlg* pNotice = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    const QString strRefused = QObject::tr("no right to bypass or not %1").arg(QString::fromUtf8("防区 2"));
    ASSERT_TRUE(apptest::WaitFor([&] {
        return pNotice->isVisible() && pNotice->CurrentText() == strRefused;
    })) << pNotice->CurrentText().toStdString();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pNotice->grab().toImage().save(QString(KVA_ARTEFACT_DIR) + "/alarmhost-shell-bypass-refused.png");
    EXPECT_EQ(0, m_pes.Commands("DEMO-AH-01$1"));

    // The map page, made at start, was handed to the page's start and again by the shell: one
    // arming travels once.
    QWidget* pMapModule = app.Module("GXM::QEmapCtrl");
    ASSERT_NE(nullptr, pMapModule) << "the e-map page is made at start";
    auto* pMap = pMapModule->findChild<QEmapCtrl*>();
    ASSERT_NE(nullptr, pMap);
    ASSERT_TRUE(m_pes.Role().WaitForCount(CFLCUEnvQueryRequest::kOperation, 1)) << "the PES session is up";
    emit pMap->sgnAlarmHostOperate("DEMO-AH-01", 1, 1, 0, 0);
    ASSERT_TRUE(apptest::WaitFor([&] { return m_pes.HostArm("DEMO-AH-01") == 3; }));
    EXPECT_EQ(1, m_pes.Commands("DEMO-AH-01")) << "one arming, sent once";
}

// The operator's own pointer: back from another page, one double click on a zone opens its
// detail, and a click on a host's check box ticks it; the cell's tip, shown as the pointer
// comes, never lies under the pointer to take the press.
TEST_F(AlarmHostShell, AfterAPageChangeOneDoubleClickOpensAZoneAndAClickTicksAHost)
{
    if (!apptest::HaveRealPointer())
        GTEST_SKIP() << "no X server or no xdotool";
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "AHost-shell-1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(2)) << "the alarm-host tile";
    auto* pPage = dynamic_cast<QAlarmHostCtrl*>(app.Module("GXM::QAlarmHostCtrl"));
    ASSERT_NE(nullptr, pPage);
    QAlarmHostShowWnd* pBoard = pPage->Board();
    QDeviceTreeWnd* pTree = pPage->TreeWnd()->Tree();
    ASSERT_TRUE(apptest::WaitFor([&] { return pTree->FindItemById("DEMO-AH-01") != nullptr; }));
    emit pTree->sgnItemClicked(pTree->FindItemById("DEMO-AH-01"), pTree);
    ASSERT_TRUE(apptest::WaitFor([&] { return pBoard->FirstRowOf("DEMO-AH-01") >= 0; }))
        << "the board shows the demo host";
    QSingleMainDlg* pMain = app.Container()->MainWindow();
    pMain->move(0, 0);
    pMain->activateWindow();
    QKVAToolBar* pBar = pMain->GetToolBar();
    const auto tab = [&](int n) { return pBar->Button(n)->mapToGlobal(pBar->Button(n)->rect().center()); };
    const int nRow = pBoard->FirstRowOf("DEMO-AH-01");
    QTableView* pTable = pBoard->Table();
    const auto cell = [&](int nColumn) {
        return pTable->viewport()->mapToGlobal(
            pTable->visualRect(pBoard->Model()->index(nRow, nColumn)).center());
    };
    for (int nTry = 0; nTry < 3; ++nTry) {
        SCOPED_TRACE(nTry);
        pBoard->DetailWnd()->hide();
        // Home and back, by the bar's tabs.
        ASSERT_TRUE(apptest::ClickAt(tab(0)));
        ASSERT_TRUE(apptest::WaitFor([&] { return !pPage->isVisible(); }));
        ASSERT_TRUE(apptest::ClickAt(tab(1)));
        ASSERT_TRUE(apptest::WaitFor([&] { return pTable->isVisible(); }));
        ASSERT_TRUE(apptest::DoubleClickAt(cell(1 + nTry % 4)));
        EXPECT_TRUE(apptest::WaitFor([&] { return pBoard->DetailWnd()->isVisible(); }, 10000))
            << "one double click opens the zone's detail";
    }
    pBoard->DetailWnd()->hide();
    const QRect hostCell = pTable->visualRect(pBoard->Model()->index(nRow, 0));
    const QPoint box = pTable->viewport()->mapToGlobal(QPoint(hostCell.left() + 10, hostCell.center().y()));
    ASSERT_TRUE(apptest::ClickAt(box));
    EXPECT_TRUE(
        apptest::WaitFor([&] { return pBoard->Model()->item(nRow, 0)->checkState() == Qt::Checked; }, 10000))
        << "the host's own check box ticks";
}

}  // namespace
