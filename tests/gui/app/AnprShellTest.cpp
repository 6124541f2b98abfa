// The ANPR popups as the shell opens them over the demo site: a bay of the
// entrance device gets the entrance and exit view, which lists the cars the
// checkpoint server reports; another bay gets the small monitor. The home
// tile opens the monitoring page with the site's bays in its tree.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <fstream>
#include <iterator>
#include <string>

#include "ShellModuleTest.h"
#include "cfl/client/CFLCULogin.h"
#include "gui/app/QAnprPopups.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/listeners/QDeviceInfoListener.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/common/webhost/QWebHost.h"
#include "gui/modules/anpr/QANPRForEntrance.h"
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"
#include "gui/modules/anpr/QMiniAnprMonitorWnd.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "platformsim/SimAnprServer.h"
#include "platformsim/SimEntranceDemo.h"
#include "platformsim/SimPictureServer.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

namespace {

// Runs the whole client against simulators in the same process and checks how the shell opens,
// shares, closes and reopens the ANPR views. Apart from the car query test, which needs only the
// platform simulator, each test starts a checkpoint server and gives its address to the platform
// simulator before the client logs in. The views are then reached as a user would reach them, by a
// home tile or through the shell's popups, and most results are polled for, because they arrive
// through the event loop. Where there are such servers, the client lives in an inner block, so it
// is gone before they stop.
class AnprShell : public apptest::ShellModuleTest {};

// The view is driven from the server's end: a made-up car is sent for the bay, and the test then
// reads the view's own model for it. The same bay is opened twice and a second bay once, to show
// that the channel decides both which view is made and whether an old one is used again.
TEST_F(AnprShell, AnEntranceBayOpensTheEntranceViewWhichListsTheReportedCars)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Anpr-pass1", org, ""));
    platformsim::SimAnprServer pcs;
    pcs.SetPeriodMs(0);
    ASSERT_EQ(0, pcs.Start());
    platformsim::SimPictureServer pictures;
    ASSERT_EQ(0, pictures.Start());
    // The address is asked for after Start and handed over before the client exists, so that the
    // client can learn of the server when it logs in.
    m_sim.SetServers(12, {{"pcs-1", pcs.Address()}});
    // It works on the checkpoint server's role and on the picture server, so it is declared after
    // both and destroyed before them.
    platformsim::SimEntranceDemo entrance(pcs.Role(), pictures);
    {
        QKVAClientApp app;
        AnswerBoxes(app);
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Anpr-pass1"});
        ASSERT_TRUE(app.InitInstance());
        // The client's login at the checkpoint server is awaited here, since InitInstance
        // succeeding says nothing about that second connection, and the car sent below needs a
        // receiver.
        ASSERT_TRUE(pcs.Role().WaitForCount(CFLCULoginRequest::kOperation, 1));
        // The cast is part of the check: a small monitor opened for this channel would give null
        // here.
        auto* pView = qobject_cast<QANPRForEntrance*>(
            app.AnprPopups().OpenAnprMonitor("DEMO-ENT-01$1$0$0", QPoint(30, 30), nullptr));
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(1, app.AnprPopups().Count(QAnprPopups::KindEntrance));
        const platformsim::SimEntranceDemo::Car car = entrance.MakeCar("DEMO-ENT-01$1$0$0", 3);
        ASSERT_EQ(1, entrance.Send(car));
        // The row alone is not enough, as its picture is fetched separately. The wait ends when
        // there is exactly one row, no fetch is running and no picture error is shown, so the
        // screenshot below has a finished view.
        ASSERT_TRUE(apptest::WaitFor([&] {
            return pView->Model()->rowCount() == 1 && !pView->IsFetchingPicture() &&
                   pView->PictureMessage().isEmpty();
        }));
        EXPECT_EQ(QString::fromStdString(car.plate), pView->Model()->index(0, 0).data().toString());
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(pView->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-entrance-from-shell.png"));
        // Opening it again raises the same view; the other bay gets a small monitor.
        EXPECT_EQ(pView, app.AnprPopups().OpenAnprMonitor("DEMO-ENT-01$1$0$0", QPoint(30, 30), nullptr));
        EXPECT_NE(nullptr, qobject_cast<QMiniAnprMonitorWnd*>(app.AnprPopups().OpenAnprMonitor(
                               "DEMO-BAY-01$1$0$0", QPoint(60, 60), nullptr)));
        EXPECT_EQ(1, app.AnprPopups().Count(QAnprPopups::KindMini));
        // Its close button closes it for good.
        pView->findChild<QPushButton*>("m_btnClose")->click();
        // The count is polled rather than read once, so the popup may leave its map after the
        // click has returned.
        EXPECT_TRUE(apptest::WaitFor([&] { return app.AnprPopups().Count(QAnprPopups::KindEntrance) == 0; }));
        // The entrance view has gone by now, but the small monitor is still open and is closed
        // before the client shuts down.
        app.AnprPopups().CloseAll();
        app.ExitInstance();
    }
    pcs.Stop();
    pictures.Stop();
}

TEST_F(AnprShell, TheHomeTileOpensTheMonitorWithTheBaysInItsTreeAndInItsWindows)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Anpr-pass2", org, ""));
    platformsim::SimAnprServer pcs;
    pcs.SetPeriodMs(0);
    ASSERT_EQ(0, pcs.Start());
    m_sim.SetServers(12, {{"pcs-1", pcs.Address()}});
    {
        QKVAClientApp app;
        AnswerBoxes(app);
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Anpr-pass2"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(0));
        auto* pPage = qobject_cast<QANPRMonitorCtrl*>(app.Module("GXM::QANPRMonitorCtrl"));
        ASSERT_NE(nullptr, pPage);
        // The tree and the windows are checked with different channels of one device: the one
        // ending in $1 must be in the tree, the one ending in $0 must have a window.
        ASSERT_TRUE(apptest::WaitFor([&] { return pPage->BayTree()->FindItemById("DEMO-BAY-01$1$0$1"); }));
        // The bays open by themselves once the tree has them.
        ASSERT_TRUE(apptest::WaitFor([&] { return pPage->Grid()->FindBay("DEMO-BAY-01$1$0$0") != nullptr; }));
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-monitor-from-shell.png"));
        // Bays another operator shares open in the page, which comes to the front.
        ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(1));
        QKVAToolBar* pBar = app.Container()->MainWindow()->GetToolBar();
        ASSERT_NE(pPage, pBar->CurrentModule());
        // The sharing service's signal is emitted directly, so no second operator is needed. The
        // checks follow without a wait, which means that the bay must be opened and the page
        // raised before emit returns.
        emit QLiveViewModule::SharingService(&app)->sngOpenANPRPicVideo({"DEMO-ENT-01$1$0$0"});
        EXPECT_NE(nullptr, pPage->Grid()->FindBay("DEMO-ENT-01$1$0$0"));
        EXPECT_EQ(pPage, pBar->CurrentModule());
        // Its tab closed, its bays close with it.
        PixmapButtonEx* pTab = pBar->Button(pBar->IndexOfModule(pPage));
        ASSERT_NE(nullptr, pTab);
        // The pointer entering the tab is played by its signal before the close button is looked
        // up. The button is known here only as a QWidget, so its click is invoked by name.
        emit pTab->sgnEnter();
        auto* pClose = pTab->findChild<QWidget*>("BTN_TOOLBAR_TOP_CLOSE");
        ASSERT_NE(nullptr, pClose);
        QMetaObject::invokeMethod(pClose, "click");
        // A negative index means that the tab has gone. The page is still used afterwards, so
        // closing the tab must not have deleted it by then.
        ASSERT_TRUE(apptest::WaitFor([&] { return pBar->IndexOfModule(pPage) < 0; }));
        EXPECT_EQ(nullptr, pPage->Grid()->FindBay("DEMO-BAY-01$1$0$0"));
        EXPECT_EQ(nullptr, pPage->Grid()->FindBay("DEMO-ENT-01$1$0$0"));
        app.ExitInstance();
    }
    pcs.Stop();
}

// The car record query's tile clicked again loads the platform's page afresh.
TEST_F(AnprShell, TheCarQueryTileClickedAgainLoadsItsPageAgain)
{
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Anpr-pass3", apptest::kTwoCameraSite, ""));
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Anpr-pass3"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(1));
    auto* pPage = qobject_cast<QAnprCarQueryCtrl*>(app.Module("GXM::QAnprCarQueryCtrl"));
    ASSERT_NE(nullptr, pPage);
    const QUrl origin = pPage->WebHost()->AllowedOrigin();
    // An empty origin would make the later comparison worthless, because the origin is cleared
    // before the second click and would match without any new start.
    ASSERT_FALSE(origin.isEmpty());
    // Each start of the page gives the bridge to the platform's origin again; taken away here, the
    // second click's start is seen.
    pPage->WebHost()->SetAllowedOrigin(QUrl());
    // The spy is connected before the second click so that the end of that load cannot be missed.
    // The first load was not waited for and its end may be counted too, so it is the restored
    // origin that proves the second start.
    QSignalSpy loaded(pPage->WebHost(), &QWebHost::sgnLoadFinished);
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(1));
    EXPECT_EQ(origin, pPage->WebHost()->AllowedOrigin()) << "the second click loads the page again";
    EXPECT_TRUE(apptest::WaitFor([&] { return loaded.count() >= 1; }));
    EXPECT_EQ(pPage, app.Module("GXM::QAnprCarQueryCtrl")) << "the same page";
    app.ExitInstance();
}

// The shell hands the platform's device status notices to the monitoring page and
// to the small monitors: a bay device going off line closes its bays' windows,
// which say so, and its return opens them again in the same windows.
TEST_F(AnprShell, BaysFollowTheirDeviceOffLineAndBackThroughTheShellsNotices)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Anpr-pass3", org, ""));
    platformsim::SimAnprServer pcs;
    pcs.SetPeriodMs(0);
    ASSERT_EQ(0, pcs.Start());
    m_sim.SetServers(12, {{"pcs-1", pcs.Address()}});
    const QString strGateIn = QStringLiteral("DEMO-BAY-01$1$0$0");
    // The expected text comes from the window class itself, so a change of wording or language
    // does not break the comparison.
    const QString strOffline = QPicPlayWnd::ResultText(QPicPlayWnd::Offline);
    {
        QKVAClientApp app;
        AnswerBoxes(app);
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Anpr-pass3"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(0));
        auto* pPage = qobject_cast<QANPRMonitorCtrl*>(app.Module("GXM::QANPRMonitorCtrl"));
        ASSERT_NE(nullptr, pPage);
        QPicPlayWnd* pGrid = pPage->Grid();
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->FindBay(strGateIn) != nullptr; }));
        // The window's number is kept because FindBay gives null once the bay is closed. Through
        // the number the test can still read the off-line text, and later see that the bay came
        // back to the same window.
        const int nWnd = pGrid->FindBay(strGateIn)->Index();
        auto* pMini = qobject_cast<QMiniAnprMonitorWnd*>(
            app.AnprPopups().OpenAnprMonitor("DEMO-BAY-01$1$0$1", QPoint(60, 60), nullptr));
        ASSERT_NE(nullptr, pMini);
        QPicPlayWnd* pMiniGrid = pMini->Monitor()->Grid();
        ASSERT_TRUE(pMiniGrid->IsWndBound(0));

        // Another device's notice leaves the bays alone.
        ASSERT_GT(m_sim.PushDeviceStatus("DEMO-IPC-01", 2), 0);
        // Status 2 takes the device's bays off line and status 1, pushed further down, brings them
        // back. One notice for DEMO-BAY-01 must reach both views: the page showing its $0 channel
        // and the small monitor showing its $1 channel.
        ASSERT_GT(m_sim.PushDeviceStatus("DEMO-BAY-01", 2), 0);
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->FindBay(strGateIn) == nullptr; }));
        EXPECT_EQ(strOffline, pGrid->Window(nWnd)->StateText());
        ASSERT_TRUE(apptest::WaitFor([&] { return !pMiniGrid->IsWndBound(0); }));
        EXPECT_EQ(strOffline, pMiniGrid->Window(0)->StateText());
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(
            pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-monitor-device-offline-from-shell.png"));
        EXPECT_TRUE(
            pMini->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-small-monitor-offline-from-shell.png"));

        ASSERT_GT(m_sim.PushDeviceStatus("DEMO-BAY-01", 1), 0);
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->FindBay(strGateIn) != nullptr; }));
        EXPECT_EQ(pGrid->Window(nWnd), pGrid->FindBay(strGateIn));
        EXPECT_TRUE(apptest::WaitFor([&] { return pMiniGrid->GetWndBayId(0) == "DEMO-BAY-01$1$0$1"; }));

        // The CMS connection drops: the bays shown are remembered and closed, and
        // stay so until the platform reports the bay devices' states again.
        pPage->Disable();
        pMini->Disable();
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->FindBay(strGateIn) == nullptr; }));
        ASSERT_TRUE(apptest::WaitFor([&] { return !pMiniGrid->IsWndBound(0); }));
        ASSERT_NE(nullptr, app.DeviceInfoListener());
        // The notice carries no device or bay, so each view has to reopen what it remembered when
        // it was disabled.
        app.DeviceInfoListener()->OnBayBatDevStatusNotify();
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->FindBay(strGateIn) != nullptr; }))
            << "the batch status notice reopens the monitor's bays";
        EXPECT_EQ(pGrid->Window(nWnd), pGrid->FindBay(strGateIn));
        EXPECT_TRUE(apptest::WaitFor([&] { return pMiniGrid->GetWndBayId(0) == "DEMO-BAY-01$1$0$1"; }))
            << "and the small monitor's";
        // Puts the camera device back to status 1, after the 2 it was given at the start of the
        // notices.
        EXPECT_GT(m_sim.PushDeviceStatus("DEMO-IPC-01", 1), 0);
        app.AnprPopups().CloseAll();
        app.ExitInstance();
    }
    pcs.Stop();
}

// A bay's "save" from the page the shell made writes into the picture folder of
// the local settings, where the local pictures are listed, and the small
// monitor takes the same folder; the program folder gets nothing.
TEST_F(AnprShell, SavedBayPicturesGoToThePictureFolderOfTheSettingsNeverToTheProgramFolder)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Anpr-pass4", org, ""));
    platformsim::SimAnprServer pcs;
    pcs.SetPeriodMs(0);
    ASSERT_EQ(0, pcs.Start());
    m_sim.SetServers(12, {{"pcs-1", pcs.Address()}});
    const QString strPictures = m_dir.User().Path("shots");
    {
        // The settings must be on disk before the client starts. The block ends the life of the
        // QFile, which flushes and closes it.
        QFile config(m_dir.ConfigFile("Config.xml"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(config).path()));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<WndShowInfo/>\n<PicAccessInfo><Path>" + QFile::encodeName(strPictures) +
                     "/</Path></PicAccessInfo>\n");
    }
    // Taken after the settings are written and before the client runs, so a difference at the end
    // can only come from the run itself.
    const QStringList shipped = apptest::FilesUnder(m_dir.Path());
    const QString strGateIn = QStringLiteral("DEMO-BAY-01$1$0$0");
    // The path in the settings ends in a slash and strPictures does not. Going through QDir drops
    // it, so ".../shots/" and ".../shots" compare equal.
    const auto folderOf = [](const QPicPlayWnd* pGrid) {
        return QDir(pGrid->PicturePath()).absolutePath().toStdString();
    };
    {
        QKVAClientApp app;
        AnswerBoxes(app);
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Anpr-pass4"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(0));
        auto* pPage = qobject_cast<QANPRMonitorCtrl*>(app.Module("GXM::QANPRMonitorCtrl"));
        ASSERT_NE(nullptr, pPage);
        QPicPlayWnd* pGrid = pPage->Grid();
        EXPECT_EQ(strPictures.toStdString(), folderOf(pGrid));
        // FindBay is tested first because the bay may have no window yet. The text for result 0
        // must then show before a pass is sent.
        ASSERT_TRUE(apptest::WaitFor([&] {
            return pGrid->FindBay(strGateIn) != nullptr &&
                   pGrid->FindBay(strGateIn)->StateText() == QPicPlayWnd::ResultText(0);
        }));
        const platformsim::SimAnprServer::Pass pass =
            platformsim::SimAnprServer::MakePass(strGateIn.toStdString(), 7);
        // The server takes the pass once the bay's stream has reached it.
        ASSERT_TRUE(apptest::WaitFor([&] { return pcs.Push(pass); })) << "a stream of the bay at the server";
        ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->FindBay(strGateIn)->Car() != nullptr; }));
        // SavePicture takes no argument and works on the selected window, so the bay's window is
        // selected first.
        pGrid->SelectWnd(pGrid->FindBay(strGateIn)->Index());
        pGrid->SavePicture();
        EXPECT_EQ(QPicPlayWnd::tr("Success to save picture!"), pGrid->LastNotice());
        const QString strStamp =
            QDateTime::fromSecsSinceEpoch(pass.time).toString(QStringLiteral("yyyy.MM.dd.hh.mm.ss.000"));
        // The whole sorted listing is compared, so a missing picture, an extra file or a different
        // name fails alike.
        EXPECT_EQ(strStamp.toStdString() + "-0.jpg," + strStamp.toStdString() + "-1.jpg",
                  QDir(strPictures).entryList(QDir::Files, QDir::Name).join(',').toStdString());

        auto* pMini = qobject_cast<QMiniAnprMonitorWnd*>(
            app.AnprPopups().OpenAnprMonitor("DEMO-BAY-01$1$0$1", QPoint(60, 60), nullptr));
        ASSERT_NE(nullptr, pMini);
        EXPECT_EQ(strPictures.toStdString(), folderOf(pMini->Monitor()->Grid()));
        app.AnprPopups().CloseAll();
        app.ExitInstance();
    }
    pcs.Stop();
    // Compared once the client has been destroyed, so that files written during its shutdown count
    // as well.
    EXPECT_EQ(shipped.join(',').toStdString(), apptest::FilesUnder(m_dir.Path()).join(',').toStdString())
        << "nothing new in the program folder";
}

}  // namespace
