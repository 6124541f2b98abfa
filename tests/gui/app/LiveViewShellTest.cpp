// The live view as the shell makes it: logged in to the simulator, whose
// cameras are GStreamer's colour bars, the page has the shell's shared
// components, so a cell's sound, local recording and tours work.
#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "ConfigChangeTest.h"
#include "MediaServers.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ITaskComponent.h"
#include "gui/app/QContainManager.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QKVAToolBar.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QCommonCtrl/QEmapTVMatrixWnd.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/share/CFLSendAlarmListDlg.h"
#include "gui/common/share/QAlarmSendCtrl.h"
#include "gui/common/share/QRealMonitorUserNotify.h"
#include "gui/common/share/QUserOrgTree.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/alarmcentre/QAlarmLinkCtrl.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorTaskListener.h"
#include "gui/modules/liveview/QRealMonitorTrees.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

using namespace GXM;

namespace {

class LiveViewShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        // A stream of its own, so the local recording begins with a key frame.
        ASSERT_TRUE(m_bars.Start(0, false)) << "the test camera runs";
        m_nBarsPort = m_bars.Port();
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "L1ve-pass");
        ASSERT_TRUE(m_sim.SetOrganisation(apptest::kTwoCameraSite));
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_nBarsPort) + "/live");
        RegisterBuiltInModules();
    }
    void TearDown() override
    {
        for (const char* pszClass :
             {"GXM::QLocalConfigCtrl", "GXM::QRealMonitorCtrl", "GXM::QRealMonitorIVSF",
              "GXM::QRealMonitorIVSB", "GXM::QRealMonitorISD", "GXM::QRealMonitorIVSM", "GXM::QIvsPcCtrl"})
            QModuleCreators::Instance().Unregister(pszClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // Logs the shell in to the simulator and opens the live view from its RealPlay tile.
    void OpenLiveView(QKVAClientApp& app, QRealMonitorCtrl*& pPage)
    {
        app.PageServices().SetAnswerer(guitest::AsOperator([this](QMessageBoxEx&) {
            ++m_nBoxes;
            return GXM::Answer::Ok;
        }));
        app.SetArguments(
            {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "L1ve-pass"});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0)) << "the RealPlay tile opens the live view";
        auto* pModule = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
        ASSERT_NE(nullptr, pModule);
        pPage = pModule->Page();
        ASSERT_NE(nullptr, pPage);
    }

    apptest::ProgramDir m_dir;
    gui_test::BarsServer m_bars;
    int m_nBarsPort = 0;
    platformsim::PlatformSim m_sim;
    int m_nBoxes = 0;
    apptest::FakeLocalConfig* m_pConfig = nullptr;
};

// The share dialog's row of the user named; null when it has none.
QTreeWidgetItem* UserRow(QRealMonitorUserNotify* pDlg, const QString& strName)
{
    for (QTreeWidgetItemIterator it(pDlg->Tree()); *it != nullptr; ++it)
        if ((*it)->text(0) == strName)
            return *it;
    return nullptr;
}

// The fields of the last share the platform received.
std::map<std::string, std::string> LastShare(platformsim::PlatformSim& sim)
{
    std::map<std::string, std::string> seen;
    for (const platformsim::Received& r : sim.Requests())
        if (r.operation == CFLCUShareVideoRequest::kOperation)
            seen = r.fields;
    return seen;
}

bool Playing(QRealMonitorWnd* pGrid, int n)
{
    Grid::WndInfo info;
    return pGrid->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_Result_Complete;
}

QStringList RecordFiles(const QString& strFolder)
{
    QStringList files;
    QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

TEST_F(LiveViewShell, ThePageHasTheSharedComponentsAndACellRecordsAndSounds)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QKVAClientAppComponents* pShared = app.Components();
    ASSERT_NE(nullptr, pShared);

    // What the shell made once, every live view shares.
    EXPECT_EQ(app.Entity(), static_cast<void*>(pPage->Entity()));
    EXPECT_NE(nullptr, pPage->IvsDrawComponent());
    EXPECT_EQ(pShared->IvsDraw(), pPage->IvsDrawComponent());
    EXPECT_EQ(pShared->OprLog(), pPage->OprLogComponent());
    EXPECT_EQ(pShared->Ptz(), pPage->PtzComponent());
    EXPECT_EQ(pShared->Task(), pPage->TaskComponent());
    EXPECT_EQ(pShared->AlarmAnalyse(), pPage->AlarmComponent());
    EXPECT_NE(nullptr, pPage->AlarmListener());
    EXPECT_EQ(pShared->TVMatrixTask(), pPage->TvWallComponent());
    // The history list belongs to the user who logged in.
    EXPECT_TRUE(pPage->HistoryPath().endsWith("127.0.0.1-admin--History.record"))
        << pPage->HistoryPath().toStdString();

    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";

    // The sound button answers through the talk component now; the test camera has no sound.
    EXPECT_NE(-7001, pGrid->SwitchSound(0));

    // Local recording writes a file into the user's record folder and a row into
    // the local database named after the server, in the user's data folder.
    const QString strRecords = m_dir.User().RecordFolder();
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    Grid::WndInfo info;
    ASSERT_TRUE(pGrid->CopyCell(0, info));
    EXPECT_EQ(1, info.byLocalRecord);
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            for (const QString& strFile : RecordFiles(strRecords))
                if (QFileInfo(strFile).size() > 100000)
                    return true;
            return false;
        },
        60000))
        << "the recording grows";
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    ASSERT_TRUE(pGrid->CopyCell(0, info));
    EXPECT_EQ(0, info.byLocalRecord);
    const QStringList files = RecordFiles(strRecords);
    ASSERT_EQ(1, files.size()) << files.join(", ").toStdString();
    std::string out;
    ASSERT_EQ(0, kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                       "stream=codec_name", "-of", "csv=p=0", files[0].toStdString()},
                                      &out));
    EXPECT_EQ("h264", out.substr(0, out.find_last_not_of("\r\n") + 1));
    const QString strDb = m_dir.User().DataFile("LocalRes/127.0.0.1.db");
    ASSERT_TRUE(apptest::WaitFor([&] {
        std::string rows;
        return kva_test::RunProgram({"sqlite3", strDb.toStdString(), "SELECT szChnlID FROM LocalRec;"},
                                    &rows) == 0 &&
               rows.find("DEV1$1$0$0") != std::string::npos;
    })) << "the recording is listed in "
        << strDb.toStdString();

    app.ExitInstance();
}

// Installed, the program folder is only read: a session's log-in, a layout change, a local
// recording and a snapshot write into the user's folders only, at their default places.
// The tool bar's TV-wall button opens the wall window over the playing cells,
// with the components the shell gave the page.
TEST_F(LiveViewShell, TheTvWallButtonOpensTheWallWindowForThePlayingCells)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";
    pPage->Bar()->TVWallButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->TVWallWnd() && pPage->TVWallWnd()->isVisible(); }))
        << "the wall window opens";
    pPage->TVWallWnd()->close();
    app.ExitInstance();
}

TEST_F(LiveViewShell, ASessionWritesIntoTheUsersFoldersOnly)
{
    m_dir.MakeReadOnly();
    const QStringList shipped = apptest::FilesUnder(m_dir.Path());
    const kva_test::UserFolders& user = m_dir.User();
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();

    // The custom layouts are saved; the split changes.
    pPage->CustomSplitDlg()->OkButton()->click();
    ASSERT_EQ(0, pPage->SetSplitNum(4));
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    // A snapshot needs a decoded picture, which a loaded machine shows well after the first data.
    ASSERT_TRUE(
        apptest::WaitFor([&] { return Playing(pGrid, 0) && pGrid->CellSurface(0)->HasFrame(); }, 60000))
        << "the camera plays";

    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            const QStringList files = RecordFiles(user.RecordFolder());
            return !files.isEmpty() && QFileInfo(files.first()).size() > 10000;
        },
        60000))
        << "the recording grows in the user's Videos folder";
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));

    QSnapPic snap;
    snap.SetRender(pGrid->Render());
    ASSERT_EQ(0, pPage->SetSnapPicture(&snap));
    ASSERT_EQ(0, pGrid->CapturePicture(0));
    ASSERT_TRUE(apptest::WaitFor([&] { return !snap.LastFile().isEmpty(); }, 30000));
    EXPECT_TRUE(snap.LastFile().startsWith(user.PictureFolder() + "/")) << snap.LastFile().toStdString();
    const QImage picture(snap.LastFile());
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(qGray(picture.pixel(picture.width() / 16, picture.height() / 3)), 100) << "the colour bars";
    apptest::GrabScreen("user-folders-live-view");

    // Leaving the live view keeps it as the last view; the snapshots let go of the render first.
    snap.Release();
    pPage->StopTaskOrCloseVideo();
    app.ExitInstance();

    EXPECT_EQ(apptest::FilesUnder(m_dir.Path()), shipped) << "nothing new in the program folder";
    const QStringList written = apptest::FilesUnder(user.Root());
    for (const char* pszFile : {"config/KVAClient/loginconfig.ini", "data/KVAClient/WndSplit.xml",
                                "data/KVAClient/RealMonitorInfo.xml", "data/KVAClient/LocalRes/127.0.0.1.db"})
        EXPECT_TRUE(written.contains(pszFile)) << pszFile << " in " << written.join(", ").toStdString();
    EXPECT_EQ(1, written.filter(QRegularExpression("^Videos/KVAClient/.+")).size())
        << written.join(", ").toStdString();
    EXPECT_EQ(1, written.filter(QRegularExpression("^Pictures/KVAClient/dev1_cam0_[0-9_]+\\.jpg$")).size())
        << written.join(", ").toStdString();
}

// The shell's sharing service: the grid's share of the playing cell reaches the central server, and the
// bar's button shows the shares received.
TEST_F(LiveViewShell, TheGridsShareReachesTheCentralServerAndTheBarShowsTheSharesReceived)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    auto* pShare = app.findChild<QAlarmSendCtrl*>();
    ASSERT_NE(nullptr, pShare) << "the shell holds the sharing service";
    ASSERT_TRUE(apptest::WaitFor([&] { return !pShare->UserOrgDocument().isEmpty(); }))
        << "the service has the users";
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";

    ASSERT_EQ(0, pGrid->ShareVideo(true, -1));
    QRealMonitorUserNotify* pDlg = pShare->Dialog();
    ASSERT_TRUE(apptest::WaitFor([&] { return pDlg->isVisible(); })) << "the share dialog opens";
    QTreeWidgetItem* pAdmin = UserRow(pDlg, "admin");
    ASSERT_NE(nullptr, pAdmin);
    pAdmin->setCheckState(0, Qt::Checked);
    pDlg->RemarkEdit()->setPlainText("gate");
    pDlg->SendButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUShareVideoRequest::kOperation, 1));
    std::map<std::string, std::string> seen = LastShare(m_sim);
    EXPECT_EQ(seen["videos"], "DEV1$1$0$0:3:1:0:0:0;");
    EXPECT_EQ(seen["users"], pAdmin->data(0, QUserOrgTree::Role_UserId).toString().toStdString() + ",");
    EXPECT_EQ(seen["Name"], "admin");
    // Shared with oneself, it comes back; its row opens the channel in the page.
    ASSERT_TRUE(apptest::WaitFor([&] { return pShare->List()->Model()->rowCount() == 1; }));
    pShare->List()->OnCancelSendAlarmDlg();
    pPage->Bar()->ShareVideoButton()->click();
    EXPECT_TRUE(pShare->List()->isVisible()) << "the bar's button shows the shares received";
    pShare->List()->OnCancelSendAlarmDlg();
    // Shared videos opened while another tab is in front bring the live view forward.
    QKVAToolBar* pBar = app.MainWindow() ? app.MainWindow()->GetToolBar() : nullptr;
    ASSERT_NE(nullptr, pBar);
    ASSERT_EQ(0, app.Container()->ShowModuleByWidget(app.HomePage()));
    ASSERT_EQ(app.HomePage(), pBar->CurrentModule());
    emit pShare->sngOpenShareVideo(QStringList{"DEV1$1$0$1"}, pPage);
    EXPECT_EQ(app.Module("GXM::QRealMonitorCtrl"), pBar->CurrentModule());
    EXPECT_TRUE(pPage->isVisible());
    app.ExitInstance();
}

// The alarm linkage window shares its linked video through the shell's sharing service: the share
// dialog names the channel, and the platform gets the channel as a live main-stream video.
TEST_F(LiveViewShell, TheLinkageWindowSharesItsLinkedVideo)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QWidget host;
    std::unique_ptr<QWidget> pWidget(QModuleCreators::Instance().Create("GXM::QAlarmLinkCtrl", &app, &host));
    auto* pLink = qobject_cast<QAlarmLinkCtrl*>(pWidget.get());
    ASSERT_NE(nullptr, pLink);
    auto* pShare = app.findChild<QAlarmSendCtrl*>();
    ASSERT_NE(nullptr, pShare);
    ASSERT_TRUE(apptest::WaitFor([&] { return !pShare->UserOrgDocument().isEmpty(); }));
    // An id too long for the platform's record is not shared (cut, it would name another channel).
    QSignalSpy asked(pLink, &QAlarmLinkCtrl::sgnAlarmSendChannelID);
    pLink->OnSendAlarmChannelID(QString(64, 'x'), 1, 3);
    EXPECT_EQ(0, asked.count());
    // The cell bar's share button of a playing main-stream cell.
    pLink->OnSendAlarmChannelID("DEV1$1$0$0", 1, 3);
    ASSERT_EQ(1, asked.count());
    QRealMonitorUserNotify* pDlg = pShare->Dialog();
    ASSERT_TRUE(apptest::WaitFor([&] { return pDlg->isVisible(); })) << "the share dialog opens";
    QTreeWidgetItem* pAdmin = UserRow(pDlg, "admin");
    ASSERT_NE(nullptr, pAdmin);
    pAdmin->setCheckState(0, Qt::Checked);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    pDlg->grab().save(QString(KVA_ARTEFACT_DIR) + "/share-linked-video.png");
    pDlg->SendButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUShareVideoRequest::kOperation, 1));
    std::map<std::string, std::string> seen = LastShare(m_sim);
    EXPECT_EQ(seen["videos"], "DEV1$1$0$0:3:1:0:0:0;");
    ASSERT_TRUE(apptest::WaitFor([&] { return pShare->List()->Model()->rowCount() == 1; }))
        << "shared with oneself, it comes back";
    pShare->List()->OnCancelSendAlarmDlg();
    pWidget.reset();
    app.ExitInstance();
}

// The live-view settings the shell hands on by name (instant playback and its seconds, the double
// click's main stream, the tours' last pictures) reach the page and its grid when they change.
TEST_F(LiveViewShell, SettingsHandedOnByNameReachThePage)
{
    apptest::FakeLocalConfig* pConfig = nullptr;
    QModuleCreators::Instance().Register("GXM::QLocalConfigCtrl",
                                         [&pConfig](QKVAClientApp*, QWidget* pParent) {
                                             pConfig = new apptest::FakeLocalConfig(pParent);
                                             pConfig->m_ints = {{8, 0}, {9, 15}, {15, 0}, {47, 0}};
                                             return pConfig;
                                         });
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    ASSERT_NE(nullptr, pConfig);
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    EXPECT_FALSE(pGrid->InstantPlaybackEnabled());
    EXPECT_FALSE(pPage->DblClickMainStream());
    EXPECT_FALSE(pGrid->TaskLastFrameMode());
    auto* pModule = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
    ASSERT_NE(nullptr, pModule);

    const struct {
        int nNumber;
        int nValue;
        std::function<bool()> reached;
    } rows[] = {
        {8, 1, [&] { return pPage->InstantPlayback() && pGrid->InstantPlaybackEnabled(); }},
        {8, 0, [&] { return !pPage->InstantPlayback() && !pGrid->InstantPlaybackEnabled(); }},
        {9, 40, [&] { return pGrid->PlaybackTime() == 40; }},
        {15, 1, [&] { return pPage->DblClickMainStream(); }},
        {15, 0, [&] { return !pPage->DblClickMainStream(); }},
        {47, 1, [&] { return pGrid->TaskLastFrameMode(); }},
        {47, 0, [&] { return !pGrid->TaskLastFrameMode(); }},
        {25, 1, [&] { return !pModule->Snapshot()->ShowsDialog(); }},
        {25, 0, [&] { return pModule->Snapshot()->ShowsDialog(); }},
        {29, 0, [&] { return pModule->Snapshot()->PicFormat() == 0; }},
        // Kept as given: the snapshot service then refuses the next capture.
        {29, 7, [&] { return pModule->Snapshot()->PicFormat() == 7; }},
        {29, 1, [&] { return pModule->Snapshot()->PicFormat() == 1; }},
    };
    for (const auto& row : rows) {
        pConfig->Change(row.nNumber, row.nValue);
        EXPECT_TRUE(row.reached()) << "setting " << row.nNumber << " = " << row.nValue;
    }
    app.ExitInstance();
}

}  // namespace

namespace {

// Favourites changed on the live view and not saved: closing the main window asks, and a yes
// uploads them as the user's file.
TEST_F(LiveViewShell, UnsavedFavouritesAreSavedWhenTheMainWindowClosesAndTheOperatorSaysSo)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    // The camera put among the favourites as the favourites tree adds it.
    QDeviceTreeWnd* pFav = pPage->Trees()->FavTree();
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            return pFav->GetRootItem() != nullptr && pPage->Trees()->OrgTree()->FindItemById("DEV1$1$0$1");
        },
        20000));
    // The pages made at start ask for the organisation too: each answer builds both trees again.
    ASSERT_TRUE(apptest::OrganisationSettled(app.Entity(), pPage->Trees()->OrgTree()->TreeCtrl()));
    ASSERT_TRUE(guitest::TreeBuilt(pFav->TreeCtrl()));
    const TreeItem* pCamera = pPage->Trees()->OrgTree()->FindItemById("DEV1$1$0$1");
    pFav->SetCurrentItem(pFav->GetRootItem());
    FavouriteEntry entry;
    entry.type = pCamera->GetType();
    entry.strName = pCamera->GetName();
    entry.strId = pCamera->GetId();
    entry.nStatus = pCamera->GetStatus();
    ASSERT_EQ(0, pFav->TreeCtrl()->AddToFavourite(entry));
    ASSERT_TRUE(pPage->IsFavModified());
    const auto saved = [&] {
        for (const platformsim::Received& seen : m_sim.Requests())
            if (seen.operation == CFLCUSaveDataRequest::kOperation &&
                seen.fields.at("filename") == "favorite.xml")
                return seen.fields.at("data").find("DEV1$1$0$1") != std::string::npos;
        return false;
    };
    EXPECT_FALSE(saved());
    const int nBefore = m_nBoxes;
    ASSERT_NE(nullptr, app.MainWindow());
    app.MainWindow()->close();
    EXPECT_GE(m_nBoxes - nBefore, 1) << "the favourites question";
    EXPECT_TRUE(apptest::WaitFor(saved)) << "the favourites went out";
    app.ExitInstance();
}

}  // namespace

namespace {

// The longest manual recording the settings give reaches the shared recording component: a local
// recording ends by itself when it is reached, and its file stays.
TEST_F(LiveViewShell, ALocalRecordingEndsItselfAtTheLongestRecordingTime)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    EXPECT_EQ(-1, pPage->SetRecordMaxTime(0));
    ASSERT_EQ(0, pPage->SetRecordMaxTime(2));
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    EXPECT_EQ(2, pGrid->RecordMaxTime());
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    Grid::WndInfo info;
    ASSERT_TRUE(pGrid->CopyCell(0, info));
    ASSERT_EQ(1, info.byLocalRecord);
    EXPECT_TRUE(apptest::WaitFor([&] { return pGrid->CopyCell(0, info) && info.byLocalRecord == 0; }, 60000))
        << "the recording stopped at its longest time";
    EXPECT_TRUE(Playing(pGrid, 0)) << "the cell plays on";
    const QStringList files = RecordFiles(m_dir.User().RecordFolder());
    ASSERT_EQ(1, files.size()) << files.join(", ").toStdString();
    EXPECT_GT(QFileInfo(files[0]).size(), 0);
    app.ExitInstance();
}

}  // namespace

namespace {

QKVAToolBar* MainBar(QKVAClientApp& app)
{
    return app.MainWindow() ? app.MainWindow()->GetToolBar() : nullptr;
}

// The close cross of tab n, put in its place as the pointer comes onto the tab.
QWidget* HoverClose(QKVAToolBar* pBar, int n)
{
    PixmapButtonEx* pTab = pBar->Button(n);
    emit pTab->sgnEnter();
    return pTab->findChild<QWidget*>("BTN_TOOLBAR_TOP_CLOSE");
}

// Pixels of the picture clearly lighter than its darkest one: a drawn cross is a few dozen.
int LitPixels(const QImage& image)
{
    int nDarkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nDarkest = qMin(nDarkest, qGray(image.pixel(x, y)));
    int nLit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            nLit += qGray(image.pixel(x, y)) > nDarkest + 60 ? 1 : 0;
    return nLit;
}

// The live view and an intelligent page are two pages of one module class: each opens as its
// own tab beside the other, a tile of an open page brings its tab forward, the tabs draw their
// close cross, and closing them leaves the home page with its user panel and running clock.
TEST_F(LiveViewShell, LiveViewAndAnIntelligentPageOpenSideBySideAndCloseBackToTheHomePage)
{
    // The program's sheets, as it starts with them.
    qApp->setStyleSheet(QSkinPalette::Fill(QString::fromUtf8(
        m_dir.Read("skin/theme/style.qss") + m_dir.Read("skin/theme/QKVAClient/QKVAClient.qss"))));
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    struct SheetReset {
        ~SheetReset() { qApp->setStyleSheet(QString()); }
    } sheetReset;
    // A clock with seconds, so the running clock is seen within the wait below.
    {
        QDir().mkpath(QFileInfo(m_dir.ConfigFile("Config.xml")).absolutePath());
        QFile config(m_dir.ConfigFile("Config.xml"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<WndShowInfo/><BaseSettingInfo><TimeFormat>24</TimeFormat></BaseSettingInfo>");
    }
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QKVAToolBar* pBar = MainBar(app);
    ASSERT_NE(nullptr, pBar);
    QWidget* pLive = app.Module("GXM::QRealMonitorCtrl");
    ASSERT_EQ(2, pBar->Count());

    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(5)) << "the IVSF tile opens its page";
    QWidget* pIvsf = app.Module("GXM::QRealMonitorIVSF");
    ASSERT_NE(nullptr, pIvsf);
    ASSERT_EQ(3, pBar->Count()) << "a tab of its own beside the live view";
    EXPECT_GE(pBar->IndexOfModule(pLive), 1);
    EXPECT_GE(pBar->IndexOfModule(pIvsf), 1);
    EXPECT_EQ(pIvsf, pBar->CurrentModule());
    EXPECT_TRUE(pIvsf->isVisible());
    EXPECT_FALSE(pLive->isVisible());
    EXPECT_EQ(0, m_nBoxes) << "nothing to tell the operator";
    // The sharing service shares from the page last opened; a live view's tab brought forward
    // by the operator takes it back, an intelligent page's tab does not.
    auto* pShare = app.findChild<QAlarmSendCtrl*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, pShare);
    auto* pIvsfPage = dynamic_cast<QLiveViewModule*>(pIvsf)->Page();
    EXPECT_EQ(static_cast<QWidget*>(pIvsfPage), pShare->CurRealMonitorCtrl());
    emit pBar->Button(pBar->IndexOfModule(pLive))->sgnReleased();
    EXPECT_EQ(pLive, pBar->CurrentModule());
    EXPECT_EQ(static_cast<QWidget*>(pPage), pShare->CurRealMonitorCtrl());
    EXPECT_EQ(-2, app.SetAlarmSendSource(pIvsf));
    EXPECT_EQ(static_cast<QWidget*>(pPage), pShare->CurRealMonitorCtrl());
    pShare->SetCurRealMonitorCtrl(pIvsfPage);
    EXPECT_EQ(0, app.SetAlarmSendSource(pLive));
    EXPECT_EQ(static_cast<QWidget*>(pPage), pShare->CurRealMonitorCtrl());

    // A tile whose page is open brings its tab forward, no second tab.
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(5));
    EXPECT_EQ(3, pBar->Count());
    EXPECT_EQ(pIvsf, pBar->CurrentModule());
    EXPECT_TRUE(pIvsf->isVisible());

    QWidget* pClose = HoverClose(pBar, pBar->IndexOfModule(pIvsf));
    ASSERT_NE(nullptr, pClose);
    ASSERT_TRUE(apptest::WaitFor([&] { return pClose->isVisible() && pClose->x() >= 0; }));
    // What the window drew reaches the screen: the screen shows the cross.
    const QRect closeRect(pClose->mapTo(app.MainWindow(), QPoint()) + app.MainWindow()->geometry().topLeft(),
                          pClose->size());
    QImage shot;
    EXPECT_TRUE(apptest::WaitFor([&] {
        shot = apptest::GrabScreen("live-view-and-ivsf-tabs");
        return !shot.isNull() && LitPixels(shot.copy(closeRect)) >= 8;
    })) << "waited for the close cross on the screen; lit pixels "
        << LitPixels(shot.copy(closeRect));
    ASSERT_FALSE(shot.isNull());
    EXPECT_GE(LitPixels(pClose->grab().toImage()), 8);
    // Both tabs carry their names in the bar.
    for (QWidget* pModule : {pLive, pIvsf}) {
        PixmapButtonEx* pTab = pBar->Button(pBar->IndexOfModule(pModule));
        EXPECT_TRUE(pTab->isVisible());
        EXPECT_FALSE(pTab->FullText().isEmpty());
    }

    // Closing both tabs goes back to the home page, its user panel still there.
    QMetaObject::invokeMethod(pClose, "click");
    ASSERT_TRUE(apptest::WaitFor([&] { return pBar->Count() == 2; }));
    pClose = HoverClose(pBar, pBar->IndexOfModule(pLive));
    ASSERT_NE(nullptr, pClose);
    QMetaObject::invokeMethod(pClose, "click");
    ASSERT_TRUE(apptest::WaitFor([&] { return pBar->Count() == 1; }));
    QKVAHomePage* pHome = app.HomePage();
    EXPECT_EQ(pHome, pBar->CurrentModule());
    EXPECT_TRUE(pHome->isVisible());
    QHomeLoginInfo* pPanel = pHome->LoginInfo();
    EXPECT_TRUE(pPanel->isVisible()) << "the user panel stays";
    EXPECT_GT(pPanel->width(), 100);
    // Esc with the focus on one of its buttons is the page's: the panel does not close itself.
    auto* pSwitch = pPanel->findChild<QPushButton*>("btnChangeUser");
    ASSERT_NE(nullptr, pSwitch);
    pSwitch->setFocus();
    QTest::keyClick(pSwitch, Qt::Key_Escape);
    EXPECT_TRUE(pPanel->isVisible()) << "Esc left the user panel";
    const QString strClock = pPanel->ClockText();
    EXPECT_TRUE(apptest::WaitFor([&] { return pPanel->ClockText() != strClock; })) << "the clock runs";
    const QPoint panel = pPanel->mapToGlobal(QPoint(pPanel->width() / 2, 4));
    QImage home;
    EXPECT_TRUE(apptest::WaitFor([&] {
        home = apptest::GrabScreen("home-page-after-tabs-closed");
        return !home.isNull() && apptest::Near(home.pixel(panel), QColor(0x2b, 0x2d, 0x31), 12);
    })) << "waited for the panel's own background on the screen; last "
        << (home.isNull() ? std::string("no picture") : QColor(home.pixel(panel)).name().toStdString());

    // Opened again, the page comes back in a tab of its own.
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(5));
    EXPECT_EQ(2, pBar->Count());
    EXPECT_EQ(pIvsf, pBar->CurrentModule());

    // A page kind whose one instance is taken (here by a stand-in that claims its class) brings
    // that tab to the front, without a word and without a new tab.
    QStringList texts;
    app.PageServices().SetAnswerer(guitest::AsOperator([&texts](QMessageBoxEx& box) {
        texts << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    }));
    auto* pTaken = new QWidget;
    pTaken->setProperty(QContainManager::kModuleClassProperty, "GXM::QRealMonitorIVSB");
    ASSERT_EQ(0, app.Container()->AddTab(app.MainWindow(), new PixmapButtonEx("IVSB", nullptr), pTaken, 0));
    const int nTabs = pBar->Count();
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(4));
    EXPECT_EQ(nTabs, pBar->Count());
    EXPECT_EQ(pTaken, pBar->CurrentModule());
    EXPECT_TRUE(texts.isEmpty()) << texts.join('|').toStdString();
    app.ExitInstance();
}

// The live-view tile opens a further live view each time, numbered in its tab, up to four; a
// fifth click brings the leftmost forward, and a live view whose tab was closed comes back with
// its number before any new one is made. Each is one of the shell's live views.
TEST_F(LiveViewShell, TheLiveViewTileOpensUpToFourLiveViews)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QKVAToolBar* pBar = MainBar(app);
    ASSERT_NE(nullptr, pBar);
    // Every new live view has the tour tasks read again from the platform.
    auto taskReads = [this] {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.operation == CFLCULoadDataRequest::kOperation && r.fields.count("filename") &&
                 r.fields.at("filename") == "task.xml";
        return n;
    };
    const int nReads = taskReads();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0)) << "live view " << i + 2;
        EXPECT_TRUE(apptest::WaitFor([&] { return taskReads() >= nReads + i + 1; }))
            << "waited for the task file's read " << i + 1 << "; reads " << taskReads() - nReads;
    }
    const QList<QObject*> views = app.LiveViews();
    ASSERT_EQ(4, views.size());
    EXPECT_EQ(app.Module("GXM::QRealMonitorCtrl"), views[0]) << "the first stays the class's module";
    for (int i = 0; i < views.size(); ++i) {
        auto* pLive = qobject_cast<QLiveViewModule*>(views[i]);
        ASSERT_NE(nullptr, pLive);
        EXPECT_EQ(0, views.indexOf(views[i]) - i) << "each once";
        const int nTab = pBar->IndexOfModule(pLive);
        ASSERT_GE(nTab, 1);
        EXPECT_TRUE(pBar->Button(nTab)->FullText().endsWith(QString("(%1)").arg(i + 1)))
            << pBar->Button(nTab)->FullText().toStdString();
        ASSERT_NE(nullptr, pLive->Page());
        EXPECT_TRUE(pLive->Page()->GetTaskListener()->HelperFlag()) << "tours prefer an open live view";
        EXPECT_EQ(0, app.SetAlarmSendSource(pLive));
    }
    EXPECT_EQ(views[3], pBar->CurrentModule());
    EXPECT_EQ(5, pBar->Count());

    // A fifth: the leftmost live view's tab comes to the front, nothing is made.
    QWidget* pLeftmost = nullptr;
    for (QObject* pView : views) {
        auto* pLive = qobject_cast<QWidget*>(pView);
        if (!pLeftmost || pBar->IndexOfModule(pLive) < pBar->IndexOfModule(pLeftmost))
            pLeftmost = pLive;
    }
    ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0));
    EXPECT_EQ(5, pBar->Count());
    EXPECT_EQ(4, app.LiveViews().size());
    EXPECT_EQ(pLeftmost, pBar->CurrentModule());

    // The second's tab closed, the tile brings that live view back as number 2.
    auto* pSecond = qobject_cast<QWidget*>(views[1]);
    QWidget* pClose = HoverClose(pBar, pBar->IndexOfModule(pSecond));
    ASSERT_NE(nullptr, pClose);
    QMetaObject::invokeMethod(pClose, "click");
    ASSERT_TRUE(apptest::WaitFor([&] { return pBar->Count() == 4; }));
    EXPECT_FALSE(qobject_cast<QLiveViewModule*>(pSecond)->Page()->GetTaskListener()->HelperFlag());
    ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0));
    EXPECT_EQ(views, app.LiveViews());
    EXPECT_EQ(pSecond, pBar->CurrentModule());
    EXPECT_TRUE(pBar->Button(pBar->IndexOfModule(pSecond))->FullText().endsWith("(2)"));
    EXPECT_TRUE(qobject_cast<QLiveViewModule*>(pSecond)->Page()->GetTaskListener()->HelperFlag());
    app.ExitInstance();
}

// Closing a live view's tab or an intelligent page's tab stops what plays in it: the platform
// hears the streams stop, the cells are empty, and the tour manager no longer prefers the
// closed live view.
TEST_F(LiveViewShell, ClosingALiveViewTabStopsItsStreams)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    QKVAToolBar* pBar = MainBar(app);
    ASSERT_NE(nullptr, pBar);
    QWidget* pLive = app.Module("GXM::QRealMonitorCtrl");
    ASSERT_EQ(0, app.HomePage()->Extended()->ClickTile(5)) << "the IVSF tile opens its page";
    QWidget* pIvsf = app.Module("GXM::QRealMonitorIVSF");
    ASSERT_NE(nullptr, pIvsf);
    QRealMonitorCtrl* pIvsfPage = dynamic_cast<QLiveViewModule*>(pIvsf)->Page();
    ASSERT_NE(nullptr, pIvsfPage);
    // As the live view's tile marks it.
    ASSERT_NE(nullptr, pPage->GetTaskListener());
    pPage->GetTaskListener()->SetHelperFlag(true);

    for (QRealMonitorCtrl* pOne : {pIvsfPage, pPage}) {
        QRealMonitorWnd* pGrid = pOne->PlayerWnd();
        ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
        ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";
    }
    const int nStops = m_sim.CountOf(CFLCUStopVideoRequest::kOperation);
    int nExpected = nStops;
    for (QWidget* pModule : {pIvsf, pLive}) {
        QRealMonitorCtrl* pOne = dynamic_cast<QLiveViewModule*>(pModule)->Page();
        QWidget* pClose = HoverClose(pBar, pBar->IndexOfModule(pModule));
        ASSERT_NE(nullptr, pClose);
        const int nTabs = pBar->Count();
        QMetaObject::invokeMethod(pClose, "click");
        ASSERT_TRUE(apptest::WaitFor([&] { return pBar->Count() == nTabs - 1; }));
        ++nExpected;
        EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopVideoRequest::kOperation, nExpected, 60000))
            << "waited for the stream's stop of " << pModule->property("moduleClass").toString().toStdString()
            << "; stops seen " << m_sim.CountOf(CFLCUStopVideoRequest::kOperation) - nStops;
        EXPECT_FALSE(Playing(pOne->PlayerWnd(), 0)) << "the cell plays no more";
    }
    EXPECT_FALSE(pPage->GetTaskListener()->HelperFlag()) << "tours start in another live view first";
    app.ExitInstance();
}

// The tour the live view ran last is kept in the settings file when the program ends, so the
// start-up preview finds it at the next start.
TEST_F(LiveViewShell, TheLastTourIsKeptInTheSettingsAtExit)
{
    {
        QKVAClientApp app;
        QRealMonitorCtrl* pPage = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
        ASSERT_NE(nullptr, app.Module("GXM::QLocalConfigCtrl"));
        // Before a tour no id is kept; ids of 0 and below are never kept.
        app.OnSaveLastTaskId(0);
        app.OnSaveLastTaskId(-1);
        ASSERT_EQ(0, pPage->StartTaskById(7));
        app.ExitInstance();
    }
    CConfigParser store;
    ASSERT_EQ(0, store.ReadConfig(m_dir.ConfigFile("Config.xml")));
    EXPECT_EQ(7, store.GetIntConfigInfo(49));
}

// "codec,width,height" of a picture file or a stream, as ffprobe reads it.
std::string Probe(const std::string& strInput)
{
    std::string out;
    if (kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height", "-of", "csv=p=0", strInput},
                             &out) != 0)
        return "ffprobe failed on " + strInput;
    // A stream may list its video more than once; the first line holds.
    return out.substr(0, out.find_first_of("\r\n"));
}

QStringList Pictures(const QString& strFolder)
{
    return QDir(strFolder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
}

// A snapshot from the cell menu and one from the cell's camera button each write a JPEG of the
// stream's size into the picture folder of the settings, and the page's notice says where; a
// folder that cannot be written is said as such and no file appears.
TEST_F(LiveViewShell, SnapshotsFromTheMenuAndTheCameraButtonSayWhereThePictureWent)
{
    const QString strPictures = m_dir.File("My Pictures");
    QModuleCreators::Instance().Register("GXM::QLocalConfigCtrl", [&](QKVAClientApp*, QWidget* pParent) {
        auto* pConfig = new apptest::FakeLocalConfig(pParent);
        // Every switch off, four cells, the main stream.
        for (int n = 1; n <= 49; ++n)
            pConfig->m_ints[n] = 0;
        pConfig->m_ints[1] = 4;
        pConfig->m_ints[3] = 1;
        // Saved without the capture dialog, as JPEG.
        pConfig->m_ints[25] = 1;
        pConfig->m_ints[29] = 1;
        pConfig->m_texts = {{28, strPictures}};
        m_pConfig = pConfig;
        return pConfig;
    });
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    ASSERT_NE(nullptr, m_pConfig);
    auto* pModule = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
    EXPECT_EQ(strPictures, pModule->Snapshot()->UploadPath()) << "the picture folder setting";
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(
        apptest::WaitFor([&] { return Playing(pGrid, 0) && pGrid->CellSurface(0)->HasFrame(); }, 60000));
    const std::string strStream = Probe("rtsp://127.0.0.1:" + std::to_string(m_nBarsPort) + "/live");
    ASSERT_EQ("h264,", strStream.substr(0, 5)) << strStream;
    const std::string strSize = strStream.substr(5);

    QSignalSpy notices(pPage, &QRealMonitorCtrl::sgnNotice);
    auto* pAction = pGrid->findChild<QRMRClickAction*>();
    ASSERT_NE(nullptr, pAction);
    auto fromMenu = [&] {
        pGrid->SelectWnd(0);
        pAction->Menu()->BuildMenu(pAction->CollectState(0));
        QAction* pEntry = pAction->Menu()->Entry(4);
        ASSERT_NE(nullptr, pEntry);
        ASSERT_TRUE(pEntry->isEnabled());
        pAction->ExecCommand(pEntry, 0, 0);
    };
    ASSERT_NO_FATAL_FAILURE(fromMenu());
    ASSERT_TRUE(apptest::WaitFor([&] { return Pictures(strPictures).size() == 1; }, 30000))
        << "the menu's picture";
    const QString strFirst = strPictures + "/" + Pictures(strPictures).at(0);
    EXPECT_TRUE(QFileInfo(strFirst).fileName().startsWith("dev1_cam0_")) << strFirst.toStdString();
    EXPECT_EQ("mjpeg," + strSize, Probe(strFirst.toStdString()));

    // The camera button of the strip over the cell under the mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(pGrid->SmartWnd()->Cell(0), &enter);
    auto* pStrip = qobject_cast<QRealMonitorWndBtnMgr*>(pGrid->BtnMgr());
    ASSERT_NE(nullptr, pStrip);
    auto* pCamera = qobject_cast<QAbstractButton*>(pStrip->Btn(1));
    ASSERT_NE(nullptr, pCamera);
    ASSERT_EQ("BTN_PIC", pCamera->objectName());
    ASSERT_TRUE(apptest::WaitFor([&] {
        pGrid->OnShowTimerOut();
        return pCamera->isVisible() && pCamera->isEnabled();
    }));
    QTest::mouseClick(pCamera, Qt::LeftButton);
    ASSERT_TRUE(apptest::WaitFor([&] { return Pictures(strPictures).size() == 2; }))
        << "the button's picture";
    QString strSecond;
    for (const QString& strName : Pictures(strPictures))
        if (strPictures + "/" + strName != strFirst)
            strSecond = strPictures + "/" + strName;
    EXPECT_EQ("mjpeg," + strSize, Probe(strSecond.toStdString()));

    // Both said where they went, in the toast the page shows.
    ASSERT_TRUE(apptest::WaitFor([&] { return notices.size() == 2; }, 30000));
    EXPECT_EQ(QSnapPic::SavedText(strFirst), notices.at(0).at(0).toString());
    EXPECT_EQ(QSnapPic::SavedText(strSecond), notices.at(1).at(0).toString());
    EXPECT_TRUE(notices.at(0).at(0).toString().contains(strFirst));
    QNotifyDlg* pToast = app.PageServices().NoticeWindow();
    ASSERT_NE(nullptr, pToast);
    // The toast up in full with the text, on the screen beside the cell.
    auto shows = [&](const QString& strText, const char* pszShot) {
        ASSERT_TRUE(apptest::WaitFor(
            [&] {
                return pToast->isVisible() && pToast->RaisedHeight() == pToast->height() &&
                       pToast->TextBox()->toPlainText() == strText;
            },
            60000))
            << strText.toStdString();
        const QImage shot = apptest::GrabScreen(pszShot);
        const QRect toast = pToast->frameGeometry();
        ASSERT_TRUE(shot.rect().contains(toast.center()));
        EXPECT_FALSE(apptest::Near(shot.pixelColor(toast.center()), Qt::black, 8)) << "the toast is drawn";
        const QRect cell(pGrid->GetWndHwnd(0)->mapToGlobal(QPoint(0, 0)), pGrid->GetWndHwnd(0)->size());
        EXPECT_TRUE(apptest::Near(shot.pixelColor(cell.x() + cell.width() / 14, cell.y() + cell.height() / 3),
                                  Qt::white, 60))
            << "the cell plays on: its white bar";
    };
    ASSERT_NO_FATAL_FAILURE(shows(QSnapPic::SavedText(strFirst), "snapshot-saved"));

    // A folder below a plain file cannot be made: nothing is written and the toast says why.
    QFile blocker(m_dir.File("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString strBad = m_dir.File("blocker/pictures");
    m_pConfig->Change(28, strBad);
    EXPECT_EQ(strBad, pModule->Snapshot()->UploadPath());
    notices.clear();
    ASSERT_NO_FATAL_FAILURE(fromMenu());
    ASSERT_TRUE(apptest::WaitFor([&] { return notices.size() == 1; }, 30000));
    const QString strFailure = notices.at(0).at(0).toString();
    EXPECT_TRUE(strFailure.contains("cannot be written") && strFailure.contains(strBad))
        << strFailure.toStdString();
    EXPECT_EQ(2, Pictures(strPictures).size());
    ASSERT_NO_FATAL_FAILURE(shows(strFailure, "snapshot-failed"));
    app.ExitInstance();
}

// The intelligent live views and the people-counting page take their snapshots as the live view does.
TEST_F(LiveViewShell, EveryIntelligentPageSavesItsSnapshotsAndSaysWhere)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pLive = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pLive));
    const QString strPictures = m_dir.File("Picture");
    for (const char* pszClass : {"GXM::QRealMonitorIVSF", "GXM::QRealMonitorIVSB", "GXM::QRealMonitorISD",
                                 "GXM::QRealMonitorIVSM", "GXM::QIvsPcCtrl"}) {
        SCOPED_TRACE(pszClass);
        QWidget host;
        std::unique_ptr<QWidget> pWidget(QModuleCreators::Instance().Create(pszClass, &app, &host));
        auto* pModule = dynamic_cast<QLiveViewModule*>(pWidget.get());
        ASSERT_NE(nullptr, pModule);
        pModule->Snapshot()->SetUploadPath(strPictures);
        ASSERT_EQ(0, pModule->SetSilentCapture(true));
        ASSERT_EQ(0, pModule->SetPictureFormat(1));
        QRealMonitorWnd* pGrid = pModule->Page()->PlayerWnd();
        ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
        ASSERT_TRUE(
            apptest::WaitFor([&] { return Playing(pGrid, 0) && pGrid->CellSurface(0)->HasFrame(); }, 60000));
        QSignalSpy notices(pModule->Page(), &QRealMonitorCtrl::sgnNotice);
        const int nBefore = Pictures(strPictures).size();
        ASSERT_EQ(0, pGrid->CapturePicture(0));
        ASSERT_TRUE(apptest::WaitFor([&] { return notices.size() == 1; }, 30000));
        EXPECT_EQ(nBefore + 1, Pictures(strPictures).size());
        const QString strFile = pModule->Snapshot()->LastFile();
        EXPECT_EQ("mjpeg,", Probe(strFile.toStdString()).substr(0, 6));
        EXPECT_EQ(QSnapPic::SavedText(strFile), notices.at(0).at(0).toString());
        pGrid->CloseAllVideo(0);
    }
    app.ExitInstance();
}

}  // namespace
