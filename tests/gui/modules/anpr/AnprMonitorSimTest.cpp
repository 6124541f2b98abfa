// The ANPR monitoring page end to end: the simulator's checkpoint picture
// server streams cars of the demo bays, the page shows them in its grid and
// its vehicle list.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLCUBatchGetStatus.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "client/components/CANPRMonitor.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/media/CDBHandler.h"
#include "client/media/CFileSave.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/LocalResRecords.h"
#include "client/media/LocalStandardTime.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/modules/anpr/CAnprDictionary.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QANPRPicPlayMenu.h"
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/InAppDrop.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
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
        ASSERT_TRUE(gui_test::DemoDevicesIn(m_init->OwnDeviceInfo()));
        ASSERT_TRUE(m_pcs.Role().WaitForCount(CFLCULoginRequest::kOperation, 1));
        m_page.reset(new GXM::QANPRMonitorCtrl);
        GXM::AttachPageServices(m_page.get(), m_services);
        ASSERT_EQ(0, m_page->Init(m_entity.get(), m_init->OwnDeviceInfo()));
        m_treeBuilds.reset(new guitest::OrganisationBuilds(m_page->BayTree()->TreeCtrl()));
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
    // Waits until the page's tree holds the item, and returns it.
    GXM::TreeItem* TreeItemOf(const char* id)
    {
        GXM::TreeItem* pItem = nullptr;
        live_test::WaitFor([&] { return (pItem = m_page->BayTree()->FindItemById(id)) != nullptr; });
        return pItem;
    }
    // A point on the row of the item of this id, made current and brought into view.
    QPoint RowCentre(const std::string& strId)
    {
        GXM::QDeviceTreeCtrl* pTree = m_page->BayTree()->TreeCtrl();
        m_page->BayTree()->LocateItem(strId);
        const QModelIndex index = pTree->IndexFromItem(m_page->BayTree()->FindItemById(strId));
        pTree->scrollTo(index);
        qApp->processEvents();
        const QRect row = pTree->visualRect(index);
        EXPECT_FALSE(row.isEmpty()) << strId;
        // Near the start of the text: a deep row runs past the narrow tree's right edge.
        return QPoint(row.left() + std::min(row.width() / 2, 24), row.center().y());
    }
    // Waits until the bay's window is streaming: granted and waiting for its first car, or
    // showing one already (with cars pushed every few hundred ms the first may come at once).
    void WaitStreaming(const char* id)
    {
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() > 0; }));
        ASSERT_TRUE(live_test::WaitFor([&] {
            GXM::QBayPicWnd* w = Bay(id);
            return w && (w->StateText() == GXM::QPicPlayWnd::ResultText(0) || w->Car() != nullptr);
        })) << (Bay(id) ? Bay(id)->StateText().toStdString() : std::string("no window holds the bay"));
    }
    // The operator drags window nFrom onto window nTo with the mouse: pressed and moved in
    // nFrom, the drag the window begins is dropped on nTo. False when no drag began.
    // Presses in the middle of nFrom, moves nDx to the right and releases; true when that dragged
    // the window onto nTo.
    bool MouseDrag(int nFrom, int nTo, int nDx = 40)
    {
        GXM::QPicPlayWnd* pGrid = m_page->Grid();
        GXM::QBayPicWnd* pFrom = pGrid->Window(nFrom);
        const QPoint start = pFrom->rect().center();
        QMouseEvent press(QEvent::MouseButtonPress, start, pFrom->mapToGlobal(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pFrom, &press);
        bool bDropped = false;
        // Runs only inside the drag's own loop.
        QTimer inDrag;
        inDrag.setSingleShot(true);
        QObject::connect(&inDrag, &QTimer::timeout, pGrid, [&] {
            const QList<QDrag*> drags = pFrom->findChildren<QDrag*>();
            if (drags.isEmpty())
                return;
            const QMimeData* pMime = drags.last()->mimeData();
            const QPoint at = pGrid->Window(nTo)->geometry().center();
            QDragEnterEvent enter(at, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &enter);
            QDragMoveEvent move(at, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &move);
            QDropEvent drop(at, Qt::MoveAction, pMime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &drop);
            bDropped = true;
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &esc);
        });
        inDrag.start(0);
        const QPoint away = start + QPoint(nDx, 0);
        QMouseEvent move(QEvent::MouseMove, away, pFrom->mapToGlobal(away), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pFrom, &move);
        inDrag.stop();
        QMouseEvent release(QEvent::MouseButtonRelease, away, pFrom->mapToGlobal(away), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pFrom, &release);
        return bDropped;
    }
    // Whether the window draws a text (light, in the cells' text colour) across its middle, where
    // its state text stands.
    static bool DrawsText(QWidget* pWnd)
    {
        const QImage shot = pWnd->grab().toImage();
        for (int y = shot.height() / 3; y < shot.height() * 2 / 3; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) > 220)
                    return true;
        return false;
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
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<GXM::QANPRMonitorCtrl> m_page;
    std::unique_ptr<guitest::OrganisationBuilds> m_treeBuilds;
};

TEST_F(AnprMonitorSim, TheDemoBaysOpenAndShowTheirLatestCarsInTheGridAndTheList)
{
    Start(300);
    m_page->OpenTreeBays();
    ASSERT_NE(nullptr, TreeItemOf(kGateOut));
    const QStringList bays = m_page->BayIds();
    EXPECT_TRUE(bays.contains(kGateIn)) << bays.join(",").toStdString();
    EXPECT_TRUE(bays.contains(kGateOut));
    // Each bay shows a car the server sent for it, with its plate.
    for (const char* id : {kGateIn, kGateOut}) {
        ASSERT_TRUE(live_test::WaitFor([&] { return Bay(id) && Bay(id)->Car(); })) << id;
        GXM::QImageNotifyPtr car = Bay(id)->Car();
        bool sent = false;
        for (const auto& pass : m_pcs.Sent())
            sent = sent || (pass.channelId == id && QString::fromStdString(pass.plate) == car->strPlate);
        EXPECT_TRUE(sent) << car->strPlate.toStdString();
        ASSERT_EQ(2, car->pictures.size());
        EXPECT_EQ(QSize(640, 360), car->pictures[0].size());
        EXPECT_EQ(0, car->nRefused);
    }
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->CarList()->CarAt(3) != nullptr; }));
    // The window paints the picture: the car's windscreen, light blue in every picture the
    // server draws, shows (the selected window's frame is another blue).
    const QImage shot = Bay(kGateIn)->grab().toImage();
    bool coloured = false;
    for (int y = 0; y < shot.height() && !coloured; y += 2)
        for (int x = 0; x < shot.width() && !coloured; x += 2) {
            const QColor c = shot.pixelColor(x, y);
            coloured = std::abs(c.red() - 150) < 20 && std::abs(c.green() - 190) < 20 &&
                       std::abs(c.blue() - 220) < 20;
        }
    EXPECT_TRUE(coloured);
    Save("anpr-monitor");
    // Closing stops the bays' monitors at the server.
    m_page->Grid()->CloseAllBays();
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 2));
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));
}

// How soon the pass shows is a figure to read, not a verdict: a busy machine only slows it.
TEST_F(AnprMonitorSim, APushedPassShowsItsPlateInItsBayAndTopsTheList)
{
    Start(0);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->Grid()->OpenBay(kGateIn));
    WaitStreaming(kGateIn);
    platformsim::SimAnprServer::Pass pass = platformsim::SimAnprServer::MakePass(kGateIn, 42);
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.Push(pass); })) << "a stream of the bay at the server";
    QElapsedTimer pushed;
    pushed.start();
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != nullptr; }));
    RecordProperty("shown_after_ms", int(pushed.elapsed()));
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
    EXPECT_EQ(QStringLiteral("Gate In"), pView->TitleLabel()->text());
    EXPECT_TRUE(pView->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(nullptr, pView->findChild<QWidget*>(QStringLiteral("picture1")));
    const GXM::QImageNotifyPtr shown = m_page->CarList()->CarAt(0);
    ASSERT_TRUE(shown);
    const std::pair<const char*, QString> details[] = {
        {"m_editPlateNo", QString::fromStdString(pass.plate)},
        {"m_editCapAdress", "Gate In"},
        {"m_editPlateClr", GXM::CAnprDictionary::GetPlateColor(shown->nPlateColor)},
        {"m_editCarClr", GXM::CAnprDictionary::GetCarColor(shown->nCarColor)},
        {"m_editSpeed", QString("%1 Km/h").arg(shown->nSpeed)},
        {"m_editRegion", "Unrecognized"},
    };
    for (const auto& d : details) {
        ASSERT_NE(nullptr, pView->Value(d.first)) << d.first;
        EXPECT_EQ(d.second, pView->Value(d.first)->text()) << d.first;
    }
    EXPECT_FALSE(pView->Value("m_editVoilateType")->isVisibleTo(pView));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pView->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-picture-detail.png"));
    // Maximised and back: the very geometry it had.
    const QRect normal = pView->geometry();
    QPushButton* pMax = pView->findChild<QPushButton*>(QStringLiteral("m_btnMax"));
    ASSERT_NE(nullptr, pMax);
    pMax->click();
    EXPECT_TRUE(pView->IsMaximised());
    EXPECT_NE(normal, pView->geometry());
    pMax->click();
    EXPECT_FALSE(pView->IsMaximised());
    EXPECT_EQ(normal, pView->geometry());
    // Closing hides it; the next car comes in the same dialog.
    pView->findChild<QPushButton*>(QStringLiteral("m_btnClose"))->click();
    EXPECT_FALSE(pView->isVisible());
    EXPECT_EQ(pView, m_page->ShowCar(0));
    EXPECT_TRUE(pView->isVisible());
    QTest::keyClick(pView, Qt::Key_Escape);
    EXPECT_FALSE(pView->isVisible());

    // A double click on the bay's window shows its latest car as well; a window still
    // waiting for its first car, or a free one, shows nothing.
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->Grid()->OpenBay(kGateOut));
    GXM::QBayPicWnd* pFree = nullptr;
    for (int i = 0; i < m_page->Grid()->WindowCount() && !pFree; ++i)
        if (m_page->Grid()->Window(i)->GetState() == GXM::QBayPicWnd::Free)
            pFree = m_page->Grid()->Window(i);
    ASSERT_NE(nullptr, pFree);
    const std::pair<GXM::QBayPicWnd*, bool> clicks[] = {
        {Bay(kGateOut), false}, {pFree, false}, {Bay(kGateIn), true}};
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.first->Index());
        QTest::mouseDClick(click.first, Qt::LeftButton);
        EXPECT_EQ(click.second, pView->isVisible());
    }
    EXPECT_EQ(QString::fromStdString(pass.plate), pView->Value("m_editPlateNo")->text());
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
        // The server takes the pass once the bay's stream has reached it.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.Push(pass); }))
            << "a stream of the bay at the server";
        ASSERT_TRUE(live_test::WaitFor([&] {
            return Bay(kGateIn)->Car() && Bay(kGateIn)->Car()->strPlate == QString::fromStdString(c.plate);
        }));
        GXM::QImageNotifyPtr car = Bay(kGateIn)->Car();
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
    // An off-line device is told before the missing right.
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-TRF-01", 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return !GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-TRF-01"); }));
    pGrid->SelectWnd(0);
    EXPECT_EQ(GXM::QPicPlayWnd::Offline, pGrid->OpenBay(kNoRightLane));
    EXPECT_EQ(nullptr, Bay(kNoRightLane));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline), pGrid->Window(0)->StateText());
    pGrid->CloseWnd(0);
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-TRF-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-TRF-01"); }));
    EXPECT_EQ(0, m_pcs.Role().CountOf(CFLCUCarInfoRequest::kOperation));
    // With every window taken, the next bay is told there is no room.
    pGrid->SetSplit(1);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    EXPECT_EQ(GXM::QPicPlayWnd::NoFreeWindow, pGrid->OpenBay(kGateOut));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUCarInfoRequest::kOperation, 1));
    EXPECT_EQ(0, m_pcs.Role().CountOf(CFLCUStopCarInfoRequest::kOperation));
}

// Whether a bay opens follows its device's status: the channel's own state word,
// which only counts the streams open on it, drops to 0 once a closed bay's stop is
// answered, and a bay opened again then still opens.
TEST_F(AnprMonitorSim, ABayOpensAgainAfterItsStopIsAnsweredAndNotWhileItsDeviceIsOffLine)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    const auto channelState = [&](const char* id) {
        int nState = -1;
        return pInfo->GetChannelState(id, nState) == 0 ? nState : -1;
    };
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    WaitStreaming(kGateIn);
    ASSERT_TRUE(live_test::WaitFor([&] { return channelState(kGateIn) > 0; }));
    pGrid->CloseBayById(kGateIn);
    ASSERT_TRUE(live_test::WaitFor([&] { return channelState(kGateIn) == 0; }));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    WaitStreaming(kGateIn);

    // The device goes off line: its other bay says so and asks nothing of the server.
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return !GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01"); }));
    const int nStarts = m_pcs.Role().CountOf(CFLCUCarInfoRequest::kOperation);
    // Opened by id, it says so in window 0 whichever is selected, and takes no window.
    pGrid->SelectWnd(2);
    EXPECT_EQ(GXM::QPicPlayWnd::Offline, m_page->OpenAnprMonitor(kGateOut));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline), pGrid->Window(0)->StateText());
    EXPECT_EQ(nullptr, Bay(kGateOut));
    EXPECT_EQ(GXM::QPicPlayWnd::Offline, pGrid->OpenBay(kGateOut));
    EXPECT_EQ(nullptr, Bay(kGateOut));
    EXPECT_EQ(nStarts, m_pcs.Role().CountOf(CFLCUCarInfoRequest::kOperation));
    // Back on line, it opens.
    pGrid->CloseWnd(0);
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01"); }));
    EXPECT_EQ(GXM::QPicPlayWnd::Opened, m_page->OpenAnprMonitor(kGateOut));
    EXPECT_EQ(pGrid->Window(2), Bay(kGateOut));
    WaitStreaming(kGateOut);
    EXPECT_FALSE(GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "NO-SUCH-DEVICE"));
    // Ids that are no bays open nothing.
    for (const char* id : {"", "NO-SUCH$1$0$0", "DEMO-ANA-01$1$0$0"}) {
        EXPECT_EQ(GXM::QPicPlayWnd::Unknown, m_page->OpenAnprMonitor(id)) << id;
        EXPECT_EQ(nullptr, Bay(id)) << id;
    }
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

// Right-clicks the item's row and chooses the menu item of this object name by
// the keyboard; the menu's items as (object name, enabled) are kept in *pShown.
void ChooseFromTreeMenu(GXM::QDeviceTreeCtrl* pTree, const QPoint& row, const QString& strName,
                        QStringList* pShown)
{
    bool bChosen = false;
    QTimer::singleShot(0, [&] {
        QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(nullptr, pMenu);
        for (QAction* pAction : pMenu->actions())
            *pShown << pAction->objectName() + (pAction->isEnabled() ? "" : " (off)");
        // No name: the menu is only looked at and dismissed.
        QAction* pAction = strName.isEmpty() ? nullptr : pMenu->findChild<QAction*>(strName);
        if (!pAction || !pAction->isEnabled()) {
            pMenu->close();
            return;
        }
        pMenu->setActiveAction(pAction);
        QTest::keyClick(pMenu, Qt::Key_Return);
        bChosen = true;
    });
    QTest::mousePress(pTree->viewport(), Qt::RightButton, Qt::NoModifier, row);
    QTest::mouseRelease(pTree->viewport(), Qt::RightButton, Qt::NoModifier, row);
    EXPECT_EQ(!strName.isEmpty(), bChosen)
        << strName.toStdString() << " in " << pShown->join(", ").toStdString();
}

TEST_F(AnprMonitorSim, TheTreeMenuOpensAndClosesTheBaysBelowANode)
{
    Start(0);
    GXM::TreeItem* pGateIn = TreeItemOf(kGateIn);
    ASSERT_NE(nullptr, pGateIn);
    // Items are looked up by id each time: the worker may send the tree again meanwhile.
    GXM::TreeItem* pRoot = m_page->BayTree()->GetRootItem();
    ASSERT_NE(nullptr, pRoot);
    const std::string strRoot = pRoot->GetId();
    const QStringList below = GXM::QANPRMonitorCtrl::BaysBelow(pRoot);
    EXPECT_TRUE(below.contains(kGateIn));
    EXPECT_TRUE(below.contains(kGateOut));
    EXPECT_TRUE(GXM::QANPRMonitorCtrl::IsBay(pGateIn));
    GXM::QDeviceTreeCtrl* pTree = m_page->BayTree()->TreeCtrl();
    m_page->BayTree()->LocateItem(kGateIn);
    qApp->processEvents();
    Save("anpr-monitor-tree");

    // The top of the organisation: open and close all.
    QStringList shown;
    ChooseFromTreeMenu(pTree, RowCentre(strRoot), "MENU_OPEN_ALL_BAYS", &shown);
    EXPECT_EQ((QStringList{"MENU_HIDE_DEV", "MENU_OPEN_ALL_BAYS", "MENU_CLOSE_ALL_BAYS"}), shown);
    ASSERT_NE(nullptr, Bay(kGateIn));
    ASSERT_NE(nullptr, Bay(kGateOut));
    WaitStreaming(kGateIn);
    // A click on a bay's window makes its item current in the tree.
    QTest::mouseClick(Bay(kGateOut), Qt::LeftButton);
    ASSERT_NE(nullptr, m_page->BayTree()->GetCurrentItem());
    EXPECT_EQ(kGateOut, m_page->BayTree()->GetCurrentItem()->GetId());

    // The bay's own menu closes just that bay at the server.
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre(kGateIn), "MENU_CLOSE_BAY", &shown);
    EXPECT_EQ((QStringList{"MENU_CLOSE_BAY"}), shown);
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_NE(nullptr, Bay(kGateOut));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));

    // A bay not shown cannot be closed; a double click opens it again. Its device's menu
    // opens and closes the bays below it while the device is on line.
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre(kGateIn), QString(), &shown);
    EXPECT_EQ((QStringList{"MENU_CLOSE_BAY (off)"}), shown);
    ASSERT_EQ(nullptr, Bay(kGateIn));
    QTest::mouseDClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(kGateIn));
    EXPECT_NE(nullptr, Bay(kGateIn));
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre("DEMO-BAY-01"), "MENU_CLOSE_ALL_BAYS", &shown);
    EXPECT_EQ((QStringList{"MENU_OPEN_ALL_BAYS", "MENU_CLOSE_ALL_BAYS"}), shown);
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_EQ(nullptr, Bay(kGateOut));
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre("DEMO-BAY-01"), "MENU_OPEN_ALL_BAYS", &shown);
    EXPECT_NE(nullptr, Bay(kGateIn));
    EXPECT_NE(nullptr, Bay(kGateOut));

    // Close all below the top takes both.
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre(strRoot), "MENU_CLOSE_ALL_BAYS", &shown);
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_EQ(nullptr, Bay(kGateOut));

    // The node's operations as the command gives them: nothing without the tree window; a bay
    // that reads off line in the tree while its window still shows it closes too.
    m_page->OpenAllBays(nullptr, m_page->BayTree()->GetRootItem());
    EXPECT_EQ(nullptr, Bay(kGateIn));
    m_page->OpenAllBays(m_page->BayTree(), m_page->BayTree()->GetRootItem());
    ASSERT_NE(nullptr, Bay(kGateIn));
    ASSERT_NE(nullptr, Bay(kGateOut));
    m_page->CloseAllBaysOfItem(nullptr, m_page->BayTree()->GetRootItem());
    EXPECT_NE(nullptr, Bay(kGateIn));
    GXM::TreeItem* pOut = TreeItemOf(kGateOut);
    ASSERT_NE(nullptr, pOut);
    const int nOutStatus = pOut->GetStatus();
    pOut->SetStatus(0);
    EXPECT_FALSE(GXM::QANPRMonitorCtrl::BaysBelow(m_page->BayTree()->GetRootItem()).contains(kGateOut));
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre(strRoot), "MENU_CLOSE_ALL_BAYS", &shown);
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_EQ(nullptr, Bay(kGateOut));
    if (GXM::TreeItem* pBack = m_page->BayTree()->FindItemById(kGateOut))
        pBack->SetStatus(nOutStatus);

    // Hiding the devices puts the bays straight below their department, and back.
    const char kBayDevice[] = "DEMO-BAY-01";
    ASSERT_NE(nullptr, m_page->BayTree()->FindItemById(kBayDevice));
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre(strRoot), "MENU_HIDE_DEV", &shown);
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_page->BayTree()->FindItemById(kBayDevice); }));
    GXM::TreeItem* pFlat = TreeItemOf(kGateIn);
    ASSERT_NE(nullptr, pFlat);
    EXPECT_TRUE(pFlat->parent()->IsDepartment()) << pFlat->parent()->GetName();
    m_page->BayTree()->LocateItem(kGateIn);
    qApp->processEvents();
    Save("anpr-monitor-tree-no-devices");
    shown.clear();
    ChooseFromTreeMenu(pTree, RowCentre(strRoot), "MENU_SHOW_DEV", &shown);
    EXPECT_NE(nullptr, TreeItemOf(kBayDevice));

    // Going off line empties the tree; coming back builds it again.
    m_page->Disable();
    EXPECT_EQ(nullptr, m_page->BayTree()->FindItemById(kGateIn));
    m_page->Enable();
    EXPECT_NE(nullptr, TreeItemOf(kGateIn));
}

TEST_F(AnprMonitorSim, APageWithoutATreeWorkerSaysSoAndStillShowsBays)
{
    Start(0);
    // A component given, but neither entity nor tree worker: the tree cannot be fed.
    GXM::CANPRMonitorOperation monitor;
    ASSERT_EQ(0, monitor.Init(m_entity.get()));
    {
        GXM::QANPRMonitorCtrl page;
        auto services = guitest::TestPageServices::Make();
        GXM::AttachPageServices(&page, services);
        EXPECT_EQ(0, page.Init(nullptr, m_init->OwnDeviceInfo(), &monitor));
        EXPECT_EQ(QStringLiteral("Device Tree of ANPR created failed!"), services->AskedTexts());
        EXPECT_EQ(nullptr, page.BayTree()->GetRootItem());
        EXPECT_EQ(GXM::QPicPlayWnd::Opened, page.Grid()->OpenBay(kGateIn));
        page.Release();
    }
    monitor.UnInit();
}

TEST_F(AnprMonitorSim, TheShellsComponentsStartThePageAndItsListenerPassesTheComponentsNotices)
{
    Start(200);
    {
        // The map server's address, for the component to ask at its start.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().emapIp = "127.0.0.1";
        m_sim.Groups().emapAddr.clear();
        m_sim.Groups().emapPort = m_sim.Port();
    }
    GXM::CANPRMonitorOperation monitor;
    GXM::CTreeMsgTransfer worker;
    ASSERT_EQ(0, worker.SetRWSDKEntity(m_entity.get()));
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    {
        GXM::QANPRMonitorCtrl page;
        auto services = guitest::TestPageServices::Make();
        GXM::AttachPageServices(&page, services);
        // Each of the four it needs refused alone.
        EXPECT_EQ(-1, page.Init(nullptr, m_entity.get(), pInfo, nullptr, nullptr, nullptr, 0, nullptr,
                                &worker, nullptr));
        EXPECT_EQ(
            -1, page.Init(&monitor, nullptr, pInfo, nullptr, nullptr, nullptr, 0, nullptr, &worker, nullptr));
        EXPECT_EQ(-1, page.Init(&monitor, m_entity.get(), nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                                &worker, nullptr));
        EXPECT_EQ(-1, page.Init(&monitor, m_entity.get(), pInfo, nullptr, nullptr, nullptr, 0, nullptr,
                                nullptr, nullptr));
        EXPECT_EQ(nullptr, page.BayTree()->GetRootItem());

        std::mutex lock;
        std::string strEmap;
        int nEmapPort = 0;
        std::thread::id emapThread;
        QObject::connect(
            page.Listener(), &GXM::QANPRListener::sgnGetEmapIpAddress, &page,
            [&](void* pAddress, int nPort) {
                std::lock_guard<std::mutex> guard(lock);
                strEmap = static_cast<const char*>(pAddress);
                nEmapPort = nPort;
                emapThread = std::this_thread::get_id();
            },
            Qt::DirectConnection);
        ASSERT_EQ(0, page.Init(&monitor, m_entity.get(), pInfo, nullptr, nullptr, nullptr, 0, nullptr,
                               &worker, nullptr));
        EXPECT_EQ(QString(), services->AskedTexts());
        // The tree fills from the shell's worker once the organisation is asked for.
        auto* pGeneral =
            dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, pGeneral);
        ASSERT_GT(pGeneral->GetGroup("001", 0, -1), 0);
        EXPECT_TRUE(live_test::WaitFor([&] { return page.BayTree()->FindItemById(kGateIn) != nullptr; }));

        // The component answers its start with the map server on its own thread.
        ASSERT_EQ(0, monitor.Init(m_entity.get()));
        ASSERT_TRUE(live_test::WaitFor([&] {
            std::lock_guard<std::mutex> guard(lock);
            return nEmapPort != 0;
        }));
        {
            std::lock_guard<std::mutex> guard(lock);
            EXPECT_EQ("127.0.0.1", strEmap);
            EXPECT_EQ(m_sim.Port(), nEmapPort);
            EXPECT_NE(std::this_thread::get_id(), emapThread);
        }

        // Alarm and wanted-car notices pass on the caller's thread with their notice as given.
        int alarm = 0;
        int wanted = 0;
        std::vector<std::pair<void*, std::thread::id>> seen;
        for (auto signal : {&GXM::QANPRListener::sgnRwalarmNotify, &GXM::QANPRListener::sgnWantedNotify})
            QObject::connect(
                page.Listener(), signal, &page,
                [&](void* pNotice) {
                    std::lock_guard<std::mutex> guard(lock);
                    seen.emplace_back(pNotice, std::this_thread::get_id());
                },
                Qt::DirectConnection);
        // The answers keep the monitor's handle (one no window holds) and the registered value.
        QSignalSpy opened(page.Listener(), &GXM::QANPRListener::sgnGetANPRMonitorResult);
        QSignalSpy closed(page.Listener(), &GXM::QANPRListener::sgnCloseANPRMonitorResult);
        EXPECT_EQ(0, page.Listener()->OnGetANPRMonitorResult(10, 7000001, -1));
        EXPECT_EQ(0, page.Listener()->OnCloseANPRMonitorResult(0, 7000002, -1));
        ASSERT_EQ(1, opened.size());
        ASSERT_EQ(1, closed.size());
        EXPECT_EQ((QList<QVariant>{10, QVariant::fromValue(7000001L), QVariant::fromValue(-1L)}), opened[0]);
        EXPECT_EQ((QList<QVariant>{0, QVariant::fromValue(7000002L), QVariant::fromValue(-1L)}), closed[0]);
        // The component's side of the listener is found by its interface's name.
        EXPECT_EQ(static_cast<GXM::IANPRMonitorListener*>(page.Listener()),
                  page.Listener()->qt_metacast("IANPRMonitorListener"));
        EXPECT_EQ(static_cast<QObject*>(page.Listener()), page.Listener()->qt_metacast("GXM::QANPRListener"));
        EXPECT_NE(QMetaType::UnknownType, QMetaType::type("QImageNotifyPtr"));
        // A pass without its record is refused and goes nowhere.
        QSignalSpy cars(page.Listener(), &GXM::QANPRListener::sgnPushANPRDataToCtrl);
        EXPECT_EQ(-1, page.Listener()->OnPushANPRData(7000001, "", nullptr));
        EXPECT_EQ(0, cars.size());
        std::thread::id caller;
        std::thread([&] {
            caller = std::this_thread::get_id();
            EXPECT_EQ(0, page.Listener()->OnRwalarmNotify(&alarm));
            EXPECT_EQ(0, page.Listener()->OnWantedNotify(&wanted));
        }).join();
        ASSERT_EQ(2u, seen.size());
        EXPECT_EQ(static_cast<void*>(&alarm), seen[0].first);
        EXPECT_EQ(static_cast<void*>(&wanted), seen[1].first);
        EXPECT_EQ(caller, seen[0].second);
        EXPECT_EQ(caller, seen[1].second);

        // The bays open through the component given.
        ASSERT_EQ(GXM::QPicPlayWnd::Opened, page.Grid()->OpenBay(kGateIn));
        // Its cars come through the component given.
        ASSERT_TRUE(live_test::WaitFor([&] { return page.Grid()->FindBay(kGateIn)->Car() != nullptr; }));
        GXM::QPicPlayWnd* pGrid = page.Grid();
        EXPECT_EQ(pGrid->FindBay(kGateIn)->Index(), pGrid->GetWndByBayId(kGateIn));
        EXPECT_EQ(-1, pGrid->GetWndByBayId(kGateOut));
        EXPECT_EQ(-1, pGrid->GetWndByBayId(std::string()));
        EXPECT_EQ(4, pGrid->GetWndCount());
        EXPECT_EQ(-1, pGrid->SetSplitNum(5));
        EXPECT_EQ(4, pGrid->GetWndCount());
        EXPECT_EQ(0, pGrid->SetSplitNum(9));
        EXPECT_EQ(9, pGrid->GetWndCount());
        page.Release();
    }
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));

    // The small monitor takes the same components and opens its bay through them.
    {
        GXM::QMiniAnprMonitorWnd popup(nullptr, QPoint(10, 10));
        EXPECT_EQ(0, popup.InitModule(&monitor, m_entity.get(), pInfo, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, &worker, nullptr));
        EXPECT_EQ(GXM::QPicPlayWnd::Opened, popup.OpenMonitor(QString::fromUtf8(kGateOut)));
        ASSERT_TRUE(live_test::WaitFor([&] { return popup.Monitor()->Grid()->Window(0)->Car() != nullptr; }));
        popup.OnBtnClose();
    }
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));
    monitor.UnInit();
    worker.UnInit();
}

// The menu's items as (object name or text, enabled), in order.
std::vector<std::pair<QString, bool>> MenuItems(QMenu* pMenu)
{
    std::vector<std::pair<QString, bool>> items;
    for (QAction* pAction : pMenu->actions())
        items.emplace_back(pAction->objectName().isEmpty() ? pAction->text() : pAction->objectName(),
                           pAction->isEnabled());
    return items;
}

// Chooses the item of this object name (or, in a submenu, of this text) in
// the menu a right click opens on the window, by the keyboard.
void ChooseFromMenu(GXM::QBayPicWnd* pWnd, const QString& strName)
{
    QTimer::singleShot(0, [strName] {
        QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(nullptr, pMenu);
        if (QAction* pAction = pMenu->findChild<QAction*>(strName)) {
            pMenu->setActiveAction(pAction);
            QTest::keyClick(pMenu, Qt::Key_Return);
            return;
        }
        for (QAction* pItem : pMenu->actions()) {
            if (!pItem->menu())
                continue;
            for (QAction* pSubItem : pItem->menu()->actions()) {
                if (pSubItem->text() != strName)
                    continue;
                pMenu->setActiveAction(pItem);
                QTest::keyClick(pMenu, Qt::Key_Right);
                QMenu* pSub = pItem->menu();
                pSub->setActiveAction(pSubItem);
                QTest::keyClick(pSub, Qt::Key_Return);
                return;
            }
        }
        pMenu->close();
        ADD_FAILURE() << "no item " << strName.toStdString();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pWnd->rect().center(),
                            pWnd->mapToGlobal(pWnd->rect().center()));
    QApplication::sendEvent(pWnd, &event);
}

// A window whose bay could not open holds no bay: it counts as free, the bay opens
// elsewhere, and only a failure mark (kept by closing the bay by its id) counts for the menu.
TEST_F(AnprMonitorSim, AWindowWhoseBayCouldNotOpenStaysFree)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    const auto current = [&](int nWnd) {
        pGrid->BuildMenuFor(nWnd);
        return MenuItems(pGrid->Menu())[0].second;
    };
    // A channel that is no bay leaves the selected window requesting, and free.
    pGrid->SelectWnd(1);
    EXPECT_EQ(GXM::QPicPlayWnd::Unknown, pGrid->OpenBayInSelected("DEMO-ANA-01$1$0$0"));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Opened), pGrid->Window(1)->StateText());
    EXPECT_FALSE(pGrid->IsWndBound(1));
    // Off line at the open: the window says so, stays free and is not current for the menu.
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return !GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01"); }));
    pGrid->SelectWnd(0);
    EXPECT_EQ(GXM::QPicPlayWnd::Offline, pGrid->OpenBayInSelected(kGateIn));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline), pGrid->Window(0)->StateText());
    EXPECT_FALSE(pGrid->IsWndBound(0));
    EXPECT_EQ(-1, pGrid->GetWndByBayId(kGateIn));
    EXPECT_EQ(0, pGrid->FindFreeWnd(0));
    EXPECT_FALSE(current(0));
    // A change of the split draws the background under the texts of the windows without a bay.
    ASSERT_EQ(0, pGrid->SetSplit(9));
    for (int nWnd : {0, 1}) {
        EXPECT_FALSE(pGrid->Window(nWnd)->StateText().isEmpty()) << nWnd;
        EXPECT_TRUE(DrawsText(pGrid->Window(nWnd))) << nWnd;
    }
    EXPECT_FALSE(DrawsText(pGrid->Window(2))) << "a free window draws its background alone";
    // A smaller grid hides the windows past its count, never deletes them: free windows holding
    // a text say it again, over their background, when the grid grows back.
    pGrid->SetWndText(6, GXM::QANPRMonitorCtrl::tr("STR_CHNL_REMOVED"));
    pGrid->SetWndText(7, GXM::QPicPlayWnd::tr("Device has been removed"));
    pGrid->SelectWnd(8);
    EXPECT_EQ(GXM::QPicPlayWnd::Unknown, pGrid->OpenBayInSelected("DEMO-ANA-01$1$0$0"));
    QStringList texts;
    for (int nWnd : {6, 7, 8}) {
        ASSERT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(nWnd)->GetState()) << nWnd;
        texts << pGrid->Window(nWnd)->StateText();
    }
    ASSERT_EQ(0, pGrid->SetSplit(4));
    EXPECT_EQ(9, pGrid->HeldWindowCount()) << "windows past the count are kept";
    ASSERT_EQ(0, pGrid->SetSplit(9));
    for (int nWnd : {6, 7, 8}) {
        EXPECT_EQ(texts[nWnd - 6].toStdString(), pGrid->Window(nWnd)->StateText().toStdString()) << nWnd;
        EXPECT_TRUE(pGrid->Window(nWnd)->isVisible()) << nWnd;
        EXPECT_TRUE(DrawsText(pGrid->Window(nWnd))) << nWnd;
    }
    // Back on line, the same bay opens in another window.
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01"); }));
    pGrid->SelectWnd(2);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBayInSelected(kGateIn));
    EXPECT_EQ(2, pGrid->GetWndByBayId(kGateIn));
    WaitStreaming(kGateIn);
    // A failed open answer keeps the bay; closing it by its id leaves the mark.
    m_page->Listener()->OnGetANPRMonitorResult(11, Bay(kGateIn)->Sequence(), -1);
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->GetState() == GXM::QBayPicWnd::Failed; }));
    pGrid->CloseBayById(kGateIn);
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    EXPECT_FALSE(pGrid->IsWndBound(2));
    EXPECT_TRUE(current(2));
    // The free window dragged by the mouse onto another free one gives it its mark; closing the
    // window drops it.
    ASSERT_TRUE(MouseDrag(2, 3));
    EXPECT_FALSE(current(2));
    EXPECT_TRUE(current(3));
    pGrid->CloseWnd(3);
    EXPECT_FALSE(current(3));
    // A bay without the right carries no mark: closed by its id, its window is free again.
    pGrid->SelectWnd(1);
    ASSERT_EQ(GXM::QPicPlayWnd::NoRight, pGrid->OpenBayInSelected(kNoRightLane));
    EXPECT_TRUE(current(1));
    pGrid->CloseBayById(kNoRightLane);
    EXPECT_FALSE(pGrid->IsWndBound(1));
    EXPECT_FALSE(current(1));
    // Closing every bay clears the shown windows and every failure mark; a hidden free one keeps its text.
    pGrid->Window(7)->SetMarked(true);
    ASSERT_EQ(0, pGrid->SetSplit(4));
    pGrid->SetWndText(1, GXM::QPicPlayWnd::tr("Device has been removed"));
    pGrid->CloseAllBays();
    EXPECT_TRUE(pGrid->Window(1)->StateText().isEmpty());
    EXPECT_FALSE(pGrid->Window(7)->IsMarked()) << "no mark is left on a hidden window";
    ASSERT_EQ(0, pGrid->SetSplit(9));
    for (int nWnd : {6, 7, 8})
        EXPECT_EQ(texts[nWnd - 6].toStdString(), pGrid->Window(nWnd)->StateText().toStdString()) << nWnd;
}

TEST_F(AnprMonitorSim, TheWindowMenuOffersWhatTheWindowsHoldAndGoesFullScreenAndBack)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    using Items = std::vector<std::pair<QString, bool>>;
    const QString strShare = QStringLiteral("MENU_VIDEO_SHARE");
    pGrid->BuildMenuFor(0);
    EXPECT_EQ((Items{{"MENU_CLOSE_BAY", false},
                     {"MENU_CLOSE_ALL_BAY", false},
                     {"MENU_SAVE", false},
                     {"MENU_FULL_SCREEN", true},
                     {strShare, false}}),
              MenuItems(pGrid->Menu()));
    // A bay in window 1: the free window 0 offers only closing all and full screen.
    pGrid->SelectWnd(1);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    pGrid->BuildMenuFor(0);
    EXPECT_EQ((Items{{"MENU_CLOSE_BAY", false},
                     {"MENU_CLOSE_ALL_BAY", true},
                     {"MENU_SAVE", false},
                     {"MENU_FULL_SCREEN", true},
                     {strShare, false}}),
              MenuItems(pGrid->Menu()));
    pGrid->BuildMenuFor(1);
    EXPECT_EQ((Items{{"MENU_CLOSE_BAY", true},
                     {"MENU_CLOSE_ALL_BAY", true},
                     {"MENU_SAVE", true},
                     {"MENU_FULL_SCREEN", true},
                     {strShare, true}}),
              MenuItems(pGrid->Menu()));
    // The share item itself carries no command.
    pGrid->Menu()->ExecMenuCommand(pGrid->Menu()->findChild<QAction*>(strShare));
    EXPECT_NE(nullptr, Bay(kGateIn));

    // Full screen through the menu, out again through the next menu and by Escape.
    ChooseFromMenu(pGrid->Window(1), "MENU_FULL_SCREEN");
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->isFullScreen(); }));
    EXPECT_TRUE(pGrid->isWindow());
    EXPECT_TRUE(m_page->IsFullScreen());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pGrid->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-full-screen.png"));
    pGrid->BuildMenuFor(1);
    EXPECT_EQ(QStringLiteral("MENU_EXIT_FULL_SCREEN"), MenuItems(pGrid->Menu())[3].first);
    ChooseFromMenu(pGrid->Window(1), "MENU_EXIT_FULL_SCREEN");
    ASSERT_TRUE(live_test::WaitFor([&] { return !pGrid->isWindow(); }));
    EXPECT_FALSE(m_page->IsFullScreen());
    pGrid->BuildMenuFor(1);
    EXPECT_EQ(QStringLiteral("MENU_FULL_SCREEN"), MenuItems(pGrid->Menu())[3].first);
    m_page->ShowFullScreen(true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pGrid, &escape);
    EXPECT_FALSE(pGrid->isWindow());
    EXPECT_FALSE(m_page->IsFullScreen());

    // "Close bay" closes the selected window's bay.
    ChooseFromMenu(pGrid->Window(1), "MENU_CLOSE_BAY");
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));

    // The small monitor's menu: no closing all, sharing its one bay directly.
    GXM::QMiniAnprMonitorWnd mini(nullptr, QPoint(10, 10));
    ASSERT_EQ(0, mini.InitModule(m_entity.get(), m_init->OwnDeviceInfo()));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, mini.OpenMonitor(kGateOut));
    mini.Monitor()->Grid()->BuildMenuFor(0);
    EXPECT_EQ((Items{{"MENU_CLOSE_BAY", true},
                     {"MENU_SAVE", true},
                     {"MENU_FULL_SCREEN", true},
                     {"ITEM_ANPRVIDEOSHARE", true}}),
              MenuItems(mini.Monitor()->Grid()->Menu()));
    QSignalSpy shared(&mini, &GXM::QMiniAnprMonitorWnd::sgnSendANPRUserNotify);
    mini.Monitor()->Grid()->Menu()->ExecMenuCommand(
        mini.Monitor()->Grid()->Menu()->findChild<QAction*>("ITEM_ANPRVIDEOSHARE"));
    ASSERT_EQ(1, shared.size());
    EXPECT_EQ(QStringList{kGateOut}, shared.front().front().toStringList());
    mini.Release();
}

TEST_F(AnprMonitorSim, SavingWritesTheCarsPicturesAsReceivedWithARowEachAndSharingSendsTheBays)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The shell's picture access, over a database of its own.
    GXM::CDBHandler pictureDb;
    ASSERT_EQ(0, pictureDb.Open(QFile::encodeName(dir.filePath("db")).constData(), nullptr));
    GXM::CFileSave writer;
    GXM::CPicAccessOperation pictures;
    pictures.SetDBHandler(&pictureDb);
    pictures.SetFileSave(&writer);
    m_page->SetPicAccess(&pictures);
    // Without a folder of the settings: the user's, never the working folder (the program's).
    EXPECT_EQ(GXM::QAppPaths::PictureFolder(), pGrid->PicturePath());
    m_page->SetPicturePath(dir.filePath("pics"));
    EXPECT_TRUE(QDir(dir.filePath("pics")).exists());
    // Each result is told once, in the program's notice window.
    int nNotices = 0;
    const auto noticeSaid = [&](const QString& strText) {
        const bool bSaid = pGrid->NoticeCount() == nNotices + 1 && pGrid->LastNotice() == strText &&
                           !m_services->Notices().isEmpty() && m_services->Notices().back() == strText;
        nNotices = pGrid->NoticeCount();
        return bSaid;
    };

    // A window still requesting has nothing to save or share.
    pGrid->SelectWnd(2);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    pGrid->SavePicture();
    EXPECT_TRUE(noticeSaid(GXM::QPicPlayWnd::tr("Failed to save picture!")));
    WaitStreaming(kGateIn);
    platformsim::SimAnprServer::Pass pass = platformsim::SimAnprServer::MakePass(kGateIn, 11);
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.Push(pass); })) << "a stream of the bay at the server";
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != nullptr; }));
    GXM::QImageNotifyPtr car = Bay(kGateIn)->Car();
    ASSERT_EQ(2, car->jpegs.size());

    // Saved twice: the same two files, byte for byte as sent, and two rows each time.
    for (int round = 0; round < 2; ++round) {
        ChooseFromMenu(pGrid->Window(2), "MENU_SAVE");
        EXPECT_TRUE(noticeSaid(GXM::QPicPlayWnd::tr("Success to save picture!")));
    }
    const QStringList files = QDir(dir.filePath("pics")).entryList(QDir::Files, QDir::Name);
    const QString strStamp =
        QDateTime::fromSecsSinceEpoch(pass.time).toString(QStringLiteral("yyyy.MM.dd.hh.mm.ss.000"));
    ASSERT_EQ((QStringList{strStamp + "-0.jpg", strStamp + "-1.jpg"}), files);
    for (int i = 0; i < 2; ++i) {
        QFile file(QDir(dir.filePath("pics")).filePath(files[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QByteArray::fromStdString(pass.pictures[size_t(i)]), file.readAll()) << i;
    }
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(QFile::encodeName(dir.filePath("db")).constData(), nullptr));
    GXM::PicCaptureInfoSet rows;
    ASSERT_EQ(0, db.ListPicCaptures(rows));
    ASSERT_EQ(4u, rows.size());
    int n = 0;
    for (const auto& entry : rows) {
        const GXM::PicCaptureInfo& row = entry.second;
        SCOPED_TRACE(row.szFileName);
        EXPECT_EQ(1, row.nType);
        EXPECT_EQ(QDir(dir.filePath("pics")).absolutePath().toStdString() + "/", row.szFilePath);
        EXPECT_EQ(files[n % 2].toStdString(), row.szFileName);
        EXPECT_EQ(int64_t(pass.pictures[size_t(n % 2)].size()), row.nLenth);
        EXPECT_EQ(GXM::LocalStandardSeconds(int64_t(pass.time)), row.nFinishTime);
        EXPECT_EQ("DEMO-BAY-01", row.szDevID);
        EXPECT_EQ("North Gate Bay", row.szDevTitle);
        EXPECT_EQ(kGateIn, row.szChnlID);
        EXPECT_EQ("Gate In", row.szChnlTitle);
        ++n;
    }

    // A car whose pictures came without bytes writes nothing, and that is no failure (the
    // window is given such a car as the listener makes it); one with a picture refused on
    // arrival cannot be saved whole.
    {
        QTemporaryDir empty;
        m_page->SetPicturePath(empty.path());
        auto bare = QSharedPointer<GXM::QImageNotify>::create(*Bay(kGateIn)->Car());
        bare->pictures.clear();
        bare->jpegs.clear();
        bare->indexes.clear();
        bare->nEmpty = 2;
        Bay(kGateIn)->SetCar(bare);
        pGrid->SelectWnd(Bay(kGateIn)->Index());
        pGrid->SavePicture();
        EXPECT_TRUE(noticeSaid(GXM::QPicPlayWnd::tr("Success to save picture!")));
        EXPECT_EQ(0, QDir(empty.path()).entryList(QDir::Files).size());
        platformsim::SimAnprServer::Pass refused = platformsim::SimAnprServer::MakePass(kGateIn, 41);
        refused.pictures = {std::string("GIF89a-not-a-jpeg"), pass.pictures[0]};
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.Push(refused); }))
            << "a stream of the bay at the server";
        ASSERT_TRUE(live_test::WaitFor([&] {
            return Bay(kGateIn)->Car() &&
                   Bay(kGateIn)->Car()->strPlate == QString::fromStdString(refused.plate);
        }));
        pGrid->SavePicture();
        EXPECT_TRUE(noticeSaid(GXM::QPicPlayWnd::tr("Failed to save picture!")));
        EXPECT_EQ(1, QDir(empty.path()).entryList(QDir::Files).size());
    }
    m_page->SetPicturePath(dir.filePath("pics"));

    // Sharing: the selected window's bay, or every bay in window order.
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateOut));
    const int nOut = Bay(kGateOut)->Index();
    QSignalSpy shared(m_page.get(), &GXM::QANPRMonitorCtrl::sgnOpenANPRUserNotifyDlg);
    QSignalSpy sent(m_page.get(), &GXM::QANPRMonitorCtrl::sgnSendANPRUserNotify);
    ChooseFromMenu(pGrid->Window(2), "VideoShareCurrent");
    ChooseFromMenu(pGrid->Window(2), "VideoShareAll");
    ASSERT_EQ(2, shared.size());
    ASSERT_EQ(2, sent.size());
    EXPECT_EQ(shared[1].front().toStringList(), sent[1].front().toStringList());
    EXPECT_EQ(QStringList{kGateIn}, shared[0].front().toStringList());
    EXPECT_EQ(nOut < 2 ? (QStringList{kGateOut, kGateIn}) : (QStringList{kGateIn, kGateOut}),
              shared[1].front().toStringList());
    pGrid->CloseAllBays();
    pGrid->ShareAllVideo();
    EXPECT_TRUE(noticeSaid(GXM::QPicPlayWnd::tr("Failed to Share video!")));
    EXPECT_EQ(2, shared.size());
    // The closed bays' streams have left the server, so the next pass goes to the new one.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));

    // A folder whose parent is missing is not made.
    m_page->SetPicturePath(dir.filePath("no/such/folder"));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    WaitStreaming(kGateIn);
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pcs.Push(platformsim::SimAnprServer::MakePass(kGateIn, 12));
    })) << "a stream of the bay at the server";
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn) && Bay(kGateIn)->Car() != nullptr; }));
    pGrid->SelectWnd(Bay(kGateIn)->Index());
    pGrid->SavePicture();
    EXPECT_TRUE(noticeSaid(GXM::QPicPlayWnd::tr("Failed to save picture, directory created failed!")));
    EXPECT_FALSE(QDir(dir.filePath("no")).exists());
}

}  // namespace

namespace {

// Bays open from the selected window on, in the order of their ids; windows
// that hold one of them are passed over, windows with other bays are taken,
// and a full turn over windows that all hold them opens nothing.
TEST_F(AnprMonitorSim, OpeningBaysPassesOverWindowsHoldingThemAndStopsAfterOneTurn)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    const auto shown = [&] {
        QStringList ids;
        for (int i = 0; i < pGrid->WindowCount(); ++i)
            ids << pGrid->Window(i)->ChannelId();
        return ids;
    };
    pGrid->SelectWnd(0);
    ASSERT_EQ(0, pGrid->OpenBayInSelected(kGateOut));
    pGrid->SelectWnd(1);
    pGrid->OpenBayInSelected(kNoRightLane);
    ASSERT_EQ((QStringList{kGateOut, kNoRightLane, "", ""}), shown());
    pGrid->SelectWnd(0);
    m_page->OpenAllBays({kGateOut, kGateIn});
    EXPECT_EQ((QStringList{kGateOut, kGateIn, "", ""}), shown());
    // The second bay's search passed over window 1 to window 2, and it is shown already.
    EXPECT_EQ(2, pGrid->GetSelectedWnd());

    // One window holding the only bay asked for: one turn, nothing opened, nothing stopped.
    pGrid->CloseAllBays();
    m_page->SetSplitNum(1);
    pGrid->SelectWnd(0);
    ASSERT_EQ(0, pGrid->OpenBayInSelected(kGateIn));
    WaitStreaming(kGateIn);
    // The starts and stops of the bays opened and closed above reach the server on their own
    // time: three monitors started (the gate out, the gate in twice; the bay without the right
    // asks for none), and every one but the one shown now has had its stop once they have all come.
    const auto starts = [&] { return m_pcs.Role().CountOf(CFLCUCarInfoRequest::kOperation); };
    const auto stops = [&] { return m_pcs.Role().CountOf(CFLCUStopCarInfoRequest::kOperation); };
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return starts() == 3 && stops() == 2; }, "three monitors started, two stopped",
        [&] { return std::to_string(starts()) + " started, " + std::to_string(stops()) + " stopped"; }));
    const int nStarts = starts();
    const int nStops = stops();
    GXM::QBayPicWnd* pShown = Bay(kGateIn);
    m_page->OpenAllBays({kGateIn});
    EXPECT_EQ((QStringList{kGateIn}), shown());
    // A bay stopped or opened again would have left its window or be asking again by now.
    EXPECT_EQ(pShown, Bay(kGateIn));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(0), pShown->StateText());
    EXPECT_EQ(nStarts, starts());
    EXPECT_EQ(nStops, stops());

    // A free grid takes the bays in id order and moves the selection on after each.
    m_page->SetSplitNum(4);
    pGrid->CloseAllBays();
    pGrid->SelectWnd(2);
    m_page->OpenAllBays({kGateOut, kGateIn});
    EXPECT_EQ((QStringList{"", "", kGateIn, kGateOut}), shown());
    EXPECT_EQ(0, pGrid->GetSelectedWnd()) << pGrid->Window(3)->StateText().toStdString();

    // Paused pictures come back with a bay opened; a bay that does not open leaves them paused.
    const QString strPause = m_page->PauseButton()->text();
    m_page->PauseButton()->click();
    ASSERT_NE(strPause, m_page->PauseButton()->text());
    m_page->OpenAllBays({"DEMO-ANA-01$1$0$0"});
    EXPECT_NE(strPause, m_page->PauseButton()->text()) << "not a bay";
    m_page->OpenAllBays({"DEMO-ENT-01$1$0$0"});
    EXPECT_EQ(strPause, m_page->PauseButton()->text());
}

// A smaller grid hides the windows past its count; their bays stay bound,
// keep their monitors and their cars, and show again in a larger grid.
TEST_F(AnprMonitorSim, BaysPastTheSplitCountStayBoundAndShowAgainInALargerGrid)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    pGrid->SelectWnd(3);
    ASSERT_EQ(0, pGrid->OpenBayInSelected(kGateIn));
    WaitStreaming(kGateIn);
    m_page->SetSplitNum(1);
    ASSERT_EQ(1, pGrid->WindowCount());
    EXPECT_EQ(0, pGrid->GetSelectedWnd());
    ASSERT_NE(nullptr, Bay(kGateIn));
    EXPECT_EQ(3, Bay(kGateIn)->Index());
    EXPECT_FALSE(Bay(kGateIn)->isVisible());
    EXPECT_EQ(0, m_pcs.Role().CountOf(CFLCUStopCarInfoRequest::kOperation));
    // Its cars still come and top the list.
    platformsim::SimAnprServer::Pass pass = platformsim::SimAnprServer::MakePass(kGateIn, 7);
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.Push(pass); })) << "a stream of the bay at the server";
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != nullptr; }));
    EXPECT_EQ(QString::fromStdString(pass.plate), m_page->CarList()->Table()->item(0, 3)->text());
    // Hidden windows are not free: another bay opens in the one shown, then none is left;
    // the bay held already is not opened twice.
    EXPECT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateOut));
    EXPECT_EQ(pGrid->Window(0), Bay(kGateOut));
    EXPECT_EQ(GXM::QPicPlayWnd::NoFreeWindow, pGrid->OpenBay("DEMO-ENT-01$1$0$0"));
    EXPECT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    EXPECT_EQ(3, Bay(kGateIn)->Index());
    // Selection stays within the windows shown.
    pGrid->SelectWnd(3);
    EXPECT_EQ(0, pGrid->GetSelectedWnd());
    Save("anpr-monitor-one-window");

    m_page->SetSplitNum(4);
    ASSERT_EQ(4, pGrid->WindowCount());
    EXPECT_EQ(pGrid->Window(3), Bay(kGateIn));
    EXPECT_TRUE(Bay(kGateIn)->isVisible());
    EXPECT_EQ(QString::fromStdString(pass.plate), Bay(kGateIn)->Car()->strPlate);
    // Closing all closes the hidden ones too.
    m_page->SetSplitNum(1);
    pGrid->CloseAllBays();
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 2));
}

// A department change closes the windows of bays the organisation no longer
// holds and says why; a change of another kind or below the root's code does nothing.
TEST_F(AnprMonitorSim, ABayGoneFromTheOrganisationClosesItsWindowOnADepartmentChange)
{
    Start(0);
    ASSERT_NE(nullptr, TreeItemOf(kGateIn));
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    pGrid->SelectWnd(0);
    ASSERT_EQ(0, pGrid->OpenBayInSelected(kGateIn));
    pGrid->SelectWnd(1);
    ASSERT_EQ(0, pGrid->OpenBayInSelected("DEMO-ENT-01$1$0$0"));
    ASSERT_GT(m_sim.PushDeviceRemoved("DEMO-BAY-01"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] {
        GXM::DeviceInfo device;
        return m_init->OwnDeviceInfo()->GetDeviceInfo("DEMO-BAY-01", device) != 0;
    }));
    ASSERT_TRUE(m_page->BayTree()->IsOptionFlagSet());
    for (const auto& c : {std::make_pair(1, "001"), std::make_pair(3, "001002001001"),
                          std::make_pair(0, "001002001001"), std::make_pair(2, "001002")})
        EXPECT_EQ(0, m_page->OnGroupChange(c.first, c.second));
    ASSERT_NE(nullptr, Bay(kGateIn)) << "nothing closed yet";
    EXPECT_EQ(0, m_page->OnGroupChange(2, "002001"));
    EXPECT_EQ(nullptr, Bay(kGateIn));
    EXPECT_EQ(GXM::QANPRMonitorCtrl::tr("STR_CHNL_REMOVED"), pGrid->Window(0)->StateText());
    EXPECT_NE(nullptr, Bay("DEMO-ENT-01$1$0$0")) << "a bay still there stays";
    Save("anpr-monitor-bay-removed");
}

// The rule settings tool gets the device's values on its input, none on its
// command line; its items are offered only once it is set up.
TEST_F(AnprMonitorSim, TheRuleToolGetsTheDevicesValuesOnItsInputOnly)
{
    Start(0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strTool = dir.filePath("rulesetup");
    const QString strOut = dir.filePath("seen.txt");
    QFile script(strTool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\necho \"args:$#\" > '" + strOut + ".part'\ncat >> '" + strOut + ".part'\nmv '" +
                  strOut + ".part' '" + strOut + "'\n")
                     .toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    GXM::DeviceInfo device;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetDeviceInfo("DEMO-ANA-01", device));
    ASSERT_TRUE(GXM::QANPRMonitorCtrl::IsIvsDevice(device.m_nDevType)) << device.m_nDevType;
    EXPECT_EQ(-1, m_page->OpenRuleSetupForDevice("DEMO-ANA-01")) << "no tool set up";
    EXPECT_EQ(-1, m_page->OpenRuleSetupForDevice("DEMO-BAY-01"));
    m_page->SetRuleToolPath(strTool);
    EXPECT_EQ(-1, m_page->OpenRuleSetupForDevice("DEMO-BAY-01")) << "not a device the tool sets up";
    EXPECT_EQ(-1, m_page->OpenRuleSetupForDevice("NO-SUCH-DEVICE"));
    ASSERT_EQ(0, m_page->OpenRuleSetupForDevice("DEMO-ANA-01"));
    ASSERT_TRUE(live_test::WaitFor([&] { return QFile::exists(strOut); }));
    QFile seen(strOut);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    const QString strExpected =
        "args:0\n" + GXM::QANPRMonitorCtrl::RuleToolText(device, QString(), false) + "\n";
    EXPECT_EQ(strExpected, QString::fromUtf8(seen.readAll()));
    EXPECT_EQ(1, m_page->RuleToolStarts());
}

// Bays shared by another operator open besides those shown; a grid too small
// for them all grows to the next layout.
TEST_F(AnprMonitorSim, SharedBaysOpenBesideTheShownOnesInALargerLayout)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    pGrid->SelectWnd(0);
    ASSERT_EQ(0, pGrid->OpenBayInSelected(kGateIn));
    pGrid->SelectWnd(1);
    pGrid->OpenBayInSelected(kNoRightLane);
    QSignalSpy front(m_page.get(), &GXM::QANPRMonitorCtrl::sgnANPRSwitchShowCtrl);
    // Two bound and three new (the last no bay at all) make five: six windows.
    m_page->OnOpenOpenAnprMonitor({kGateOut, kGateIn, "DEMO-ENT-01$1$0$0", kGateOut, "DEMO-ANA-01$1$0$0"});
    EXPECT_EQ(6, pGrid->WindowCount());
    EXPECT_EQ(2, m_page->SplitSlider()->value());
    EXPECT_NE(nullptr, Bay(kGateOut));
    EXPECT_NE(nullptr, Bay("DEMO-ENT-01$1$0$0"));
    EXPECT_EQ(pGrid->Window(0), Bay(kGateIn)) << "a shown bay stays where it is";
    ASSERT_EQ(1, front.size());
    EXPECT_EQ(16, front[0][0].toInt());
    // Bays that all fit leave the layout as it is.
    pGrid->CloseBayById(kGateOut);
    m_page->OnOpenOpenAnprMonitor({kGateOut});
    EXPECT_EQ(6, pGrid->WindowCount());
    EXPECT_NE(nullptr, Bay(kGateOut));
}

// A bay dragged from the page's tree opens in the window it is dropped on;
// data from another tree, or no tree at all, opens nothing.
TEST_F(AnprMonitorSim, ABayDroppedOnAWindowOpensThere)
{
    Start(0);
    // An item taken before the tree's own organisation answer is gone, and its drop opens nothing.
    ASSERT_TRUE(m_treeBuilds->WaitForFirst());
    GXM::TreeItem* pItem = TreeItemOf(kGateOut);
    ASSERT_NE(nullptr, pItem);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    // Dropped from inside a drag the page's tree began.
    const auto drop = [&](QMimeData* pMime, int nWnd) {
        const QPoint at = pGrid->Window(nWnd)->geometry().center();
        EXPECT_TRUE(guitest::DropInApp(m_page->BayTree()->TreeCtrl(), pGrid, at, *pMime));
        delete pMime;
    };
    // The tree's own payload from a drop with no source in this program (another program's).
    {
        std::unique_ptr<QMimeData> pOutside(m_page->BayTree()->TreeCtrl()->CreateDragMime(pItem));
        const QPoint at = pGrid->Window(1)->geometry().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, pOutside.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(pGrid, &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, pOutside.get(), Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(pGrid, &dropped);
        EXPECT_EQ(nullptr, Bay(kGateOut)) << "a payload from outside the program opens nothing";
    }
    auto* pForeign = new QMimeData;
    pForeign->setData("QTreeWnd-Dragdrop",
                      QByteArray::number(quintptr(pGrid)) + "," + QByteArray::number(quintptr(pItem)));
    drop(pForeign, 1);
    auto* pText = new QMimeData;
    pText->setText(kGateOut);
    drop(pText, 1);
    // This page's tree, naming an item it does not hold: the address is never followed.
    int nNotAnItem = 0;
    auto* pDead = new QMimeData;
    pDead->setData("QTreeWnd-Dragdrop",
                   QByteArray::number(quintptr(m_page->BayTree()->TreeCtrl()->GetOwnerWnd())) + "," +
                       QByteArray::number(quintptr(&nNotAnItem)));
    drop(pDead, 1);
    EXPECT_EQ(nullptr, Bay(kGateOut));
    drop(m_page->BayTree()->TreeCtrl()->CreateDragMime(pItem), 3);
    EXPECT_EQ(pGrid->Window(3), Bay(kGateOut));
}

// One bay opens in the selected window, replacing its bay, and the selection
// moves on to the next free window (from the first one when none follows, the
// first window when all are bound); a bay shown already is refused with a box.
TEST_F(AnprMonitorSim, OneBayOpensInTheSelectedWindowAndTheSelectionMovesToTheNextFreeOne)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    const char kEntrance[] = "DEMO-ENT-01$1$0$0";
    struct Step {
        const char* what;
        const char* id;
        int nSelect;
        int nResult;
        int nWnd;
        int nSelectedAfter;
    };
    const Step steps[] = {
        {"into window 1, window 2 next", kGateIn, 1, GXM::QPicPlayWnd::Opened, 1, 2},
        {"into window 2, window 3 next", kGateOut, -1, GXM::QPicPlayWnd::Opened, 2, 3},
        {"into the last window, the first free one next", kEntrance, -1, GXM::QPicPlayWnd::Opened, 3, 0},
        {"a bay without the right binds window 0, all bound: window 0 next", kNoRightLane, -1,
         GXM::QPicPlayWnd::NoRight, 0, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.nSelect >= 0)
            pGrid->SelectWnd(step.nSelect);
        EXPECT_EQ(step.nResult, m_page->OpenAnprMonitor(step.id));
        EXPECT_EQ(pGrid->Window(step.nWnd), Bay(step.id));
        EXPECT_EQ(step.nSelectedAfter, pGrid->GetSelectedWnd());
    }
    // Shown already: a box names the bay, nothing moves.
    const int nAsked = m_services->Questions().size();
    pGrid->SelectWnd(3);
    EXPECT_EQ(GXM::QPicPlayWnd::AlreadyOpened, m_page->OpenAnprMonitor(kGateIn));
    ASSERT_EQ(nAsked + 1, m_services->Questions().size());
    EXPECT_EQ(QStringLiteral("Gate In") + GXM::QPicPlayWnd::tr(" already opened!"),
              m_services->Questions().back().strText);
    EXPECT_EQ(pGrid->Window(1), Bay(kGateIn));
    EXPECT_EQ(pGrid->Window(3), Bay(kEntrance));
    // The selected window's bay gives way and its stream stops; the free window 1 is next.
    WaitStreaming(kGateOut);
    const int nStops = m_pcs.Role().CountOf(CFLCUStopCarInfoRequest::kOperation);
    pGrid->CloseBayById(kGateIn);
    pGrid->SelectWnd(2);
    EXPECT_EQ(GXM::QPicPlayWnd::Opened, m_page->OpenAnprMonitor(kGateIn));
    EXPECT_EQ(pGrid->Window(2), Bay(kGateIn));
    EXPECT_EQ(nullptr, Bay(kGateOut));
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, nStops + 2));
    EXPECT_EQ(1, pGrid->GetSelectedWnd());
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::NoRight), Bay(kNoRightLane)->StateText());
    Save("anpr-monitor-placement");
}

// Each kind of tree node gets its own items: a bay closes alone (and sets up its
// analysis rules on an analysis device), a device or a department opens and closes
// the bays below it, the top switches the device level; the rule tool's items
// come only with the tool set up; a device's items wait for it to be on line.
TEST_F(AnprMonitorSim, EachKindOfTreeNodeGetsItsOwnMenuItems)
{
    Start(0);
    ASSERT_NE(nullptr, TreeItemOf(kGateIn));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->Grid()->OpenBay(kGateIn));
    using M = GXM::QANPRDevTreeMenu;
    struct Case {
        const char* what;
        const char* id;
        GXM::TreeItemType type;
        int nStatus;
        bool bTool;
        int nFlags;
        bool bShown;
        bool bOnline;
    };
    const GXM::TreeItemType kAnalysis = GXM::TREE_TYPE_DEVICE | GXM::TREE_TYPE_INTELLI;
    const Case cases[] = {
        {"a shown bay", kGateIn, GXM::TREE_TYPE_BAY, 1, true, M::kOtherItems | M::kCloseBay, true, true},
        {"a bay whose lowest status bit is set", kGateOut, GXM::TREE_TYPE_BAY_VIDEO, 3, true,
         M::kOtherItems | M::kCloseBay, false, true},
        {"a bay off line", kGateOut, GXM::TREE_TYPE_BAY, 2, true, M::kOtherItems | M::kCloseBay, false,
         false},
        {"a bay of an analysis device", "DEMO-ANA-01$1$0$0", GXM::TREE_TYPE_BAY, 1, true,
         M::kOtherItems | M::kCloseBay | M::kShowIvsChnl, false, true},
        {"the same without the tool", "DEMO-ANA-01$1$0$0", GXM::TREE_TYPE_BAY, 1, false,
         M::kOtherItems | M::kCloseBay, false, true},
        {"an analysis device", "DEMO-ANA-01", kAnalysis, 1, true,
         M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays | M::kShowIvsDev, false, true},
        {"an analysis device off line", "DEMO-ANA-01", kAnalysis, 0, true,
         M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays | M::kShowIvsDev, false, false},
        {"an analysis device without the tool", "DEMO-ANA-01", kAnalysis, 1, false,
         M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays, false, true},
        {"another device off line", "DEMO-BAY-01", GXM::TREE_TYPE_DEVICE, 0, true,
         M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays, false, false},
        {"a department", "001002", GXM::TREE_TYPE_DEPARTMENT, 0, true,
         M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays, false, true},
        {"the top, devices shown", "001", GXM::TREE_TYPE_DEPARTMENT | GXM::TREE_TYPE_ROOT, 0, true,
         M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays | M::kHideDevice, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_page->SetRuleToolPath(c.bTool ? QStringLiteral("/usr/bin/true") : QString());
        GXM::TreeItem item(nullptr, nullptr);
        item.SetId(c.id);
        item.SetType(c.type);
        item.SetStatus(c.nStatus);
        const M::ItemSet items = m_page->TreeMenuItems(&item);
        EXPECT_EQ(c.nFlags, items.nFlags);
        EXPECT_EQ(c.bShown, items.bBayShown);
        EXPECT_EQ(c.bOnline, items.bOnline);
    }

    // The analysis device's own node in the tree offers the rule tool, whose item starts it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strTool = dir.filePath("rulesetup");
    const QString strOut = dir.filePath("seen.txt");
    QFile script(strTool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        ("#!/bin/sh\ncat > '" + strOut + ".part'\nmv '" + strOut + ".part' '" + strOut + "'\n").toUtf8());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_page->SetRuleToolPath(strTool);
    GXM::TreeItem* pAna = TreeItemOf("DEMO-ANA-01");
    ASSERT_NE(nullptr, pAna);
    const M::ItemSet anaItems = m_page->TreeMenuItems(pAna);
    EXPECT_EQ(M::kOtherItems | M::kOpenAllBays | M::kCloseAllBays | M::kShowIvsDev, anaItems.nFlags);
    EXPECT_TRUE(anaItems.bOnline);
    m_page->TreeMenu()->BuildMenu(anaItems);
    QAction* pRule = m_page->TreeMenu()->findChild<QAction*>("MENU_SHOW_IVSDEV");
    ASSERT_NE(nullptr, pRule);
    EXPECT_TRUE(pRule->isEnabled());
    m_page->TreeMenuCmd()->SetItemId(pAna->GetId(), GXM::QANPRMonitorCtrl::IsIvsDeviceItem(pAna));
    m_page->TreeMenu()->ExecMenuCommand(pRule);
    ASSERT_TRUE(live_test::WaitFor([&] { return QFile::exists(strOut); }));
    GXM::DeviceInfo device;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetDeviceInfo("DEMO-ANA-01", device));
    QFile seen(strOut);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    EXPECT_EQ(GXM::QANPRMonitorCtrl::RuleToolText(device, QString(), false) + "\n",
              QString::fromUtf8(seen.readAll()));
    Save("anpr-monitor-rule-tool-node");
}

// Bays closed when the platform went away, or for a change of rights, come back
// in the windows they had; a window taken meanwhile keeps what it shows.
TEST_F(AnprMonitorSim, BaysComeBackInTheirOwnWindowsAfterTheServerReturnsOrTheRightsChange)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    const char kEntrance[] = "DEMO-ENT-01$1$0$0";
    pGrid->SelectWnd(1);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->OpenAnprMonitor(kGateIn));
    pGrid->SelectWnd(3);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->OpenAnprMonitor(kGateOut));
    pGrid->SelectWnd(0);
    const auto shown = [&] {
        QStringList ids;
        for (int i = 0; i < pGrid->WindowCount(); ++i)
            ids << pGrid->Window(i)->ChannelId();
        return ids;
    };
    const QStringList before = {"", kGateIn, "", kGateOut};
    ASSERT_EQ(before, shown());

    // Paused pictures come back with the bays opened again.
    const QString strRunning = GXM::QANPRMonitorCtrl::tr("UnRefresh");
    m_page->Disable();
    EXPECT_EQ((QStringList{"", "", "", ""}), shown());
    m_page->PauseButton()->click();
    ASSERT_NE(strRunning, m_page->PauseButton()->text());
    m_page->Enable();
    EXPECT_EQ(before, shown());
    EXPECT_EQ(strRunning, m_page->PauseButton()->text());

    m_page->PauseButton()->click();
    QSignalSpy grant(pGrid, &GXM::QPicPlayWnd::sgnDevGrantChg);
    EXPECT_EQ(0, m_page->OnGrantChange());
    EXPECT_EQ(1, grant.size());
    EXPECT_EQ(before, shown());
    EXPECT_EQ(strRunning, m_page->PauseButton()->text());

    // Window 1 is taken while the platform is away: its bay does not come back.
    m_page->Disable();
    pGrid->SelectWnd(1);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBayInSelected(kEntrance));
    m_page->Enable();
    EXPECT_EQ((QStringList{"", kEntrance, "", kGateOut}), shown());
    Save("anpr-monitor-bays-back");
}

// A window dragged onto another trades places with it: a car goes along with its
// bay, a window still requesting keeps saying so where it lands; a drag from
// another grid moves nothing.
TEST_F(AnprMonitorSim, AWindowDraggedOntoAnotherTradesPlacesWithIt)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    WaitStreaming(kGateIn);
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pcs.Push(platformsim::SimAnprServer::MakePass(kGateIn, 5));
    })) << "a stream of the bay at the server";
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != nullptr; }));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateOut));
    ASSERT_EQ(pGrid->Window(0), Bay(kGateIn));
    ASSERT_EQ(pGrid->Window(1), Bay(kGateOut));
    qApp->processEvents();
    const auto payload = [](const QWidget* pGridOf, int nFrom) {
        auto* pMime = new QMimeData;
        pMime->setData(GXM::QBayPicWnd::kWndMimeFormat,
                       QByteArray::number(quintptr(pGridOf)) + "," + QByteArray::number(nFrom));
        return pMime;
    };
    // Dropped within a drag of this program, begun at the window it carries.
    const auto drag = [&](const QWidget* pGridOf, int nFrom, int nTo) {
        QDrag* pDrag = new QDrag(pGrid->Window(nFrom));
        pDrag->setMimeData(payload(pGridOf, nFrom));
        QTimer::singleShot(0, pGrid, [&, pDrag] {
            const QPoint at = pGrid->Window(nTo)->geometry().center();
            QDragEnterEvent enter(at, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &enter);
            QDropEvent dropped(at, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &dropped);
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(pGrid, &esc);
        });
        pDrag->exec(Qt::MoveAction);
    };
    QSignalSpy redrawn(pGrid, &GXM::QPicPlayWnd::sgnSetWndPic);
    drag(pGrid, 0, 2);
    EXPECT_EQ(pGrid->Window(2), Bay(kGateIn));
    EXPECT_NE(nullptr, pGrid->Window(2)->Car());
    // The car is drawn again where it landed; the free window shows its background.
    ASSERT_EQ(1, redrawn.size());
    EXPECT_EQ(2, redrawn.front().front().toInt());
    EXPECT_TRUE(pGrid->Window(2)->IsPictureShown());
    EXPECT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(0)->GetState());
    EXPECT_EQ(nullptr, pGrid->Window(0)->Car());
    EXPECT_EQ(2, pGrid->GetSelectedWnd());
    drag(pGrid, 2, 1);
    EXPECT_EQ(pGrid->Window(1), Bay(kGateIn));
    EXPECT_EQ(pGrid->Window(2), Bay(kGateOut));
    EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Opened), Bay(kGateOut)->StateText());
    EXPECT_TRUE(Bay(kGateOut)->IsPictureShown()) << "its text is drawn where it landed";
    EXPECT_TRUE(Bay(kGateIn)->IsPictureShown());
    // Two free windows, or another grid's window, move nothing.
    drag(pGrid, 0, 3);
    drag(m_page.get(), 1, 3);
    EXPECT_EQ(pGrid->Window(1), Bay(kGateIn));
    EXPECT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(3)->GetState());
    // Cars keep reaching the bay in its new window.
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pcs.Push(platformsim::SimAnprServer::MakePass(kGateIn, 6));
    })) << "a stream of the bay at the server";
    ASSERT_TRUE(live_test::WaitFor([&] {
        return Bay(kGateIn)->Car() &&
               Bay(kGateIn)->Car()->strPlate ==
                   QString::fromStdString(platformsim::SimAnprServer::MakePass(kGateIn, 6).plate);
    }));
    EXPECT_EQ(pGrid->Window(1), Bay(kGateIn));
    // A window left without a bay holds no text, whatever the window dropped on said.
    struct Left {
        const char* pszName;
        std::function<void(int)> say;
    };
    const auto text = [&](const QString& strText) {
        return [=](int nWnd) { pGrid->SetWndText(nWnd, strText); };
    };
    int nAt = 1;
    for (const Left& c : {Left{"removed", text(GXM::QPicPlayWnd::tr("Device has been removed"))},
                          Left{"off line", text(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline))},
                          Left{"channel gone", text(GXM::QANPRMonitorCtrl::tr("STR_CHNL_REMOVED"))},
                          Left{"no bay channel", [&](int nWnd) {
                                   pGrid->SelectWnd(nWnd);
                                   pGrid->OpenBayInSelected(QStringLiteral("DEMO-ANA-01$1$0$0"));
                               }}}) {
        const int nTo = nAt == 1 ? 3 : 1;
        c.say(nTo);
        ASSERT_FALSE(pGrid->Window(nTo)->StateText().isEmpty()) << c.pszName;
        drag(pGrid, nAt, nTo);
        EXPECT_EQ(pGrid->Window(nTo), Bay(kGateIn)) << c.pszName;
        EXPECT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(nAt)->GetState()) << c.pszName;
        EXPECT_EQ("", pGrid->Window(nAt)->StateText().toStdString()) << c.pszName;
        nAt = nTo;
    }
    // A free window dragged by the mouse onto the bay's window takes the bay and its car in.
    const int nBay = Bay(kGateIn)->Index();
    const int nFree = nBay == 0 ? 3 : 0;
    ASSERT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(nFree)->GetState());
    // A move of 29 px is no drag yet: it stays a click, and nothing moves.
    QSignalSpy clicked(pGrid, &GXM::QPicPlayWnd::sgnWndClicked);
    ASSERT_FALSE(MouseDrag(nFree, nBay, 29));
    EXPECT_EQ(pGrid->Window(nBay), Bay(kGateIn));
    EXPECT_EQ(1, clicked.size());
    clicked.clear();
    ASSERT_TRUE(MouseDrag(nFree, nBay));
    EXPECT_EQ(0, clicked.size()) << "a drag is no click";
    EXPECT_EQ(pGrid->Window(nFree), Bay(kGateIn));
    EXPECT_NE(nullptr, Bay(kGateIn)->DrawnCar());
    EXPECT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(nBay)->GetState());
    EXPECT_EQ(nBay, pGrid->GetSelectedWnd());
    Save("anpr-monitor-windows-swapped");

    // Within a drag, the window it carries refuses it; a drop from no drag of this program moves nothing.
    const int nNow = Bay(kGateIn)->Index();
    const int nOther = nNow == 0 ? 3 : 0;
    QDrag* pDrag = new QDrag(pGrid->Window(nNow));
    pDrag->setMimeData(payload(pGrid, nNow));
    bool bOverItself = true, bOverOther = false;
    QTimer::singleShot(0, pGrid, [&, pDrag] {
        const QPoint self = pGrid->Window(nNow)->geometry().center();
        QDragEnterEvent enter(self, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pGrid, &enter);
        QDragMoveEvent over(self, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pGrid, &over);
        bOverItself = over.isAccepted();
        const QPoint other = pGrid->Window(nOther)->geometry().center();
        QDragMoveEvent next(other, Qt::MoveAction, pDrag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pGrid, &next);
        bOverOther = next.isAccepted();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(pGrid, &esc);
    });
    pDrag->exec(Qt::MoveAction);
    EXPECT_FALSE(bOverItself);
    EXPECT_TRUE(bOverOther);
    std::unique_ptr<QMimeData> pForeign(payload(pGrid, nNow));
    const QPoint at = pGrid->Window(nOther)->geometry().center();
    QDropEvent foreign(at, Qt::MoveAction, pForeign.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pGrid, &foreign);
    EXPECT_EQ(pGrid->Window(nNow), Bay(kGateIn)) << "a drop from outside the program";
}

// A device that goes off line closes the windows of its bays, which say so, and
// the operator is told once; back on line, its bays open in the same windows.
// A removed device's windows say so and stay closed; a changed device's bays
// come back with the next reopening.
TEST_F(AnprMonitorSim, ADevicesBaysFollowItOffLineAndBackIntoTheirOwnWindows)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    const char kEntrance[] = "DEMO-ENT-01$1$0$0";
    const std::pair<int, const char*> opened[] = {{1, kGateIn}, {2, kGateOut}, {3, kEntrance}};
    for (const auto& o : opened) {
        pGrid->SelectWnd(o.first);
        ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->OpenAnprMonitor(o.second)) << o.second;
    }
    const auto shown = [&] {
        QStringList ids;
        for (int i = 0; i < pGrid->WindowCount(); ++i)
            ids << pGrid->Window(i)->ChannelId();
        return ids;
    };
    const QStringList all = {"", kGateIn, kGateOut, kEntrance};
    ASSERT_EQ(all, shown());

    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return !GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01"); }));
    const int nNotices = pGrid->NoticeCount();
    EXPECT_EQ(0, m_page->OnStatusChange("DEMO-BAY-01", 3, 2)) << "not a device's status";
    EXPECT_EQ(all, shown());
    EXPECT_EQ(0, m_page->OnStatusChange("DEMO-BAY-01", 1, 2));
    EXPECT_EQ((QStringList{"", "", "", kEntrance}), shown());
    for (int i : {1, 2})
        EXPECT_EQ(GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Offline), pGrid->Window(i)->StateText());
    EXPECT_EQ(nNotices + 1, pGrid->NoticeCount());
    EXPECT_EQ(QStringLiteral("North Gate Bay") + GXM::QPicPlayWnd::tr("bay device off line!"),
              pGrid->LastNotice());
    Save("anpr-monitor-device-offline");
    EXPECT_EQ(-1, m_page->OnStatusChange("DEMO-BAY-01", 1, 2)) << "no bay of it shown";
    EXPECT_EQ(nNotices + 1, pGrid->NoticeCount());

    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01"); }));
    EXPECT_EQ(0, m_page->OnStatusChange("DEMO-BAY-01", 1, 1));
    EXPECT_EQ(all, shown());

    EXPECT_EQ(0, m_page->OnDeviceChange("DEMO-BAY-01", 1));
    EXPECT_EQ((QStringList{"", "", "", kEntrance}), shown());
    EXPECT_EQ(GXM::QPicPlayWnd::tr("Device has been removed"), pGrid->Window(1)->StateText());
    EXPECT_EQ(0, m_page->OnStatusChange("DEMO-BAY-01", 1, 1));
    EXPECT_EQ((QStringList{"", "", "", kEntrance}), shown()) << "a removed device's bays are not remembered";

    EXPECT_EQ(0, m_page->OnDeviceChange("DEMO-ENT-01", 2));
    EXPECT_EQ((QStringList{"", "", "", ""}), shown());
    m_page->ReopenBays();
    EXPECT_EQ((QStringList{"", "", "", kEntrance}), shown());
}

// The grid answers for its windows by index, shown or hidden: which are bound,
// to which bay, and the car last shown under its pool number, which the page
// reads for its list when the grid tells it.
TEST_F(AnprMonitorSim, TheGridAnswersForEachWindowAndTellsThePageOfEachCarByItsPoolNumber)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    pGrid->SelectWnd(1);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->OpenAnprMonitor(kGateIn));
    WaitStreaming(kGateIn);
    struct Case {
        int nWnd;
        bool bBound;
        const char* pszBay;
    };
    for (const Case& c : {Case{1, true, kGateIn}, Case{0, false, ""}, Case{2, false, ""}, Case{-1, false, ""},
                          Case{36, false, ""}}) {
        EXPECT_EQ(c.bBound, pGrid->IsWndBound(c.nWnd)) << c.nWnd;
        EXPECT_EQ(c.bBound, pGrid->GetWndInfo(c.nWnd) != nullptr) << c.nWnd;
        std::string strBay = "stale";
        EXPECT_EQ(c.bBound, pGrid->GetWndBayId(c.nWnd, strBay)) << c.nWnd;
        EXPECT_EQ(c.pszBay, strBay) << c.nWnd;
        EXPECT_EQ(c.pszBay, pGrid->GetWndBayId(c.nWnd)) << c.nWnd;
    }
    // A window's background is drawn for windows 0 to 36 only.
    for (int nWnd : {-1, 37, 40})
        EXPECT_EQ(-1, pGrid->ResetWndPic(nWnd)) << nWnd;

    QSignalSpy listed(pGrid, &GXM::QPicPlayWnd::sgnUpdateList);
    const platformsim::SimAnprServer::Pass pass = platformsim::SimAnprServer::MakePass(kGateIn, 7);
    // The server takes the pass once the bay's stream has reached it.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.Push(pass); })) << "a stream of the bay at the server";
    ASSERT_TRUE(live_test::WaitFor([&] { return listed.size() == 1; }));
    const int nPool = listed.front().front().toInt();
    const GXM::QImageNotifyPtr car = pGrid->GetCarInfo(nPool);
    ASSERT_NE(nullptr, car);
    EXPECT_EQ(QString::fromStdString(pass.plate), car->strPlate);
    EXPECT_EQ(car, Bay(kGateIn)->Car());
    EXPECT_EQ(nullptr, pGrid->GetCarInfo(nPool + 1));
    EXPECT_EQ(car, m_page->CarList()->CarAt(0));
    QTableWidget* pTable = m_page->CarList()->Table();
    EXPECT_EQ(QStringLiteral("Gate In"), pTable->item(0, 2)->text());
    // A double click on its row shows the car in the detail dialog; one on an empty row does not.
    const auto dclickRow = [&](int nRow) {
        const QRect cell = pTable->visualRect(pTable->model()->index(nRow, 3));
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    pGrid->PicView()->hide();
    dclickRow(1);
    EXPECT_FALSE(pGrid->PicView()->isVisible());
    dclickRow(0);
    EXPECT_TRUE(pGrid->PicView()->isVisible());
    pGrid->PicView()->hide();

    // Drawn over by its background, the window shows its car again when told to.
    ASSERT_EQ(0, pGrid->ResetWndPic(1));
    EXPECT_FALSE(pGrid->Window(1)->IsPictureShown());
    emit pGrid->sgnSetWndPic(1);
    EXPECT_TRUE(pGrid->Window(1)->IsPictureShown());
    ASSERT_EQ(car, pGrid->Window(1)->DrawnCar());
    // A text stands alone in the window: its pictures are cleared first.
    QSignalSpy cleared(pGrid, &GXM::QPicPlayWnd::sgnClearWnd);
    pGrid->SetWndText(1, QStringLiteral("<b>note</b>"));
    EXPECT_EQ(1, cleared.size());
    EXPECT_EQ(QStringLiteral("<b>note</b>"), pGrid->Window(1)->StateText());
    EXPECT_EQ(nullptr, pGrid->Window(1)->DrawnCar()) << "no pictures under the text";
    EXPECT_EQ(car, pGrid->Window(1)->Car()) << "kept for the detail and saving";
    emit pGrid->sgnSetWndPic(1);
    EXPECT_EQ(car, pGrid->Window(1)->DrawnCar());

    // A click selects the window under a screen point; a point off the grid selects none.
    pGrid->SelectWnd(0);
    const QPoint inThird = pGrid->Window(3)->mapToGlobal(pGrid->Window(3)->rect().center());
    EXPECT_EQ(0, pGrid->SelectWndAtPoint(inThird.x(), inThird.y()));
    EXPECT_EQ(3, pGrid->GetSelectedWnd());
    const QPoint offGrid = pGrid->mapToGlobal(QPoint(-50, -50));
    EXPECT_EQ(-1, pGrid->SelectWndAtPoint(offGrid.x(), offGrid.y()));
    EXPECT_EQ(3, pGrid->GetSelectedWnd());

    // The aspect box tells every window through the grid's signal.
    QSignalSpy scaled(pGrid, &GXM::QPicPlayWnd::sgnWndScaleChanged);
    m_page->ScaleBox()->setCurrentIndex(6);
    EXPECT_EQ(1, scaled.size());
    for (int i = 0; i < pGrid->WindowCount(); ++i)
        EXPECT_EQ(6, pGrid->Window(i)->Scale()) << i;

    // A click on the bay's window finds it in the tree, with its point.
    QSignalSpy clicked(pGrid, &GXM::QPicPlayWnd::sgnWndClicked);
    ASSERT_NE(nullptr, TreeItemOf(kGateIn));
    // A right click only selects the window: the tree stays where it was.
    const GXM::TreeItem* pBefore = m_page->BayTree()->GetCurrentItem();
    ASSERT_TRUE(pBefore == nullptr || pBefore->GetId() != kGateIn);
    QTest::mouseClick(pGrid->Window(1), Qt::RightButton, Qt::NoModifier, QPoint(12, 9));
    EXPECT_EQ(1, pGrid->GetSelectedWnd());
    EXPECT_EQ(0, clicked.size());
    EXPECT_EQ(pBefore, m_page->BayTree()->GetCurrentItem());
    QTest::mouseClick(pGrid->Window(1), Qt::LeftButton, Qt::NoModifier, QPoint(12, 9));
    ASSERT_EQ(1, clicked.size());
    EXPECT_EQ((QList<QVariant>{1, 12, 9}), clicked.front());
    ASSERT_NE(nullptr, m_page->BayTree()->GetCurrentItem());
    EXPECT_EQ(kGateIn, m_page->BayTree()->GetCurrentItem()->GetId());

    // Closing the window stops its monitor at the server.
    pGrid->CloseWnd(1);
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    EXPECT_FALSE(pGrid->IsWndBound(1));
}

// A broken picture stream (the component's close notice, state 0) says so in its
// window only while the bay's device is on line; a device gone away is left to its
// status notice, and a notice of another monitor, one stopped before its bay opened
// again among them, changes nothing. A refused open says so in its window even after
// its first car, which stays the window's car.
TEST_F(AnprMonitorSim, ABrokenStreamSaysSoOnlyWhileItsDeviceIsOnLine)
{
    Start(0);
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    GXM::IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    // The split drew every free window's background; the bay's window now shows its text.
    EXPECT_TRUE(Bay(kGateIn)->IsPictureShown());
    WaitStreaming(kGateIn);
    // Opened again, the bay's window has a new monitor; the first one's is stopped.
    const int nStopped = Bay(kGateIn)->Sequence();
    const int nWnd = Bay(kGateIn)->Index();
    pGrid->CloseWnd(nWnd);
    ASSERT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBayInWnd(nWnd, QString::fromUtf8(kGateIn)));
    WaitStreaming(kGateIn);
    ASSERT_NE(nStopped, Bay(kGateIn)->Sequence());
    const QString strBroken = GXM::QPicPlayWnd::tr("RTSP connection break off!");
    const QString strRequesting = GXM::QPicPlayWnd::ResultText(GXM::QPicPlayWnd::Opened);
    struct Case {
        const char* pszName;
        int nDeviceStatus;
        int nStreamState;
        bool bOwnMonitor;
        bool bBroken;
    };
    for (const Case& c :
         {Case{"another state", 1, 5, true, false}, Case{"the stopped monitor's notice", 1, 0, false, false},
          Case{"device off line", 2, 0, true, false}, Case{"device on line", 1, 0, true, true}}) {
        ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-BAY-01", c.nDeviceStatus));
        ASSERT_TRUE(live_test::WaitFor([&] {
            return GXM::QPicPlayWnd::IsDeviceOnline(pInfo, "DEMO-BAY-01") == (c.nDeviceStatus == 1);
        }));
        m_page->Listener()->OnANPRMonitorRtpState(c.nStreamState,
                                                  c.bOwnMonitor ? Bay(kGateIn)->Sequence() : nStopped, -1);
        qApp->processEvents();
        EXPECT_EQ((c.bBroken ? strBroken : strRequesting).toStdString(),
                  Bay(kGateIn)->StateText().toStdString())
            << c.pszName;
    }
    EXPECT_FALSE(Bay(kGateIn)->IsMarked()) << "a broken stream is no failed open";
    Save("anpr-monitor-stream-broken");

    // A car shown, a refused open answer of its monitor
    // then takes the window, the car staying the one kept for the detail and saving.
    ASSERT_TRUE(m_pcs.Push(platformsim::SimAnprServer::MakePass(kGateIn, 7)));
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->GetState() == GXM::QBayPicWnd::Showing; }));
    const GXM::QImageNotifyPtr car = Bay(kGateIn)->Car();
    m_page->Listener()->OnGetANPRMonitorResult(0, Bay(kGateIn)->Sequence(), -1);
    m_page->Listener()->OnGetANPRMonitorResult(11, nStopped, -1);
    qApp->processEvents();
    EXPECT_EQ(GXM::QBayPicWnd::Showing, Bay(kGateIn)->GetState()) << "granted, or another monitor's";
    m_page->Listener()->OnGetANPRMonitorResult(11, Bay(kGateIn)->Sequence(), -1);
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->GetState() == GXM::QBayPicWnd::Failed; }));
    EXPECT_EQ(GXM::QPicPlayWnd::tr("%1: %2").arg(GXM::QPicPlayWnd::tr("Open device Failed"),
                                                 GXM::QPicPlayWnd::tr("rtsp connect failed")),
              Bay(kGateIn)->StateText());
    EXPECT_EQ(car, Bay(kGateIn)->Car());
    EXPECT_EQ(nWnd, pGrid->GetWndByBayId(kGateIn)) << "the bay stays bound";
    EXPECT_EQ(nullptr, Bay(kGateIn)->DrawnCar()) << "the text stands alone";
    EXPECT_TRUE(Bay(kGateIn)->IsMarked());
    // Any code but the named reasons reads as its number, the grid's own results' included.
    struct Answer {
        int nError;
        QString strReason;
    };
    for (const Answer& a : {Answer{-1, "-1"}, Answer{-3, "-3"}, Answer{-6, "-6"},
                            Answer{10, GXM::QPicPlayWnd::tr("device offline")}, Answer{42, "42"}}) {
        m_page->Listener()->OnGetANPRMonitorResult(a.nError, Bay(kGateIn)->Sequence(), -1);
        const QString strText =
            GXM::QPicPlayWnd::tr("%1: %2").arg(GXM::QPicPlayWnd::tr("Open device Failed"), a.strReason);
        EXPECT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->StateText() == strText; }))
            << a.nError << ": " << Bay(kGateIn)->StateText().toStdString();
    }

    // Dragged onto a free window, the failed window keeps its mark and draws its car again.
    const int nFree = nWnd == 0 ? 1 : 0;
    ASSERT_EQ(GXM::QBayPicWnd::Free, pGrid->Window(nFree)->GetState());
    pGrid->OnWndSwitched(nWnd, nFree);
    ASSERT_EQ(pGrid->Window(nFree), Bay(kGateIn));
    EXPECT_EQ(GXM::QBayPicWnd::Failed, Bay(kGateIn)->GetState());
    EXPECT_EQ(car, Bay(kGateIn)->DrawnCar());
    EXPECT_EQ(nullptr, pGrid->Window(nWnd)->DrawnCar());
    EXPECT_TRUE(Bay(kGateIn)->IsMarked());
    EXPECT_FALSE(pGrid->Window(nWnd)->IsMarked());
    // The next car takes the window; the mark stays, closing the bay by its id too.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_pcs.Push(platformsim::SimAnprServer::MakePass(kGateIn, 8)); }));
    ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != car; }));
    EXPECT_EQ(GXM::QBayPicWnd::Showing, Bay(kGateIn)->GetState());
    EXPECT_TRUE(Bay(kGateIn)->IsMarked());
    pGrid->CloseBayById(kGateIn);
    pGrid->BuildMenuFor(nFree);
    EXPECT_TRUE(MenuItems(pGrid->Menu())[0].second) << "a marked window counts for the menu";
    pGrid->CloseWnd(nFree);
    EXPECT_FALSE(pGrid->Window(nFree)->IsMarked());
}

// The small monitor: its title names the bay, shortened to the label; its close
// button stops the bay and closes it once; a double click fills the screen and a
// second puts it back where it was made, even after a move; Escape closes nothing.
TEST_F(AnprMonitorSim, TheSmallMonitorsTitleCloseButtonAndDoubleClickActAsTheirOwn)
{
    Start(0);
    GXM::QMiniAnprMonitorWnd mini(nullptr, QPoint(40, 30));
    // The whole title: the label's text, or its tip when the text is shortened.
    const auto title = [&] {
        const QLabel* pLabel = mini.TitleLabel();
        return pLabel->toolTip().isEmpty() ? pLabel->text() : pLabel->toolTip();
    };
    EXPECT_EQ(GXM::QMiniAnprMonitorWnd::tr("AnprMonitorWnd    "), title());
    ASSERT_EQ(0, mini.InitModule(m_entity.get(), m_init->OwnDeviceInfo()));
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, mini.OpenMonitor(kGateOut));
    mini.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mini));
    EXPECT_EQ(QStringLiteral("Gate Out"), title());
    EXPECT_EQ(Qt::PlainText, mini.TitleLabel()->textFormat());
    EXPECT_EQ(QSize(20, 20), mini.CloseButton()->size());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(mini.grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-small-monitor-title.png"));

    const QRect made(QPoint(40, 30), QSize(431, 415));
    EXPECT_EQ(made, mini.geometry());
    mini.move(90, 80);
    QTest::mouseDClick(&mini, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_FALSE(mini.IsMaximised()) << "only the left button";
    QTest::mouseDClick(&mini, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_TRUE(mini.IsMaximised());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(QRect(QPoint(0, 0), area.size()), mini.geometry());
    QTest::mouseDClick(&mini, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    EXPECT_FALSE(mini.IsMaximised());
    EXPECT_EQ(made, mini.geometry());

    QSignalSpy closed(&mini, &GXM::QMiniAnprMonitorWnd::sgnWndClose);
    QTest::keyClick(&mini, Qt::Key_Escape);
    EXPECT_TRUE(mini.isVisible());
    EXPECT_EQ(0, closed.size());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() > 0; }));
    QTest::mouseClick(mini.CloseButton(), Qt::LeftButton);
    EXPECT_EQ(1, closed.size());
    EXPECT_FALSE(mini.isVisible());
    EXPECT_TRUE(m_pcs.Role().WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pcs.OpenStreams() == 0; }));
}

// The car's pictures and the small monitor on the X server: the pictures close
// by their cross and by Escape from the keyboard, the small monitor by its
// cross; both go with their page or shell while open, without a fault.
TEST_F(AnprMonitorSim, TheCarPicturesAndTheSmallMonitorCloseEveryWayAndGoWhileOpen)
{
    Start(200);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, m_page->Grid()->OpenBay(kGateIn));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->CarList()->CarAt(0) != nullptr; }));
    const struct {
        const char* how;
        std::function<bool(GXM::QPicViewWnd*)> close;
    } ways[] = {
        {"cross",
         [](GXM::QPicViewWnd* pView) {
             QTest::mouseClick(pView->findChild<QPushButton*>(QStringLiteral("m_btnClose")), Qt::LeftButton);
             return true;
         }},
        {"Escape",
         [](GXM::QPicViewWnd* pView) {
             pView->activateWindow();
             return live_test::PressEscapeIn(pView, 30000);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        GXM::QPicViewWnd* pView = m_page->ShowCar(0);
        ASSERT_NE(nullptr, pView);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pView, 30000));
        ASSERT_TRUE(way.close(pView)) << "the window did not take the keyboard";
        EXPECT_TRUE(live_test::WaitFor([&] { return !pView->isVisible(); }));
    }

    // The small monitor's cross stops it for good: opened again it says so (the shell makes a new one).
    const auto openMini = [&](std::unique_ptr<GXM::QMiniAnprMonitorWnd>& mini) {
        mini = std::make_unique<GXM::QMiniAnprMonitorWnd>(nullptr, QPoint(40, 30));
        ASSERT_EQ(0, mini->InitModule(m_entity.get(), m_init->OwnDeviceInfo()));
        ASSERT_EQ(GXM::QPicPlayWnd::Opened, mini->OpenMonitor(kGateOut));
        mini->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mini.get(), 30000));
        ASSERT_TRUE(live_test::WaitFor([&] { return mini->Monitor()->Grid()->Window(0)->Car() != nullptr; }));
    };
    std::unique_ptr<GXM::QMiniAnprMonitorWnd> mini;
    ASSERT_NO_FATAL_FAILURE(openMini(mini));
    QTest::mouseClick(mini->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(mini->isVisible());
    EXPECT_EQ(GXM::QPicPlayWnd::StartFailed, mini->OpenMonitor(kGateOut));
    ASSERT_NO_FATAL_FAILURE(openMini(mini));
    // Both go open: the page with its pictures shown, the small monitor streaming.
    ASSERT_NE(nullptr, m_page->ShowCar(0));
    mini->Release();
    mini.reset();
    m_page->Release();
    m_page.reset();
}

}  // namespace

// A lost connection to the picture server closes the shown bays; after the
// client is back, the server's answer to its batch status query brings them
// back in their windows, as the shell reopens them on that notice. A bay whose
// device the answer reports off line stays closed until a later answer has it on line.
TEST_F(AnprMonitorSim, BaysClosedAtAPictureServerOutageComeBackWithTheBatchStatus)
{
    std::atomic<int> nBayStatus{1};
    m_pcs.SetStatusSource([&nBayStatus] {
        return std::vector<std::pair<std::string, int>>{{"DEMO-BAY-01", nBayStatus.load()}};
    });
    Start(300);
    GXM::QDeviceInfoListener notices;
    QObject::connect(
        &notices, &GXM::QDeviceInfoListener::sgnBayBatDevStatusNotify, m_page.get(),
        [this] { m_page->ReopenBays(); }, Qt::QueuedConnection);
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->AddListener(&notices));
    GXM::QPicPlayWnd* pGrid = m_page->Grid();
    pGrid->SelectWnd(2);
    ASSERT_EQ(GXM::QPicPlayWnd::Opened, pGrid->OpenBay(kGateIn));
    WaitStreaming(kGateIn);

    const uint32_t batch = CFLCUBatchGetStatusRequest::kOperation;
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        // The first answer reports the bay's device off line: it stays closed.
        nBayStatus = nRound == 0 ? 2 : 1;
        const int nAsked = m_pcs.Role().CountOf(batch);
        m_pcs.Role().DropConnections();
        ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn) == nullptr; })) << "closed at the outage";
        if (nRound == 0) {
            // Until the client is logged in again the open call itself is refused: the window
            // says so and keeps the mark, without a bay.
            pGrid->SelectWnd(0);
            EXPECT_EQ(GXM::QPicPlayWnd::StartFailed, pGrid->OpenBayInSelected(kGateOut));
            EXPECT_EQ(GXM::QBayPicWnd::Refused, pGrid->Window(0)->GetState());
            EXPECT_EQ(GXM::QPicPlayWnd::tr("login PCS failed"), pGrid->Window(0)->StateText());
            EXPECT_TRUE(pGrid->Window(0)->IsMarked());
            EXPECT_FALSE(pGrid->IsWndBound(0));
            pGrid->CloseWnd(0);
        }
        // The client tries the server again after a minute.
        ASSERT_TRUE(m_pcs.Role().WaitForCount(batch, nAsked + 1, 150000)) << "asked again after the log-in";
        if (nRound == 0) {
            ASSERT_TRUE(live_test::WaitFor([&] {
                return !GXM::QPicPlayWnd::IsDeviceOnline(m_init->OwnDeviceInfo(), "DEMO-BAY-01");
            })) << "the answer's state reached the device";
            qApp->processEvents();
            EXPECT_EQ(nullptr, Bay(kGateIn)) << "its device is off line";
            // The operator narrows the grid meanwhile: the window the bay waits for stays, hidden.
            ASSERT_EQ(0, pGrid->SetSplit(1));
            continue;
        }
        ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn) != nullptr; })) << "back after the answer";
        ASSERT_EQ(0, pGrid->SetSplit(4));
        EXPECT_EQ(Bay(kGateIn), pGrid->Window(2)) << "in its former window";
        WaitStreaming(kGateIn);
        ASSERT_TRUE(live_test::WaitFor([&] { return Bay(kGateIn)->Car() != nullptr; })) << "its cars again";
    }
    Save("anpr-monitor-batch-status");
    m_init->OwnDeviceInfo()->RemoveListener(&notices);
}
