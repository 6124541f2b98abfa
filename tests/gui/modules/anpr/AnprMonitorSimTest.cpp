// The ANPR monitoring page end to end: the simulator's checkpoint picture
// server streams cars of the demo bays, the page shows them in its grid and
// its vehicle list.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTableWidget>
#include <QTreeWidget>

#include <atomic>
#include <memory>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimAnprServer.h"
#include "support/KvaTestPaths.h"

namespace {

const char kGateIn[] = "DEMO-BAY-01$1$0$0";
const char kGateOut[] = "DEMO-BAY-01$1$0$1";
const char kNoRightLane[] = "DEMO-TRF-01$1$0$1";

class AnprMonitorSim : public ::testing::Test {
protected:
    // periodMs: the pace of the bays' own cars; 0 sends only what a test pushes.
    void Start(int periodMs)
    {
        ASSERT_EQ(0, m_sim.Start());
        m_pcs.SetPeriodMs(periodMs);
        ASSERT_EQ(0, m_pcs.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        m_sim.SetServers(12, {{"pcs-1", m_pcs.Address()}});
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        ASSERT_TRUE(m_pcs.Role().WaitForCount(CFLCULoginRequest::kOperation, 1));
        m_page.reset(new GXM::QANPRMonitorCtrl);
        ASSERT_EQ(0, m_page->Init(m_entity.get(), m_init->OwnDeviceInfo()));
        ASSERT_TRUE(live_test::Show(*m_page, 1024, 768));
    }
    void TearDown() override
    {
        m_page.reset();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_pcs.Stop();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
        for (const std::string& failure : m_pcs.Role().Failures())
            ADD_FAILURE() << "PCS simulator: " << failure;
    }
    GXM::QBayPicWnd* Bay(const char* id) { return m_page->Grid()->FindBay(QString::fromUtf8(id)); }
    // Waits until the bay's window is streaming.
    void WaitStreaming(const char* id)
    {
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() > 0; }));
        ASSERT_TRUE(live_test::WaitFor([&] {
            GXM::QBayPicWnd* w = Bay(id);
            return w && w->StateText() == GXM::QPicPlayWnd::ResultText(0);
        }));
    }
    void Save(const char* name)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_page->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + name + ".png"));
    }

    platformsim::PlatformSim m_sim;
    platformsim::SimAnprServer m_pcs;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    gui_test::ClientInitDone m_steps;
    std::unique_ptr<GXM::QANPRMonitorCtrl> m_page;
};

TEST_F(AnprMonitorSim, TheDemoBaysOpenAndShowTheirLatestCarsInTheGridAndTheList)
{
    Start(300);
    m_page->LoadBays(true);
    const QStringList bays = m_page->BayIds();
    EXPECT_TRUE(bays.contains(kGateIn)) << bays.join(",").toStdString();
    EXPECT_TRUE(bays.contains(kGateOut));
    // Each bay shows a car the server sent for it, with its plate.
    for (const char* id : {kGateIn, kGateOut}) {
        ASSERT_TRUE(live_test::WaitFor([&] { return Bay(id) && Bay(id)->Car(); })) << id;
        GXM::QCarPassPtr car = Bay(id)->Car();
        bool sent = false;
        for (const auto& pass : m_pcs.Sent())
            sent = sent || (pass.channelId == id && QString::fromStdString(pass.plate) == car->strPlate);
        EXPECT_TRUE(sent) << car->strPlate.toStdString();
        ASSERT_EQ(2, car->pictures.size());
        EXPECT_EQ(QSize(640, 360), car->pictures[0].size());
        EXPECT_EQ(0, car->nRefused);
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->CarList()->CarAt(3) != nullptr; }));
    // The window paints the picture: the car body is drawn in a colour, not the road's grey.
    const QImage shot = Bay(kGateIn)->grab().toImage();
    bool coloured = false;
    for (int y = 0; y < shot.height() && !coloured; y += 4)
        for (int x = 0; x < shot.width() && !coloured; x += 4) {
            const QColor c = shot.pixelColor(x, y);
            coloured = std::abs(c.red() - c.blue()) > 80 || std::abs(c.red() - c.green()) > 80;
        }
    EXPECT_TRUE(coloured);
    Save("anpr-monitor");
    // Closing stops the bays' monitors at the server.
    m_page->Grid()->CloseAllBays();
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 2));
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));
}

TEST_F(AnprMonitorSim, APushedPassShowsItsPlateInItsBayWithinASecondAndTopsTheList)
{
    Start(0);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->Grid()->OpenBay(kGateIn));
    WaitStreaming(kGateIn);
    platformsim::SimAnprServer::Pass pass = platformsim::SimAnprServer::MakePass(kGateIn, 42);
    ASSERT_TRUE(m_pcs.Push(pass));
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != nullptr; }, 1000));
    EXPECT_EQ(QString::fromStdString(pass.plate), Bay(kGateIn)->Car()->strPlate);
    QTableWidget* pTable = m_page->CarList()->Table();
    ASSERT_EQ(0, pTable->currentRow());
    EXPECT_EQ(QString::fromStdString(pass.plate), pTable->item(0, 3)->text());
    EXPECT_EQ(QStringLiteral("Gate In"), pTable->item(0, 2)->text());
    // Its row opens the pictures; a row not filled yet opens nothing.
    EXPECT_EQ(nullptr, m_page->ShowCar(1));
    EXPECT_EQ(nullptr, m_page->ShowCar(-1));
    GXM::QPicViewWnd* pView = m_page->ShowCar(0);
    ASSERT_NE(nullptr, pView);
    EXPECT_EQ(QStringLiteral("Gate In"), pView->windowTitle());
    ASSERT_NE(nullptr, pView->findChild<QWidget*>(QStringLiteral("picture1")));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pView->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-picture-detail.png"));
    pView->close();
}

// What a bad pass from the server comes out as: shown as it stands, or refused.
TEST_F(AnprMonitorSim, BadPassesAreShownAsPlainTextOrRefused)
{
    Start(0);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->Grid()->OpenBay(kGateIn));
    WaitStreaming(kGateIn);
    const std::string jpeg = platformsim::SimAnprServer::DrawCar("KA-0001", 1, 160, 90);
    struct Case {
        const char* what;
        std::string plate;
        std::vector<std::string> pictures;
        int shown;
        int refused;
    } cases[] = {
        {"markup in the plate", "<b>K&1</b>", {jpeg}, 1, 0},
        {"a picture that is no JPEG", "KB-0002", {std::string("GIF89a-not-a-jpeg"), jpeg}, 1, 1},
        {"a JPEG head on broken data", "KC-0003", {std::string("\xFF\xD8\xFF\xE0garbage", 11)}, 0, 1},
        {"only some bytes of a JPEG head", "KD-0004", {std::string("\xFF\xD8", 2), jpeg}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platformsim::SimAnprServer::Pass pass = platformsim::SimAnprServer::MakePass(kGateIn, 7);
        pass.plate = c.plate;
        pass.pictures = c.pictures;
        ASSERT_TRUE(m_pcs.Push(pass));
        ASSERT_TRUE(live_test::WaitFor([&] {
            return Bay(kGateIn)->Car() && Bay(kGateIn)->Car()->strPlate == QString::fromStdString(c.plate);
        }));
        GXM::QCarPassPtr car = Bay(kGateIn)->Car();
        EXPECT_EQ(c.shown, car->pictures.size());
        EXPECT_EQ(c.refused, car->nRefused);
        // The list keeps the text as it came, as plain text.
        EXPECT_EQ(QString::fromStdString(c.plate),
                  m_page->CarList()->Table()->item(m_page->CarList()->Table()->currentRow(), 3)->text());
        Bay(kGateIn)->grab();  // paints without markup handling or a crash
    }
    Save("anpr-bad-passes");
}

TEST_F(AnprMonitorSim, BaysThatCannotOpenSayWhyAndAskNothingOfTheServer)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    EXPECT_EQ(GXM::QPicPlayWnd::Unknown, pGrid->OpenBay(QStringLiteral("NO-SUCH$1$0$0")));
    EXPECT_EQ(GXM::QPicPlayWnd::Unknown, pGrid->OpenBay(QString()));
    EXPECT_EQ(GXM::QPicPlayWnd::NoRight, pGrid->OpenBay(kNoRightLane));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::NoRight), Bay(kNoRightLane)->StateText());
    EXPECT_EQ(0, m_pcs.Role().CountOf(CFLCUCarInfoRequest::kOperation));
    // Closing the no-right window sends no stop either.
    pGrid->CloseWnd(Bay(kNoRightLane)->Index());
    // With every window taken, the next bay is told there is no room.
    pGrid->SetSplit(1);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    EXPECT_EQ(GXM::QPicPlayWnd::NoFreeWindow, pGrid->OpenBay(kGateOut));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUCarInfoRequest::kOperation, 1));
    EXPECT_EQ(0, m_pcs.Role().CountOf(CFLCUStopCarInfoRequest::kOperation));
}

TEST_F(AnprMonitorSim, TheSmallMonitorShowsItsOneBayAndStopsItsStreamWhenReleased)
{
    Start(200);
    GXM::QMiniAnprMonitorWnd mini(nullptr, QPoint(10, 10));
    ASSERT_EQ(0, mini.InitModule(m_entity.get(), m_init->OwnDeviceInfo()));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, mini.OpenMonitor(kGateOut));
    mini.show();
    EXPECT_EQ(1, mini.Monitor()->Grid()->WindowCount());
    EXPECT_EQ(QStringLiteral("Gate Out"), mini.windowTitle());
    GXM::QBayPicWnd* pWnd = mini.Monitor()->Grid()->Window(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pWnd->Car() != nullptr; }));
    EXPECT_TRUE(pWnd->Car()->strPlate.startsWith('K'));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(mini.grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-small-monitor.png"));
    // Released by the shell without a close first: the stream still stops.
    mini.Release();
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));
}

TEST_F(AnprMonitorSim, TheTreeMenuOpensAndClosesTheBaysBelowANode)
{
    Start(0);
    m_page->LoadBays(false);
    QTreeWidgetItem* pRoot = m_page->BayTree()->topLevelItem(0);
    ASSERT_NE(nullptr, pRoot);
    const QStringList below = GXM::QANPRMonitorCtrl::BaysBelow(pRoot);
    EXPECT_TRUE(below.contains(kGateIn));
    // A department: open and close all; a bay not yet shown cannot be closed.
    GXM::QANPRDevTreeMenu::ItemSet items = m_page->TreeMenuItems(pRoot);
    EXPECT_EQ(GXM::QANPRDevTreeMenu::kOpenAllBays | GXM::QANPRDevTreeMenu::kCloseAllBays, items.nFlags);
    GXM::QANPRDevTreeMenuCmd* pCmd = m_page->TreeMenuCmd();
    pCmd->SetTreeItems(below);
    m_page->TreeMenu()->BuildMenu(items);
    QAction* pOpen = m_page->TreeMenu()->findChild<QAction*>("MENU_OPEN_ALL_BAYS");
    ASSERT_NE(nullptr, pOpen);
    m_page->TreeMenu()->ExecMenuCommand(pOpen);
    ASSERT_NE(nullptr, Bay(kGateIn));
    ASSERT_NE(nullptr, Bay(kGateOut));
    WaitStreaming(kGateIn);
    // The bay's own menu closes just that bay at the server.
    QTreeWidgetItem* pGateIn = m_page->BayTree()->findItems("Gate In", Qt::MatchRecursive).value(0);
    ASSERT_NE(nullptr, pGateIn);
    items = m_page->TreeMenuItems(pGateIn);
    EXPECT_TRUE(items.bBayShown);
    EXPECT_TRUE(items.bOnline);
    pCmd->SetBayId(kGateIn);
    m_page->TreeMenu()->BuildMenu(items);
    m_page->TreeMenu()->ExecMenuCommand(m_page->TreeMenu()->findChild<QAction*>("MENU_CLOSE_BAY"));
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_NE(nullptr, Bay(kGateOut));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    // Close all below the department takes the other one.
    pCmd->SetTreeItems(below);
    m_page->TreeMenu()->BuildMenu(m_page->TreeMenuItems(pRoot));
    m_page->TreeMenu()->ExecMenuCommand(m_page->TreeMenu()->findChild<QAction*>("MENU_CLOSE_ALL_BAYS"));
    EXPECT_EQ(nullptr, Bay(kGateOut));
}

}  // namespace
