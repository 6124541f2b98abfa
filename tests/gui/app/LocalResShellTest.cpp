// The local settings and local resources as the shell makes them, logged in
// to the simulator whose cameras are GStreamer's colour bars: a pictures
// folder saved in the settings applies at once; a snapshot and
// a recording made in the live view show in the local resources, the picture
// previews, the recording plays in the local-file playback page, and delete
// and export work on them.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "MediaServers.h"
#include "TestPageServices.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QKVAClientAppComponents.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QLiveViewModule.h"
#include "gui/app/QModuleCreators.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/playwnd/QLocalPlayBackWnd.h"
#include "gui/common/query/QQueryLocalResCtrl.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRMRClickAction.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorMenu.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/localconfig/QLocalConfigCtrl.h"
#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QLocalResMgrCtrl.h"
#include "gui/modules/localres/QPicPreviewCtrl.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "gui/modules/localres/QResWnd.h"
#include "gui/modules/playback/QLocalPlayBackCtrl.h"
#include "platformsim/PlatformSim.h"
#include "support/KvaTestPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace GXM;

namespace {

class LocalResShell : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!g_bHaveX)
            GTEST_SKIP() << "no Xvfb";
        ASSERT_TRUE(m_bars.Start(0, false)) << "the test camera runs";
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "L1ve-pass");
        ASSERT_TRUE(m_sim.SetOrganisation(apptest::kTwoCameraSite));
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        RegisterBuiltInModules();
    }
    void TearDown() override
    {
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    // The shell's boxes drawn, answered OK and recorded in m_boxes.
    void AnswerBoxes(QKVAClientApp& app)
    {
        app.PageServices().SetAnswerer(guitest::AsOperator([this](QMessageBoxEx& box) {
            m_boxes << box.m_txtMsg->text();
            return GXM::Answer::Ok;
        }));
    }
    static void Shot(QWidget* pWidget, const QString& strName)
    {
        QDir().mkpath(kva_test_paths::ArtefactDir());
        pWidget->window()->grab().save(QString(kva_test_paths::ArtefactDir()) + "/" + strName + ".png");
    }

    apptest::ProgramDir m_dir;
    gui_test::BarsServer m_bars;
    platformsim::PlatformSim m_sim;
    QStringList m_boxes;
};

bool CellPlays(QRealMonitorWnd* pGrid, int n)
{
    Grid::WndInfo info;
    return pGrid->CopyCell(n, info) && info.nVideoState == Grid::OpenVideo_Result_Complete;
}

TEST_F(LocalResShell, ASnapshotAndARecordingOfTheLiveViewShowPreviewPlayAndGo)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "L1ve-pass"});
    ASSERT_TRUE(app.InitInstance());
    // The settings module is the real one, made at start: the live view takes its folders.
    auto* pConfig = qobject_cast<QLocalConfigCtrl*>(app.Module("GXM::QLocalConfigCtrl"));
    ASSERT_NE(nullptr, pConfig);
    // This client has no SMS modem: the shell closes its fields as it makes the module.
    EXPECT_FALSE(pConfig->IsSMSEnabled());
    EXPECT_TRUE(pConfig->findChild<QWidget*>("btnStrech")->isHidden());
    EXPECT_EQ(m_dir.User().PictureFolder() + "/", pConfig->GetStrConfigInfo(28));
    // A new pictures folder saved in the settings applies at once, without a restart.
    const QString strPictures = m_dir.User().Path("Pictures/cameras");
    const auto pServices = guitest::TestPageServices::Make();
    GXM::AttachPageServices(pConfig, pServices);
    pServices->ChoosePath(strPictures);
    pConfig->findChild<QPushButton*>("picPathBtn")->click();
    pConfig->OnSaveBtnClicked();
    ASSERT_EQ(strPictures + "/", pConfig->GetStrConfigInfo(28));
    ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0)) << "the RealPlay tile opens the live view";
    auto* pLive = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
    ASSERT_NE(nullptr, pLive);
    QRealMonitorWnd* pGrid = pLive->Page()->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(
        apptest::WaitFor([&] { return CellPlays(pGrid, 0) && pGrid->CellSurface(0)->HasFrame(); }, 60000));

    // A snapshot from the cell's menu, and a local recording of a few seconds.
    auto* pAction = pGrid->findChild<QRMRClickAction*>();
    ASSERT_NE(nullptr, pAction);
    pGrid->SelectWnd(0);
    pAction->Menu()->BuildMenu(pAction->CollectState(0));
    QAction* pSnap = pAction->Menu()->Entry(4);
    ASSERT_NE(nullptr, pSnap);
    pAction->ExecCommand(pSnap, 0, 0);
    // The settings as first written: the capture dialog asks first, and the format is BMP.
    ASSERT_TRUE(apptest::WaitFor(
        [&] { return pLive->Snapshot()->Dialog() != nullptr && pLive->Snapshot()->Dialog()->isVisible(); }));
    GXM::QSnapPicCtrl* pDialog = pLive->Snapshot()->Dialog();
    EXPECT_EQ(0, QDir(strPictures).entryList(QDir::Files).size()) << "nothing before Save";
    pDialog->m_comboReason->setCurrentIndex(2);
    QTest::mouseClick(pDialog->m_editCaptureRemark->viewport(), Qt::LeftButton);
    pDialog->m_editCaptureRemark->setPlainText("van at the gate");
    pDialog->m_btnSave->click();
    ASSERT_EQ(1, QDir(strPictures).entryList({"*.bmp"}, QDir::Files).size())
        << "the snapshot went to the new folder";
    // Its row in the server's local database keeps the reason and the remark.
    QProcess sqlite;
    sqlite.start("sqlite3", {m_dir.User().Path("data") + "/KVAClient/LocalRes/127.0.0.1.db",
                             "SELECT szCatchReason, szRemark, szChnlTitle FROM PicCapture"});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    EXPECT_EQ("others|van at the gate|cam0\n", sqlite.readAllStandardOutput().toStdString());
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    // A few seconds of pictures go into the recording.
    const int nDrawn = pGrid->CellSurface(0)->FrameCount();
    ASSERT_TRUE(apptest::WaitFor([&] { return pGrid->CellSurface(0)->FrameCount() > nDrawn + 100; }, 60000))
        << "waited for 100 pictures while recording; drawn " << pGrid->CellSurface(0)->FrameCount() - nDrawn;
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));

    // The local resources tile.
    QHomeTileRow* pRow = nullptr;
    int nTile = -1;
    ASSERT_TRUE(app.HomePage()->FindTile("GXM::QLocalResMgrCtrl", &pRow, &nTile));
    ASSERT_EQ(0, pRow->ClickTile(unsigned(nTile)));
    auto* pRes = qobject_cast<QLocalResMgrCtrl*>(app.Module("GXM::QLocalResMgrCtrl"));
    ASSERT_NE(nullptr, pRes);
    // Empty until a query for the camera's channel.
    EXPECT_TRUE(pRes->Items().isEmpty());
    const auto search = [pRes] {
        GXM::QDeviceTreeWnd* pTree = pRes->Query()->Tree();
        if (!apptest::WaitFor([pTree] { return pTree->FindItemById("DEV1$1$0$0") != nullptr; }) ||
            !pTree->SetItemCheckById("DEV1$1$0$0", true))
            return false;
        QTest::mouseClick(pRes->Query()->SearchButton(), Qt::LeftButton);
        return true;
    };
    ASSERT_TRUE(search());
    ASSERT_EQ(2, pRes->Items().size()) << "the picture and the recording";
    EXPECT_EQ(QLocalResItem::Picture, pRes->Items()[0].kind) << "pictures first";
    QResBaseViewWidget* pPicture = nullptr;
    QResBaseViewWidget* pRecording = nullptr;
    for (QResBaseViewWidget* pCell : pRes->Cells())
        if (pCell->isVisible())
            (pCell->Item().kind == QLocalResItem::Picture ? pPicture : pRecording) = pCell;
    ASSERT_NE(nullptr, pPicture);
    ASSERT_NE(nullptr, pRecording);
    EXPECT_FALSE(pRecording->Item().bMissing);
    ASSERT_TRUE(apptest::WaitFor([&] { return pPicture->HasThumb(); }));
    Shot(pRes, "shell-local-resources");
    // The colour bars' middle bar is green: the thumbnail shows the camera's picture.
    const QImage cell = pPicture->PictureArea()->grab().toImage();
    const QRgb centre = cell.pixel(cell.width() / 2, cell.height() / 2);
    EXPECT_GT(qGreen(centre), 150);
    EXPECT_LT(qRed(centre), 100);

    QTest::mouseDClick(pPicture->PictureArea(), Qt::LeftButton);
    ASSERT_NE(nullptr, pRes->Preview());
    ASSERT_TRUE(apptest::WaitFor([&] { return pRes->Preview()->isVisible(); }));
    EXPECT_TRUE(pRes->Preview()->PictureCell()->HasThumb());
    Shot(pRes->Preview(), "shell-local-resources-preview");
    pRes->Preview()->close();

    // The recording plays in the local-file playback page.
    QTest::mouseDClick(pRecording->PictureArea(), Qt::LeftButton);
    QLocalPlayBackCtrl* pPlayer = nullptr;
    ASSERT_TRUE(apptest::WaitFor(
        [&] {
            pPlayer = pRes->findChild<QLocalPlayBackCtrl*>();
            return pPlayer && pPlayer->isVisible() && pPlayer->Window()->Surface()->FrameCount() > 5;
        },
        30000))
        << "the recording's pictures are drawn";
    EXPECT_EQ(app.Components()->Render(), pPlayer->RenderComponent())
        << "it plays through the shell's render";
    Shot(pPlayer, "shell-local-resources-playback");
    pPlayer->close();

    // Export keeps the file, delete takes it and its row.
    QTemporaryDir target;
    pRes->SetFolderPicker([&](QWidget*, const QString&) { return target.path(); });
    QTest::mouseClick(pRecording->PictureArea(), Qt::LeftButton);
    // The files are written off the GUI thread; the page hears when they are done.
    const auto idle = [pRes] { return apptest::WaitFor([pRes] { return !pRes->FileOperator()->IsBusy(); }); };
    pRes->ExportSelected(false);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(QFileInfo::exists(target.filePath(pRecording->Item().strName)));
    // A move takes the recording and its row along; its cell shows it from there at once.
    QTemporaryDir moved;
    pRes->SetFolderPicker([&](QWidget*, const QString&) { return moved.path(); });
    const QString strRecordingName = pRecording->Item().strName;
    pRes->ExportSelected(true);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(QFileInfo::exists(moved.filePath(strRecordingName)));
    EXPECT_EQ(QDir(moved.path()).absolutePath(), QDir(pRecording->Item().strFolder).absolutePath());
    EXPECT_FALSE(pRecording->Item().bMissing);
    Shot(pRes, "shell-local-resources-moved");
    const QString strPicture = pPicture->Item().Path();
    QTest::mouseClick(pPicture->PictureArea(), Qt::LeftButton);
    m_boxes.clear();
    pRes->DeleteSelected();
    ASSERT_TRUE(idle());
    EXPECT_EQ(1, m_boxes.size()) << m_boxes.join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(strPicture));
    EXPECT_EQ(1, pRes->Items().size());
    ASSERT_TRUE(search());
    EXPECT_EQ(1, pRes->Items().size()) << "the picture's row went with it";

    // The recording's file taken away behind the program's back: it does not open and says so; at the
    // next query its row leaves the database and the page, without a word.
    const QString strRecording = pRes->Items()[0].Path();
    ASSERT_TRUE(QFile::remove(strRecording));
    ASSERT_EQ(1, pRes->Cells().size());
    QResBaseViewWidget* pGone = pRes->Cells()[0];
    m_boxes.clear();
    QTest::mouseDClick(pGone->PictureArea(), Qt::LeftButton);
    EXPECT_EQ(QStringList{"the file is not existed!"}, m_boxes);
    m_boxes.clear();
    ASSERT_TRUE(search());
    EXPECT_TRUE(pRes->Items().isEmpty());
    EXPECT_TRUE(pRes->Cells().isEmpty());
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join(" | ").toStdString();
    Shot(pRes, "shell-local-resources-gone");
    app.ExitInstance();
}

// A recording of the live view goes on while the local resources open over its
// database: its file keeps its name and grows, and its row stays pending until
// the recording stops.
TEST_F(LocalResShell, ARecordingGoesOnWhileTheLocalResourcesOpen)
{
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "L1ve-pass"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0)) << "the RealPlay tile opens the live view";
    auto* pLive = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
    ASSERT_NE(nullptr, pLive);
    QRealMonitorWnd* pGrid = pLive->Page()->PlayerWnd();
    ASSERT_EQ(0, pGrid->OpenVideo("DEV1$1$0$0", 1, 1, 0, true));
    ASSERT_TRUE(
        apptest::WaitFor([&] { return CellPlays(pGrid, 0) && pGrid->CellSurface(0)->HasFrame(); }, 60000));
    const QString strDb = m_dir.User().Path("data") + "/KVAClient/LocalRes/127.0.0.1.db";
    const auto rows = [&strDb] {
        QProcess sqlite;
        sqlite.start("sqlite3", {strDb, "SELECT szFilePath || szFileName, nLenth FROM LocalRec"});
        return sqlite.waitForFinished(30000) ? QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed()
                                             : QString();
    };
    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    ASSERT_TRUE(apptest::WaitFor([&] { return rows().endsWith("|-1"); })) << rows().toStdString();
    const QString strFile = rows().section('|', 0, 0);
    ASSERT_TRUE(apptest::WaitFor([&] { return QFileInfo(strFile).size() > 0; }, 60000))
        << strFile.toStdString();

    QHomeTileRow* pRow = nullptr;
    int nTile = -1;
    ASSERT_TRUE(app.HomePage()->FindTile("GXM::QLocalResMgrCtrl", &pRow, &nTile));
    ASSERT_EQ(0, pRow->ClickTile(unsigned(nTile)));
    ASSERT_NE(nullptr, qobject_cast<QLocalResMgrCtrl*>(app.Module("GXM::QLocalResMgrCtrl")));
    EXPECT_EQ((strFile + "|-1").toStdString(), rows().toStdString()) << "still pending under its name";
    const qint64 nBefore = QFileInfo(strFile).size();
    EXPECT_GT(nBefore, 0);
    EXPECT_TRUE(apptest::WaitFor([&] { return QFileInfo(strFile).size() > nBefore; }, 60000))
        << "and growing";

    ASSERT_EQ(0, pGrid->SwitchLocalRecord(0));
    ASSERT_TRUE(apptest::WaitFor([&] { return !rows().endsWith("|-1"); })) << rows().toStdString();
    const QString strDone = rows();
    EXPECT_TRUE(QFileInfo::exists(strDone.section('|', 0, 0))) << strDone.toStdString();
    EXPECT_GT(strDone.section('|', 1, 1).toLongLong(), nBefore) << "completed by the recorder";
    app.ExitInstance();
}

// The settings opened from their home tile, changed and saved as an operator
// would: the open live view takes them at once, and they are there after a restart.
TEST_F(LocalResShell, SettingsSavedFromTheirTileApplyAtOnceAndStayAfterARestart)
{
    const QStringList arguments{"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()),
                                "-u", "admin",     "-w", "L1ve-pass"};
    {
        QKVAClientApp app;
        AnswerBoxes(app);
        app.SetArguments(arguments);
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0)) << "the RealPlay tile opens the live view";
        auto* pLive = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
        ASSERT_NE(nullptr, pLive);
        QRealMonitorWnd* pGrid = pLive->Page()->PlayerWnd();
        ASSERT_NE(45, pGrid->PlaybackTime());
        ASSERT_FALSE(pGrid->InstantPlaybackEnabled());
        ASSERT_FALSE(pLive->Page()->DblClickMainStream());

        QHomeTileRow* pRow = nullptr;
        int nTile = -1;
        ASSERT_TRUE(app.HomePage()->FindTile("GXM::QLocalConfigCtrl", &pRow, &nTile));
        ASSERT_EQ(0, pRow->ClickTile(unsigned(nTile)));
        auto* pConfig = qobject_cast<QLocalConfigCtrl*>(app.Module("GXM::QLocalConfigCtrl"));
        ASSERT_NE(nullptr, pConfig);
        ASSERT_TRUE(apptest::WaitFor([&] { return pConfig->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pConfig->window()));
        QApplication::processEvents();
        QTest::mouseClick(pConfig->findChild<QAbstractButton*>("btnSetVideo"), Qt::LeftButton);
        auto* pDouble = pConfig->findChild<QCheckBox*>("chkboxDblk2ChangeStream");
        ASSERT_NE(nullptr, pDouble);
        ASSERT_TRUE(pDouble->isVisible()) << "a click in the middle of the page button shows its page";
        QTest::mouseClick(pDouble, Qt::LeftButton, Qt::NoModifier, QPoint(8, pDouble->height() / 2));
        ASSERT_TRUE(pDouble->isChecked());
        QTest::mouseClick(pConfig->findChild<QAbstractButton*>("btnSetPlayback"), Qt::LeftButton);
        auto* pSpan = pConfig->findChild<QLineEdit*>("playbackTimeEdit");
        ASSERT_NE(nullptr, pSpan);
        ASSERT_TRUE(pSpan->isVisible());
        // The span is there to change once instant playback is on.
        EXPECT_FALSE(pSpan->isEnabled());
        auto* pInstant = pConfig->findChild<QCheckBox*>("playbackChkBox");
        ASSERT_NE(nullptr, pInstant);
        QTest::mouseClick(pInstant, Qt::LeftButton, Qt::NoModifier, QPoint(8, pInstant->height() / 2));
        ASSERT_TRUE(pSpan->isEnabled());
        pSpan->selectAll();
        QTest::keyClicks(pSpan, "45");
        Shot(pConfig, "shell-local-settings-playback");

        // The split count: a press at the slider's right end picks 36 windows, and the
        // mouse over it shows the layout's picture from the program's skins.
        QTest::mouseClick(pConfig->findChild<QAbstractButton*>("btnSetBasic"), Qt::LeftButton);
        auto* pSplit = pConfig->findChild<QSlider*>("splitSlider");
        ASSERT_NE(nullptr, pSplit);
        ASSERT_TRUE(pSplit->isVisible());
        const QPoint end(pSplit->width() - 2, pSplit->height() / 2);
        QTest::mousePress(pSplit, Qt::LeftButton, Qt::NoModifier, end);
        QTest::mouseRelease(pSplit, Qt::LeftButton, Qt::NoModifier, end);
        EXPECT_EQ(9, pSplit->value());
        QHoverEvent hover(QEvent::HoverMove, end, end);
        QApplication::sendEvent(pSplit, &hover);
        QLabel* pTip = nullptr;
        for (QWidget* pTop : QApplication::topLevelWidgets())
            if (pTop->objectName() == "lblSplitTip" && pTop->isVisible())
                pTip = qobject_cast<QLabel*>(pTop);
        ASSERT_NE(nullptr, pTip) << "the layout's picture under the mouse";
        const QImage tip = pTip->pixmap(Qt::ReturnByValue).toImage();
        ASSERT_FALSE(tip.isNull());
        EXPECT_EQ(QImage(QString(KVA_CLIENT_DIR) + "/skin/theme/public/tip_36.png")
                      .convertToFormat(QImage::Format_RGB32),
                  tip.convertToFormat(QImage::Format_RGB32));
        {
            // The tip is a window of its own: drawn into the shot where it stands.
            QImage shot = pConfig->window()->grab().toImage();
            QPainter painter(&shot);
            painter.drawImage(pConfig->window()->mapFromGlobal(pTip->pos()), tip);
            painter.end();
            QDir().mkpath(kva_test_paths::ArtefactDir());
            shot.save(QString(kva_test_paths::ArtefactDir()) + "/shell-local-settings-split-tip.png");
        }
        QHoverEvent leave(QEvent::HoverLeave, end, end);
        QApplication::sendEvent(pSplit, &leave);
        EXPECT_FALSE(pTip->isVisible());
        m_boxes.clear();
        QTest::mouseClick(pConfig->findChild<QPushButton*>("saveBtn"), Qt::LeftButton);
        EXPECT_EQ(QStringList{"Are you sure to save!"}, m_boxes);
        // The live view, open all the while, has them now.
        EXPECT_EQ(45, pGrid->PlaybackTime());
        EXPECT_TRUE(pGrid->InstantPlaybackEnabled());
        EXPECT_TRUE(pLive->Page()->DblClickMainStream());
        EXPECT_EQ(4, pGrid->GetSplitType()) << "a new split count waits for the next start";
        EXPECT_EQ(4, pConfig->GetIntConfigInfo(1));
        app.ExitInstance();
    }
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(arguments);
    ASSERT_TRUE(app.InitInstance());
    auto* pConfig = qobject_cast<QLocalConfigCtrl*>(app.Module("GXM::QLocalConfigCtrl"));
    ASSERT_NE(nullptr, pConfig);
    EXPECT_EQ(45, pConfig->GetIntConfigInfo(9));
    EXPECT_EQ("45", pConfig->findChild<QLineEdit*>("playbackTimeEdit")->text().toStdString());
    ASSERT_EQ(0, app.HomePage()->Basic()->ClickTile(0));
    auto* pLive = dynamic_cast<QLiveViewModule*>(app.Module("GXM::QRealMonitorCtrl"));
    ASSERT_NE(nullptr, pLive);
    EXPECT_EQ(45, pLive->Page()->PlayerWnd()->PlaybackTime());
    EXPECT_TRUE(pLive->Page()->PlayerWnd()->InstantPlaybackEnabled());
    EXPECT_TRUE(pLive->Page()->DblClickMainStream());
    EXPECT_EQ(36, pConfig->GetIntConfigInfo(1));
    EXPECT_EQ(36, pLive->Page()->PlayerWnd()->GetSplitType())
        << "the live view starts with the saved split count";
    app.ExitInstance();
}

}  // namespace
