// The live view as the shell makes it: logged in to the simulator, whose
// cameras are GStreamer's colour bars, the page has the shell's shared
// components, so a cell's sound, local recording and tours work.
#include <QDirIterator>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "ConfigChangeTest.h"
#include "MediaServers.h"
#include "cfl/client/CFLCUSaveData.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ITaskComponent.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/smartwnd/QCustomSplitDlg.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QChannelListWnd.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/liveview/QAlarmSendCtrl.h"
#include "gui/modules/liveview/QRealMonitorBar.h"
#include "gui/modules/liveview/QUserNotifyDlg.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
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
        QMessageBoxEx::SetAnswerer([this](QMessageBoxEx&) {
            ++m_nBoxes;
            return int(QDialog::Accepted);
        });
        RegisterBuiltInModules();
    }
    void TearDown() override
    {
        QMessageBoxEx::SetAnswerer(nullptr);
        for (const char* pszClass :
             {"GXM::QLocalConfigCtrl", "GXM::QRealMonitorCtrl", "GXM::QRealMonitorIVSF", "GXM::QRealMonitorIVSB",
              "GXM::QRealMonitorISD", "GXM::QRealMonitorIVSM", "GXM::QIvsPcCtrl"})
            QModuleCreators::Instance().Unregister(pszClass);
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // Logs the shell in to the simulator and opens the live view from its RealPlay tile.
    void OpenLiveView(QKVAClientApp& app, QRealMonitorCtrl*& pPage)
    {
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
};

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
    EXPECT_TRUE(pPage->HistoryPath().endsWith("127.0.0.1-admin--History.record")) << pPage->HistoryPath().toStdString();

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
    ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";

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
    EXPECT_TRUE(snap.LastFile().startsWith(user.PictureFolder() + "/")) << snap.LastFile().toStdString();
    const QImage picture(snap.LastFile());
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(qGray(picture.pixel(picture.width() / 16, picture.height() / 3)), 100) << "the colour bars";
    apptest::GrabScreen("user-folders-live-view");

    // Leaving the live view keeps it as the last view.
    pPage->StopTaskOrCloseVideo();
    app.ExitInstance();

    EXPECT_EQ(apptest::FilesUnder(m_dir.Path()), shipped) << "nothing new in the program folder";
    const QStringList written = apptest::FilesUnder(user.Root());
    for (const char* pszFile : {"config/KVAClient/loginconfig.ini", "data/KVAClient/WndSplit.xml",
                                "data/KVAClient/RealMonitorInfo.xml", "data/KVAClient/LocalRes/127.0.0.1.db"})
        EXPECT_TRUE(written.contains(pszFile)) << pszFile << " in " << written.join(", ").toStdString();
    EXPECT_EQ(1, written.filter(QRegularExpression("^Videos/KVAClient/.+")).size())
        << written.join(", ").toStdString();
    EXPECT_EQ(1,
              written.filter(QRegularExpression("^Pictures/KVAClient/DEV1\\$1\\$0\\$0_[0-9]+\\.jpg$")).size())
        << written.join(", ").toStdString();
}

// The shell's sharing service takes the bar's share of the playing cell to the central server.
TEST_F(LiveViewShell, TheShareButtonsShareReachesTheCentralServer)
{
    QKVAClientApp app;
    QRealMonitorCtrl* pPage = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenLiveView(app, pPage));
    auto* pShare = app.findChild<QAlarmSendCtrl*>();
    ASSERT_NE(nullptr, pShare) << "the shell holds the sharing service";
    QRealMonitorWnd* pGrid = pPage->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(apptest::WaitFor([&] { return Playing(pGrid, 0); }, 60000)) << "the camera plays";

    pPage->Bar()->ShareVideoButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return pShare->Dialog() != nullptr; })) << "the share dialog opens";
    pShare->Dialog()->ReceiversEdit()->setText("12");
    pShare->Dialog()->ShareButton()->click();
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUShareVideoRequest::kOperation, 1));
    std::map<std::string, std::string> seen;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == CFLCUShareVideoRequest::kOperation)
            seen = r.fields;
    EXPECT_EQ(seen["videos"], "DEV1$1$0$0:3:1:0:0:0;");
    EXPECT_EQ(seen["users"], "12,");
    EXPECT_EQ(seen["Name"], "admin");
    app.ExitInstance();
}

// The live-view settings the shell hands on by name (instant playback and its seconds, the double
// click's main stream, the tours' last pictures) reach the page and its grid when they change.
TEST_F(LiveViewShell, SettingsHandedOnByNameReachThePage)
{
    apptest::FakeLocalConfig* pConfig = nullptr;
    QModuleCreators::Instance().Register("GXM::QLocalConfigCtrl", [&pConfig](QKVAClientApp*, QWidget* pParent) {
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
    ASSERT_EQ(QChannelListWnd::kFavAdded,
              pPage->FavouriteList()->AddFavourites("0", {{"DEV1$1$0$1", "cam1", 44, 0}}));
    ASSERT_TRUE(pPage->IsFavModified());
    const auto saved = [&] {
        for (const platformsim::Received& seen : m_sim.Requests())
            if (seen.operation == CFLCUSaveDataRequest::kOperation && seen.fields.at("filename") == "favorite.xml")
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
    EXPECT_TRUE(apptest::WaitFor(
        [&] { return pGrid->CopyCell(0, info) && info.byLocalRecord == 0; }, 60000))
        << "the recording stopped at its longest time";
    EXPECT_TRUE(Playing(pGrid, 0)) << "the cell plays on";
    const QStringList files = RecordFiles(m_dir.User().RecordFolder());
    ASSERT_EQ(1, files.size()) << files.join(", ").toStdString();
    EXPECT_GT(QFileInfo(files[0]).size(), 0);
    app.ExitInstance();
}

}  // namespace
