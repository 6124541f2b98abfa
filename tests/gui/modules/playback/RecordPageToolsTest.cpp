// The record playback page's download dialog, time bar and matrix channel
// picker, logged in to the platform simulator with GStreamer's RTSP server
// serving the recording: a download writes a file ffprobe reads, a click on
// the bar plays from there, the picker's filter hides what it should.
#include "RecordPageFixture.h"

#include "gui/common/IPageServices.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"

#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/snapshot/QSnapPicCtrl.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"
#include "gui/modules/playback/QLockDlg.h"
#include "gui/modules/playback/QRecFilterWnd.h"
#include "gui/modules/playback/QUDSChnlSelTreeWnd.h"
#include "gui/support/RecTypeRows.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

using rectype_test::ClickTypeRow;

using namespace playback_test;
using GXM::QDownloadByDlg;
using GXM::QDownloadByTimeWnd;
using GXM::QUDSChnlSelTreeWnd;

const std::vector<std::pair<uint32_t, uint32_t>> kTwoRecords = {{kRecordStart, kRecordStart + 15},
                                                                {kRecordStart + 15, kRecordStart + 30}};

class RecordPageTools : public RecordPage {
protected:
    std::string Organisation() const override { return kDownloadableOrganisation; }
    // Cell 0 plays the queried channel's records of a source (query box index 0 device, 1 centre).
    void PlayCell0(int nSourceIndex = 0)
    {
        const uint32_t nOperation = StreamOperation(nSourceIndex);
        const size_t nBefore = Asked(nOperation, "cameraid").size();
        m_sim.SetRecordQueryBody(RecordBody(nSourceIndex == 0 ? 2 : 3, kTwoRecords));
        ASSERT_NO_FATAL_FAILURE(Query(nSourceIndex));
        ASSERT_EQ(0, m_pPage->PlayRecords(0));
        ASSERT_TRUE(m_sim.WaitForCount(nOperation, nBefore + 1));
    }
    // Device records stream by time, the centre's by file.
    static uint32_t StreamOperation(int nSourceIndex)
    {
        return nSourceIndex == 0 ? CFLCUTimePlayRequest::kOperation : CFLCUStartPlayBackRequest::kOperation;
    }
    QDownloadByDlg* OpenDownloadOfCell0(const QString& strFolder)
    {
        m_pPage->SetRecordPath(strFolder);
        CellButton(0, QTimePlayBackWndBtnMgr::BtnDownload)->click();
        return m_pPage->DownloadDlg();
    }
    static uint32_t Seconds(const QDateTimeEdit* pEdit)
    {
        return QNoDstDateTime(pEdit->dateTime()).toTime_t();
    }
};

TEST_F(RecordPageTools, ADownloadOfACellsRecordWritesAFileFfprobeReads)
{
    const struct {
        const char* what;
        int nSourceIndex;
    } rows[] = {{"device records", 0}, {"centre records", 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(PlayCell0(row.nSourceIndex));
        const uint32_t nOperation = StreamOperation(row.nSourceIndex);
        const size_t nStreams = Asked(nOperation, "cameraid").size();
        QTemporaryDir folder;
        // An earlier download of the same range is left alone.
        ASSERT_TRUE(QDir().mkpath(folder.path() + "/Record"));
        // Device, channel, range and the empty suffix field of a download by time.
        const QString strStamp =
            "dev1_yard_" + QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyyMMddhhmmss") + "_" +
            QNoDstDateTime::fromTime_t(kRecordStart + 30).toString("yyyyMMddhhmmss") + "_";
        QFile earlier(folder.path() + "/Record/" + strStamp + ".zav");
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("old");
        earlier.close();
        QDownloadByDlg* pDlg = OpenDownloadOfCell0(folder.path() + "/Record");
        ASSERT_TRUE(pDlg->isVisible());
        // A new row covers the query's day; the operator sets the cell's range and ticks it.
        EXPECT_EQ(QTime(0, 0), pDlg->BeginEdit()->time());
        EXPECT_EQ(QTime(23, 59, 59), pDlg->EndEdit()->time());
        pDlg->BeginEdit()->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart).toQDateTime());
        pDlg->EndEdit()->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 30).toQDateTime());
        pDlg->TimePage()->SetRowTicked(0, true);

        QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
        pDlg->StartButton()->click();
        ASSERT_TRUE(pDlg->IsDownloading()) << pDlg->StatusText().toStdString();
        EXPECT_TRUE(pDlg->StopButton()->isEnabled());
        ASSERT_TRUE(m_sim.WaitForCount(nOperation, nStreams + 1)) << "the download's own stream";
        if (row.nSourceIndex == 0) {
            EXPECT_EQ(std::to_string(kRecordStart), Asked(nOperation, "begintime").back());
            EXPECT_EQ(std::to_string(kRecordStart + 30), Asked(nOperation, "endtime").back());
        } else {
            EXPECT_EQ("rec0.dav", Asked(nOperation, "filename").back()) << "the query's first file";
        }

        ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 1; }, 120000))
            << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
        EXPECT_EQ(0, finished[0][0].toInt()) << pDlg->StatusText().toStdString();
        const QString strFile = finished[0][1].toString();
        EXPECT_EQ((folder.path() + "/Record/" + strStamp + "(1).zav").toStdString(), strFile.toStdString());
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(QByteArray("old"), earlier.readAll());
        earlier.close();
        EXPECT_TRUE(QFile::exists(strFile));
        EXPECT_FALSE(QFile::exists(strFile + ".part"));
        EXPECT_TRUE(pDlg->StatusText().startsWith("Download finished")) << pDlg->StatusText().toStdString();
        EXPECT_EQ(100, pDlg->Progress()->value());
        EXPECT_NE(std::string::npos, m_server.Log().find("Speed=full")) << m_server.Log();
        std::string out;
        ASSERT_EQ(0, kva_test::RunProgram(
                         {"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,width,height", "-of", "csv=p=0", strFile.toStdString()},
                         &out))
            << strFile.toStdString();
        EXPECT_EQ("h264,320,240", out.substr(0, out.find_last_not_of("\r\n") + 1)) << strFile.toStdString();
        // The whole range came: 30 s at 25 frames a second.
        ASSERT_EQ(0, kva_test::RunProgram(
                         {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                          "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", strFile.toStdString()},
                         &out));
        EXPECT_LE(28 * 25, std::stoi(out)) << out;
        EXPECT_TRUE(pDlg->StartButton()->isEnabled()) << "ready for another";
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(pDlg->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-download-" +
                                      QString::number(row.nSourceIndex) + ".png"));
        pDlg->hide();
    }
}

// A snapshot of a playing cell asks for its reason first, as the live view does, and is listed in
// the local database with it.
TEST_F(RecordPageTools, ASnapshotOfACellIsShownForItsReasonAndSavedWithItsRow)
{
    QTemporaryDir data;
    qputenv("KVA_DATA_DIR", QFile::encodeName(data.path() + "/"));
    // The shell's snapshot service lists its pictures in the server's database.
    m_parts.snap.SetRender(&m_parts.render, "snaps");
    qunsetenv("KVA_DATA_DIR");
    m_pPage->SetPicturePath(data.path() + "/Picture");
    ASSERT_EQ(0, m_pPage->SetSilentCapture(false));
    ASSERT_NO_FATAL_FAILURE(PlayCell0(0));
    ASSERT_TRUE(live_test::WaitFor([&] { return Grid()->CellSurface(0)->FrameCount() > 0; }, 60000));
    CellButton(0, QTimePlayBackWndBtnMgr::BtnPic)->click();
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            return m_pPage->Snapshot()->Dialog() != nullptr && m_pPage->Snapshot()->Dialog()->isVisible();
        },
        30000))
        << "the capture dialog";
    GXM::QSnapPicCtrl* pDialog = m_pPage->Snapshot()->Dialog();
    EXPECT_TRUE(QDir(data.path() + "/Picture").entryList(QDir::Files).isEmpty()) << "nothing before Save";
    pDialog->m_comboReason->setCurrentIndex(1);
    pDialog->m_btnSave->click();
    const QStringList files = QDir(data.path() + "/Picture").entryList(QDir::Files);
    ASSERT_EQ(1, files.size());
    EXPECT_TRUE(files.first().startsWith("dev1_yard_")) << files.first().toStdString();
    QProcess sqlite;
    sqlite.start("sqlite3",
                 {data.path() + "/LocalRes/snaps.db", "SELECT szCatchReason, szFileName FROM PicCapture"});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    EXPECT_EQ("ararm|" + files.first().toStdString() + "\n", sqlite.readAllStandardOutput().toStdString());
}

TEST_F(RecordPageTools, AStoppedDownloadLeavesNoFileAndBadRequestsSayWhy)
{
    // An empty cell has nothing to download: told in the program's notice window, on screen.
    auto program = std::make_shared<GXM::QProgramPageServices>();
    GXM::AttachPageServices(m_pPage.get(), program);
    m_pPage->OpenDownload(2);
    GXM::AttachPageServices(m_pPage.get(), nullptr);
    EXPECT_EQ(QString("Please select a channel first!"), m_pPage->LastNotice());
    GXM::QNotifyDlg* pNotice = program->NoticeWindow();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_TRUE(pNotice->isVisible()) << "the notice is shown, not only queued";
    EXPECT_EQ(QString("Please select a channel first!"), pNotice->CurrentText());
    EXPECT_FALSE(m_pPage->DownloadDlg()->isVisible());
    m_pPage->OpenDownload(36);
    EXPECT_FALSE(m_pPage->DownloadDlg()->isVisible());

    ASSERT_NO_FATAL_FAILURE(PlayCell0());
    QTemporaryDir folder;
    QDownloadByDlg* pDlg = OpenDownloadOfCell0(folder.path());
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->TimePage()->SetRowTicked(0, true);

    QFile plain(folder.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Row {
        const char* what;
        QString strFolder;
        uint32_t nBegin;
        uint32_t nEnd;
        int nResult;
        const char* text;
    } rows[] = {
        {"end before begin", folder.path(), kRecordStart + 20, kRecordStart + 10, -1,
         "Time configure Wrong!"},
        {"a folder under a file", folder.path() + "/plain/sub", kRecordStart, kRecordStart + 10, -6,
         "The folder cannot be made"},
        {"no folder", QString(), kRecordStart, kRecordStart + 10, -6, "The folder cannot be made"},
    };
    for (const Row& row : rows) {
        pDlg->BeginEdit()->setDateTime(QNoDstDateTime::fromTime_t(row.nBegin).toQDateTime());
        pDlg->EndEdit()->setDateTime(QNoDstDateTime::fromTime_t(row.nEnd).toQDateTime());
        pDlg->FolderEdit()->setText(row.strFolder);
        EXPECT_EQ(row.nResult, pDlg->StartDownload()) << row.what;
        EXPECT_TRUE(pDlg->StatusText().startsWith(row.text))
            << row.what << ": " << pDlg->StatusText().toStdString();
        EXPECT_FALSE(pDlg->IsDownloading()) << row.what;
    }
    EXPECT_EQ(1u, Asked(CFLCUTimePlayRequest::kOperation, "begintime").size()) << "nothing was asked";

    // A channel the user may play but not download: the platform's refusal is told.
    pDlg->hide();
    ASSERT_EQ(0, pDlg->SetPlayCtrlInfo(1, "DEV1$1$0$1", "gate", 2, -1, kRecordStart, kRecordStart + 30));
    RWSdk::RecordQueryItem gate;
    gate.nBeginTime = int32_t(kRecordStart);
    gate.nEndTime = int32_t(kRecordStart + 30);
    gate.nValue2 = 300;
    pDlg->TimePage()->SetRecordFiles({gate});
    pDlg->FolderEdit()->setText(folder.path());
    pDlg->TimePage()->SetRowTicked(0, true);
    ASSERT_EQ(0, pDlg->StartDownload());
    // Told by the manager, and the range is new again once the component lets it go.
    ASSERT_TRUE(live_test::WaitFor([&] {
        GXM::QNotifyDlg* pNotice = m_pBoxes->Services().NoticeWindow();
        return pNotice != nullptr && pNotice->CurrentText().contains("No right to download");
    }));
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->TimePage()->RowDownloadId(0) < 0; }));
    EXPECT_EQ(QString("Download stopped"), pDlg->StatusText());
    EXPECT_EQ(QStringList{"plain"}, QDir(folder.path()).entryList(QDir::Files));
    ASSERT_EQ(0, pDlg->SetPlayCtrlInfo(0, kCamera, "yard", 2, -1, kRecordStart, kRecordStart + 30));
    pDlg->TimePage()->SetRecordFiles({gate});
    pDlg->TimePage()->SetRowTicked(0, true);

    // Stopped once data comes: no file, whole or partial, is left.
    pDlg->BeginEdit()->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart).toQDateTime());
    pDlg->EndEdit()->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 30).toQDateTime());
    pDlg->FolderEdit()->setText(folder.path());
    QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
    ASSERT_EQ(0, pDlg->StartDownload()) << pDlg->StatusText().toStdString();
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->StatusText().contains(" KB"); }, 60000))
        << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
    pDlg->StopButton()->click();
    EXPECT_FALSE(pDlg->IsDownloading());
    ASSERT_EQ(1, finished.count());
    EXPECT_EQ(-1, finished[0][0].toInt());
    EXPECT_EQ(QString("Download stopped"), pDlg->StatusText());
    EXPECT_EQ(QStringList{"plain"}, QDir(folder.path()).entryList(QDir::Files));
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUStopPlayBackRequest::kOperation, 1)) << "its stream is closed";

    // The page closing mid-download stops it the same way, without a notice.
    ASSERT_EQ(0, pDlg->StartDownload());
    ASSERT_TRUE(live_test::WaitFor([&] { return pDlg->StatusText().contains(" KB"); }, 60000));
    pDlg->hide();
    const QString strNotice = m_pPage->LastNotice();
    EXPECT_EQ(0, m_pPage->UnInit());
    EXPECT_FALSE(pDlg->IsDownloading());
    EXPECT_EQ(strNotice, m_pPage->LastNotice());
    EXPECT_EQ(QStringList{"plain"}, QDir(folder.path()).entryList(QDir::Files));
}

TEST_F(RecordPageTools, TheDownloadDialogListsTheWindowsFilesAndDownloadsItsRangesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(PlayCell0());
    QTemporaryDir folder;
    QDownloadByDlg* pDlg = OpenDownloadOfCell0(folder.path());
    ASSERT_TRUE(pDlg->isVisible());
    ASSERT_EQ(2, pDlg->Tabs()->count());
    EXPECT_EQ(QDownloadByDlg::kTabByFile, pDlg->Tabs()->currentIndex());
    GXM::QDownloadByFileWnd* pFiles = pDlg->FilePage();
    ASSERT_EQ(2, pFiles->Model()->rowCount()) << "the window's query found two files";
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kRecordStart + 15).toString("yyyy-MM-dd hh:mm:ss"),
              pFiles->Model()->index(1, GXM::QDownloadByFileModel::kColBegin).data().toString());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pDlg->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-download-by-file.png"));

    pDlg->Tabs()->setCurrentIndex(QDownloadByDlg::kTabByTime);
    QDownloadByTimeWnd* pTime = pDlg->TimePage();
    ASSERT_TRUE(pTime->isVisible());
    EXPECT_TRUE(pTime->AddButton(0)->isVisible());
    EXPECT_FALSE(pTime->DeleteButton(0)->isVisible()) << "the first range always stays";
    // Ranges are added from the last row's "+" until all ten show.
    for (int n = 0; n < QDownloadByTimeWnd::kMaxRows - 1; ++n)
        pTime->AddButton(pTime->RowCount() - 1)->click();
    ASSERT_EQ(QDownloadByTimeWnd::kMaxRows, pTime->RowCount());
    EXPECT_FALSE(pTime->AddButton(9)->isVisible());
    EXPECT_TRUE(pTime->DeleteButton(9)->isVisible());
    EXPECT_FALSE(pTime->AddButton(8)->isVisible());
    EXPECT_EQ(-1, pTime->AddRow());
    for (int n = 0; n < QDownloadByTimeWnd::kMaxRows; ++n) {
        pTime->BeginEdit(n)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + n).toQDateTime());
        pTime->EndEdit(n)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 20 + n).toQDateTime());
    }
    // Deleting a row moves the ones below it up, each with its times.
    pTime->DeleteButton(2)->click();
    ASSERT_EQ(9, pTime->RowCount());
    EXPECT_EQ(kRecordStart + 3, Seconds(pTime->BeginEdit(2)));
    EXPECT_EQ(kRecordStart + 29, Seconds(pTime->EndEdit(8)));
    EXPECT_TRUE(pTime->AddButton(8)->isVisible());
    EXPECT_FALSE(pTime->BeginEdit(9)->isVisible());
    while (pTime->RowCount() > 2)
        pTime->DeleteButton(pTime->RowCount() - 1)->click();

    // Two ticked ranges start at once, each under a download id of its own into a file of its own.
    pTime->BeginEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart).toQDateTime());
    pTime->EndEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 10).toQDateTime());
    pTime->BeginEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 15).toQDateTime());
    pTime->EndEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 25).toQDateTime());
    EXPECT_EQ(QString("Not Downloaded"), pTime->RowStateText(1));
    EXPECT_FALSE(pTime->IsRowTicked(1)) << "a new range waits for its tick";
    pTime->RowBox(0)->click();
    pTime->RowBox(1)->click();
    QSignalSpy finished(pDlg, &QDownloadByDlg::sgnDownloadFinished);
    const size_t nStreams = Asked(CFLCUTimePlayRequest::kOperation, "cameraid").size();
    ASSERT_EQ(0, pDlg->StartDownload()) << pDlg->StatusText().toStdString();
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(QDownloadByTimeWnd::kWaiting, pTime->RowState(n));
        EXPECT_EQ(QString("Wait for Downloading"), pTime->RowStateText(n));
        EXPECT_GE(pTime->RowDownloadId(n), 0);
    }
    EXPECT_NE(pTime->RowDownloadId(0), pTime->RowDownloadId(1));
    EXPECT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, nStreams + 2))
        << "both streams are asked for before either ends";
    EXPECT_FALSE(pTime->BeginEdit(1)->isEnabled()) << "a waiting range cannot change";
    EXPECT_EQ(-1, pTime->DeleteRow(1));
    EXPECT_EQ(QString("Downloading now,please cancel first"), pTime->StatusText());
    ASSERT_TRUE(live_test::WaitFor([&] { return finished.count() == 2; }, 120000))
        << pDlg->StatusText().toStdString() << "; server saw " << m_server.Log();
    QStringList files;
    for (int n = 0; n < 2; ++n)
        files << finished[n][1].toString();
    files.sort();
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(0, finished[n][0].toInt());
        EXPECT_EQ(QDownloadByTimeWnd::kFinished, pTime->RowState(n));
        EXPECT_EQ(QString("Finish Downloading"), pTime->RowStateText(n));
        const QString strFile = files[n];
        EXPECT_TRUE(strFile.contains(
            QNoDstDateTime::fromTime_t(kRecordStart + 15 * uint32_t(n)).toString("yyyyMMddhhmmss")))
            << strFile.toStdString();
        std::string out;
        ASSERT_EQ(0, kva_test::RunProgram(
                         {"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,width,height", "-of", "csv=p=0", strFile.toStdString()},
                         &out));
        EXPECT_EQ("h264,320,240", out.substr(0, out.find_last_not_of("\r\n") + 1));
    }
    EXPECT_FALSE(pDlg->IsDownloading());
    EXPECT_TRUE(pDlg->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-download-by-time.png"));
    // Refused in a box the operator closes.
    QStringList shown;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        shown << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    });
    EXPECT_EQ(-1, pTime->DeleteRow(1));
    EXPECT_EQ(QStringList{"Downloaded,please cancel first"}, shown);
    EXPECT_EQ(QString("Downloaded,please cancel first"), pTime->StatusText());
    EXPECT_EQ(2, pTime->RowCount());
    // A finished range that is moved is a new one.
    pTime->EndEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 26).toQDateTime());
    EXPECT_EQ(QString("Not Downloaded"), pTime->RowStateText(1));
    EXPECT_EQ(QString("Finish Downloading"), pTime->RowStateText(0));

    // The rows stay with the window between openings of the same query.
    pDlg->hide();
    CellButton(0, GXM::QTimePlayBackWndBtnMgr::BtnDownload)->click();
    ASSERT_EQ(2, pTime->RowCount());
    EXPECT_EQ(kRecordStart + 26, Seconds(pTime->EndEdit(1)));
    EXPECT_EQ(QDownloadByTimeWnd::kFinished, pTime->RowState(0));
    pDlg->hide();
}

TEST_F(RecordPageTools, RangesDownloadedByTimeAreListedLoggedAndFollowTheManager)
{
    ASSERT_NO_FATAL_FAILURE(PlayCell0());
    QTemporaryDir folder;
    QDownloadByDlg* pDlg = OpenDownloadOfCell0(folder.path());
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->Tabs()->setCurrentIndex(QDownloadByDlg::kTabByTime);
    QDownloadByTimeWnd* pTime = pDlg->TimePage();
    GXM::QDownLoadMgrDlg* pMgr = m_pPage->DownloadMgrDlg();
    const size_t nStreams = Asked(CFLCUTimePlayRequest::kOperation, "cameraid").size();
    EXPECT_TRUE(pTime->DiskSpaceText().startsWith("Free space: ")) << pTime->DiskSpaceText().toStdString();

    // What the records would take must fit on the disk.
    RWSdk::RecordQueryItem huge;
    huge.nBeginTime = int32_t(kRecordStart);
    huge.nEndTime = int32_t(kRecordStart + 30);
    huge.nValue2 = INT32_MAX;
    pTime->SetRecordFiles({huge});
    pTime->SetRowTicked(0, true);
    EXPECT_EQ(GXM::DownloadByTimeResult::kNoSpace, pTime->StartDownload());
    EXPECT_EQ(QString("Space not Enough!"), pTime->StatusText());
    pDlg->hide();
    CellButton(0, GXM::QTimePlayBackWndBtnMgr::BtnDownload)->click();
    ASSERT_TRUE(pDlg->isVisible());

    // A range the window's records do not reach is left out and says so.
    ASSERT_EQ(1, pTime->AddRow());
    pTime->BeginEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 40).toQDateTime());
    pTime->EndEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 55).toQDateTime());
    pTime->SetRowTicked(1, true);
    ASSERT_EQ(0, pTime->StartDownload()) << pTime->StatusText().toStdString();
    EXPECT_EQ(QString("No record at this time"), pTime->RowStateText(1));
    EXPECT_FALSE(pTime->IsRowTicked(1)) << "a range without records is unticked";
    EXPECT_EQ(QDownloadByTimeWnd::kWaiting, pTime->RowState(0));
    EXPECT_EQ(QDownloadByTimeWnd::kNew, pTime->RowState(1));
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, nStreams + 1));

    // The manager lists the range with the size its two files state, and the platform logs it.
    const std::optional<GXM::QDownloadTask> pTask = pMgr->FindTask(pTime->RowDownloadId(0));
    ASSERT_TRUE(pTask) << pDlg->FileName().toStdString();
    EXPECT_EQ(int64_t(30 * kRecordKBps), pTask->nTotalKB);
    // Its rows are the component's records as they stand when it opens.
    pMgr->ReloadDownloadList();
    ASSERT_EQ(1, pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString::number(30 * kRecordKBps),
              pMgr->DownloadingModel()->item(0, GXM::QDownLoadMgrDlg::kColSize)->text());
    // The fresh row covered the query's day, kept to the query's range by "Download".
    const QString strLogged =
        QString("Download device record by time,record information:[%1_%2]")
            .arg(QNoDstDateTime::fromTime_t(kRecordStart - 60).toString("yyyy-MM-dd hh:mm:ss"),
                 QNoDstDateTime::fromTime_t(kRecordStart + 60).toString("yyyy-MM-dd hh:mm:ss"));
    ASSERT_TRUE(live_test::WaitFor([&] { return !Asked(CFLCUOptNotifyRequest::kOperation, "msg1").empty(); }))
        << "the start is logged";
    EXPECT_EQ(strLogged.toStdString(), Asked(CFLCUOptNotifyRequest::kOperation, "msg1").back());
    EXPECT_EQ("6", Asked(CFLCUOptNotifyRequest::kOperation, "type").back());
    EXPECT_EQ(kCamera, Asked(CFLCUOptNotifyRequest::kOperation, "channelid").back());

    // A pause and a continue in the manager show on the page's row.
    ASSERT_TRUE(live_test::WaitFor([&] { return pTime->StatusText().contains(" KB"); }, 60000))
        << pTime->StatusText().toStdString();
    pMgr->SetRowChecked(0, 0, true);
    ASSERT_TRUE(pMgr->PauseButton()->isEnabled());
    pMgr->PauseButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return pTime->RowState(0) == QDownloadByTimeWnd::kPaused; }));
    EXPECT_EQ(QString("pause"), pTime->RowStateText(0));
    EXPECT_FALSE(pTime->BeginEdit(0)->isEnabled()) << "a paused range cannot change";
    pMgr->SetRowChecked(0, 0, true);
    pMgr->DownloadButton()->click();
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pTime->RowState(0) == QDownloadByTimeWnd::kFinished; }, 120000))
        << pTime->StatusText().toStdString() << "; server saw " << m_server.Log();
    EXPECT_EQ(QString("Finish Downloading"), pTime->RowStateText(0));
    pMgr->ReloadDownloadList();
    ASSERT_EQ(1, pMgr->DownloadedModel()->rowCount());
    const QString strDone = pTime->FileName();
    EXPECT_TRUE(QFile::exists(strDone));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pDlg->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-download-by-time-rows.png"));
    EXPECT_TRUE(pMgr->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-download-manager.png"));

    // The file deleted in the manager makes the range a new one.
    pMgr->Tabs()->setCurrentIndex(1);
    pMgr->SetRowChecked(1, 0, true);
    pMgr->DeleteButton()->click();
    EXPECT_FALSE(QFile::exists(strDone));
    EXPECT_EQ(QDownloadByTimeWnd::kNew, pTime->RowState(0));
    EXPECT_EQ(QString("undownloaded"), pTime->RowStateText(0));
    EXPECT_EQ(-1, pTime->RowDownloadId(0));
    pDlg->hide();
}

// A second query while the first still runs: the operator is asked whether to drop it.
TEST_F(RecordPageTools, AQueryWhileOneRunsAsksToDropIt)
{
    m_sim.SetRecordQueryBody(RecordBody(2, kTwoRecords));
    Grid()->SelectWnd(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }));
    GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
    pEntry->SourceButton(2)->click();
    pEntry->BeginEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart - 60));
    pEntry->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(kRecordStart + 60));
    const struct {
        const char* what;
        GXM::Answer answer;
        bool bAskedAgain;
    } rows[] = {{"dropped", GXM::Answer::Ok, true}, {"kept", GXM::Answer::Cancel, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The operator stands on the camera again: an organisation pushed meanwhile rebuilds the tree.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }));
        QStringList asked;
        m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
            asked << box.m_txtMsg->text();
            return row.answer;
        });
        const size_t nBefore = Asked(CFLCUQueryRecordRequest::kOperation, "cameraid").size();
        QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
        // The server answers once the second click has been made: on a loaded machine the first
        // query's answer could otherwise come between the two clicks.
        struct Gate {
            std::mutex mutex;
            std::condition_variable opened;
            bool bOpen = false;
        };
        auto gate = std::make_shared<Gate>();
        m_sim.SetBeforeAnswer(CFLCUQueryRecordRequest::kOperation, [gate] {
            std::unique_lock<std::mutex> lock(gate->mutex);
            gate->opened.wait_for(lock, std::chrono::seconds(60), [&] { return gate->bOpen; });
        });
        pEntry->QueryButton()->click();
        pEntry->QueryButton()->click();
        {
            std::lock_guard<std::mutex> lock(gate->mutex);
            gate->bOpen = true;
        }
        gate->opened.notify_all();
        ASSERT_EQ(QStringList{"Querying now,cancel or not!"}, asked);
        // Kept, the running query goes on untouched; dropped, the new one runs in its place.
        EXPECT_NE(QString("A query is running, please wait"), m_pPage->LastNotice());
        ASSERT_TRUE(live_test::WaitFor([&] { return found.count() >= 1; }));
        EXPECT_EQ(0, found.back()[0].toInt());
        EXPECT_EQ(2, found.back()[1].toInt());
        EXPECT_TRUE(m_sim.WaitForCount(CFLCUQueryRecordRequest::kOperation, nBefore + 1));
    }
    m_sim.SetBeforeAnswer(CFLCUQueryRecordRequest::kOperation, nullptr);
    m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
}

TEST(RecordQueryPanel, StartsOnTheSavedSourceWithEveryTypeOfItAndKeepsTheOperatorsSource)
{
    const struct {
        const char* what;
        const char* ini;
        int nSource;
    } rows[] = {
        {"no settings", "", GXM::QQueryRecordCtrl::kSourceCenter},
        {"central storage", "[playback]\nrecordtype=2\n", GXM::QQueryRecordCtrl::kSourceCenter},
        {"the device", "[playback]\nrecordtype=1\n", GXM::QQueryRecordCtrl::kSourceDevice},
        {"another number", "[playback]\nrecordtype=7\n", GXM::QQueryRecordCtrl::kSourceDevice},
        {"not a number", "[playback]\nrecordtype=centre\n", GXM::QQueryRecordCtrl::kSourceDevice},
    };
    const QString strIni = GXM::QAppPaths::SettingsFile();
    QDir().mkpath(QFileInfo(strIni).absolutePath());
    const auto write = [&](const char* pszIni) {
        QFile file(strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pszIni);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        write(row.ini);
        GXM::QQueryRecordCtrl panel;
        EXPECT_EQ(row.nSource, panel.Source());
        EXPECT_TRUE(panel.SourceButton(row.nSource)->isChecked());
        EXPECT_EQ(row.nSource, panel.RecordTypeBox()->Mode());
        EXPECT_EQ(std::vector<int32_t>{0}, panel.RecordTypes());
    }
    // The operator's source is kept for the next start.
    write("");
    {
        GXM::QQueryRecordCtrl panel;
        panel.SourceButton(GXM::QQueryRecordCtrl::kSourceDevice)->click();
        EXPECT_EQ(GXM::QQueryRecordCtrl::kSourceDevice, panel.Source());
    }
    {
        GXM::QQueryRecordCtrl again;
        EXPECT_EQ(GXM::QQueryRecordCtrl::kSourceDevice, again.Source());
        again.SourceButton(GXM::QQueryRecordCtrl::kSourceCenter)->click();
    }
    GXM::QQueryRecordCtrl last;
    EXPECT_EQ(GXM::QQueryRecordCtrl::kSourceCenter, last.Source());
    write("");
}

// The panel's record-type box as the operator meets it, styled as the
// program styles it: its popup shows the source's rows and a click where one
// shows picks it.
TEST(RecordQueryPanel, TheRecordTypePopupShowsTheSourcesRowsOnScreen)
{
    QString strSheet;
    for (const char* pszSheet :
         {"/gui/common/skin/theme/style.qss", "/gui/app/skin/theme/QKVAClient/QKVAClient.qss"}) {
        QFile file(QString(KVA_SOURCE_DIR) + pszSheet);
        if (file.open(QIODevice::ReadOnly))
            strSheet += QString::fromUtf8(file.readAll());
    }
    qApp->setStyleSheet(GXM::QSkinPalette::Fill(strSheet));
    {
        GXM::QQueryRecordCtrl panel;
        panel.resize(260, 700);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        if (!panel.SourceButton(GXM::QQueryRecordCtrl::kSourceCenter)->isChecked())
            panel.SourceButton(GXM::QQueryRecordCtrl::kSourceCenter)->click();
        QStringList shown;
        EXPECT_TRUE(rectype_test::ClickShownTypeRow(panel.RecordTypeBox(), "Video Lost", &shown))
            << shown.join(", ").toStdString();
        EXPECT_EQ(QStringList({"All Record", "Time Record", "Move Detection", "Video Lost", "Video Shelter",
                               "Other Record"}),
                  shown);
        EXPECT_EQ(std::vector<int32_t>{4}, panel.RecordTypes());
    }
    qApp->setStyleSheet(QString());
}

// The record types chosen are kept under "videotype" as the row of the box's
// list (0 every type, then the source's types in their order) and chosen again
// at the next start; a row the source does not have means every type.
TEST(RecordQueryPanel, StartsOnTheRecordTypesLastChosen)
{
    const struct {
        const char* what;
        const char* ini;
        std::vector<int32_t> types;
    } rows[] = {
        {"nothing kept", "[playback]\nrecordtype=1\n", {0}},
        {"the device's move detection", "[playback]\nrecordtype=1\nvideotype=2\n", {3}},
        {"the centre's video lost", "[playback]\nrecordtype=2\nvideotype=3\n", {4}},
        {"a row the device has not", "[playback]\nrecordtype=1\nvideotype=4\n", {0}},
        {"a negative row", "[playback]\nrecordtype=2\nvideotype=-3\n", {0}},
    };
    const QString strIni = GXM::QAppPaths::SettingsFile();
    QDir().mkpath(QFileInfo(strIni).absolutePath());
    const auto write = [&](const char* pszIni) {
        QFile file(strIni);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pszIni);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        write(row.ini);
        GXM::QQueryRecordCtrl panel;
        EXPECT_EQ(row.types, panel.RecordTypes());
    }
    // The operator's choice is kept; a new source starts on every type and keeps that.
    write("[playback]\nrecordtype=1\n");
    {
        GXM::QQueryRecordCtrl panel;
        ASSERT_TRUE(ClickTypeRow(panel.RecordTypeBox(), "Alarm Record"));
        EXPECT_EQ(1, GXM::QIniSettings(strIni).ReadInt("playback", "videotype", -1));
    }
    {
        GXM::QQueryRecordCtrl again;
        EXPECT_EQ(std::vector<int32_t>{2}, again.RecordTypes());
        again.SourceButton(GXM::QQueryRecordCtrl::kSourceCenter)->click();
        EXPECT_EQ(0, GXM::QIniSettings(strIni).ReadInt("playback", "videotype", -1));
        ASSERT_TRUE(ClickTypeRow(again.RecordTypeBox(), "Video Shelter"));
        EXPECT_EQ(4, GXM::QIniSettings(strIni).ReadInt("playback", "videotype", -1));
    }
    GXM::QQueryRecordCtrl last;
    EXPECT_EQ(std::vector<int32_t>{5}, last.RecordTypes());
    write("");
}

TEST_F(RecordPageTools, TheQueryPanelMarksThePickedChannelsDaysAndAsksForTheChosenType)
{
    GXM::QQueryRecordCtrl* pPanel = m_pPage->QueryEntry();
    const QDate today = QDate::currentDate();
    ASSERT_TRUE(pPanel->IsCalendarShown());
    EXPECT_EQ(QNoDstDateTime(today, QTime(0, 0, 0)), pPanel->Begin()) << "today at first";
    m_sim.SetRecordDays("3,14");
    EXPECT_EQ(GXM::QQueryRecordCtrl::kSourceCenter, pPanel->Source()) << "centre without a saved source";
    pPanel->SourceButton(2)->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->OrgTree()->FindItemById(kCamera) != nullptr; }));
    // The page shown asks its tree anew; a rebuild after the tick would clear it and the days.
    ASSERT_TRUE(guitest::TreeBuilt(m_pPage->OrgTree()->TreeCtrl()));
    // A channel ticked in the tree: the calendar asks for its days and marks them.
    ASSERT_TRUE(Tick(m_pPage->OrgTree(), kCamera));
    EXPECT_EQ(QStringList{kCamera}, pPanel->DateChannels());
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return !pPanel->MarkedDays(today.year(), today.month()).isEmpty(); }, "the marked days",
        [&] {
            return "days asked " +
                   std::to_string(Asked(CFLCUGetRecordStatusRequest::kOperation, "type").size()) +
                   " times, for " + pPanel->DateChannels().join(',').toStdString();
        }));
    EXPECT_EQ(QSet<int>({3, 14}), pPanel->MarkedDays(today.year(), today.month()));
    EXPECT_EQ("2", Asked(CFLCUGetRecordStatusRequest::kOperation, "type").back()) << "device records";

    // A day picked on the calendar is the period.
    QTableWidgetItem* pDay = pPanel->Calendar()->DayItem(14);
    ASSERT_NE(nullptr, pDay);
    emit pPanel->Calendar()->DayTable()->itemClicked(pDay);
    const QDate day14(today.year(), today.month(), 14);
    EXPECT_EQ(QNoDstDateTime(day14, QTime(0, 0, 0)), pPanel->Begin());
    EXPECT_EQ(QNoDstDateTime(day14, QTime(23, 59, 59)), pPanel->End());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPanel->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-query-panel.png"));

    // Centre records: the days are asked again for them, and the centre's own types can be chosen.
    const size_t nAsked = Asked(CFLCUGetRecordStatusRequest::kOperation, "type").size();
    GXM::QRecTypeComboBox* pTypes = pPanel->RecordTypeBox();
    EXPECT_FALSE(ClickTypeRow(pTypes, "Other Record")) << "devices keep no such records apart";
    ASSERT_TRUE(ClickTypeRow(pTypes, "Alarm Record"));
    pPanel->SourceButton(3)->click();
    EXPECT_EQ(std::vector<int32_t>{0}, pPanel->RecordTypes()) << "a new source starts on every type";
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUGetRecordStatusRequest::kOperation, nAsked + 1));
    EXPECT_EQ("1", Asked(CFLCUGetRecordStatusRequest::kOperation, "type").back()) << "centre records";
    ASSERT_TRUE(ClickTypeRow(pTypes, "Other Record"));
    EXPECT_EQ(40u, pPanel->RecordTypes().size());
    pPanel->SourceButton(2)->click();
    EXPECT_EQ(std::vector<int32_t>{0}, pPanel->RecordTypes());

    // The chosen types go with the query: the first as its type, all in its list.
    ASSERT_TRUE(ClickTypeRow(pTypes, "Alarm Record"));
    const size_t nQueries = Asked(CFLCUQueryRecordRequest::kOperation, "type").size();
    ASSERT_NO_FATAL_FAILURE(PlayCell0());
    const std::vector<std::string> types = Asked(CFLCUQueryRecordRequest::kOperation, "type");
    ASSERT_EQ(nQueries + 1, types.size());
    EXPECT_EQ("2", types.back());
    EXPECT_EQ("2,", Asked(CFLCUQueryRecordRequest::kOperation, "recordTypeList").back());

    pPanel->HideButton()->click();
    EXPECT_FALSE(pPanel->IsCalendarShown());
    EXPECT_TRUE(pPanel->ShowButton()->isVisible());
    pPanel->ShowButton()->click();
    EXPECT_TRUE(pPanel->IsCalendarShown());
    EXPECT_FALSE(pPanel->ShowButton()->isVisible());
}

TEST_F(RecordPageTools, TheTimeLineShowsTheRecordsAndADoubleClickPlaysFromThere)
{
    m_sim.SetRecordQueryBody(RecordBody(2, kTwoRecords));
    ASSERT_NO_FATAL_FAILURE(Query(0));
    GXM::QPlaybackProgressModule* pLine = m_pPage->TimeLine();
    GXM::QPlaybackProgressBar* pBar = pLine->Bar(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->isVisible() && pBar->width() > 200; }));
    EXPECT_TRUE(pBar->GetChannelBtn()->text().endsWith("Channel:yard"))
        << pBar->GetChannelBtn()->text().toStdString();
    EXPECT_EQ(QString("Window2"), pLine->Bar(1)->GetChannelBtn()->text());

    // The view holds the records the query found, and the page arrow under the rows moves it.
    const QNoDstDateTime viewStart = pBar->GetStartTime();
    EXPECT_LE(viewStart.toTime_t(), kRecordStart);
    EXPECT_GT(viewStart.addSecs(86400).toTime_t(), kRecordStart + 30);
    // (The view starts at the range's start: it goes to the range's end first, so a page back has room.)
    pLine->TimeScrollBar()->setValue(pLine->TimeScrollBar()->maximum());
    const QNoDstDateTime laterStart = pBar->GetStartTime();
    ASSERT_GT(laterStart.toTime_t(), viewStart.toTime_t());
    QPushButton* pBack = pLine->PageBackButton();
    const QPoint at = pBack->mapTo(pLine, pBack->rect().center());
    QWidget* pHit = pLine->childAt(at);
    ASSERT_EQ(pBack, pHit) << "the page arrow is not under the rows";
    QTest::mouseClick(pHit, Qt::LeftButton, {}, pHit->mapFrom(pLine, at));
    EXPECT_LT(pBar->GetStartTime().toTime_t(), laterStart.toTime_t()) << "a page back in time";
    pLine->MoveToTime(QNoDstDateTime::fromTime_t(kRecordStart + 15));

    // Zoomed in: the records are drawn in their state's colour where they lie, the gaps stay empty.
    pLine->ZoomSlider()->setValue(GXM::QPlaybackProgressModule::kMaxZoom);
    pLine->MoveToTime(QNoDstDateTime::fromTime_t(kRecordStart + 15));
    const QImage picture = pBar->Picture()->toImage();
    const QColor green(0x30, 0xa4, 0x6c);
    const auto columnHas = [&](int64_t nTime) {
        const int x = pBar->TimeToPos(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixelColor(x, y) == green)
                return true;
        return false;
    };
    EXPECT_TRUE(columnHas(kRecordStart + 5));
    EXPECT_TRUE(columnHas(kRecordStart + 25));
    EXPECT_FALSE(columnHas(kRecordStart - 30));
    EXPECT_FALSE(columnHas(kRecordStart + 45));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pLine->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-time-line.png"));

    // Inside a record: the window plays from the second clicked (blue, the last third).
    const int64_t nBlue = DoubleClickRow(0, kRecordStart + 24);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUTimePlayRequest::kOperation, 1));
    EXPECT_EQ(std::to_string(nBlue), Asked(CFLCUTimePlayRequest::kOperation, "begintime")[0]);
    EXPECT_NEAR(double(kRecordStart + 24), double(nBlue), 2.0);
    EXPECT_EQ(QString(kCamera), Grid()->Record(0)->strCameraId);
    ASSERT_TRUE(live_test::WaitFor([&] { return CellColour(0) == 2; }, 60000)) << m_server.Log();
    // The marker follows the play position.
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->GetCurrentTime().toTime_t() >= kRecordStart + 23; }));

    // A right click on the row asks for the row's menu at that time, for the cut and lock marks.
    QSignalSpy menu(m_pPage.get(), &QTimePlayBackCtrl::sgnRowMenuRequested);
    const int xMenu = pBar->TimeToPos(QNoDstDateTime::fromTime_t(kRecordStart + 10));
    QTest::mousePress(pBar, Qt::RightButton, {}, QPoint(xMenu, pBar->BandTop() + 4));
    ASSERT_EQ(1, menu.count());
    EXPECT_EQ(0, menu[0][0].toInt());
    EXPECT_NEAR(double(kRecordStart + 10), double(menu[0][1].value<int64_t>()), 2.0);

    // The window's share goes out of the page for the shell's sharing service, with the channel.
    QSignalSpy share(m_pPage.get(), &QTimePlayBackCtrl::sgnOpenUserNotifyDlg);
    Grid()->OpenShareVideoDlg(false);
    ASSERT_EQ(1, share.count());
    EXPECT_EQ(share[0][0].value<QWidget*>(), m_pPage.get());
    const auto records = share[0][1].value<QVector<RWSdk::ShareVideoInfo>>();
    ASSERT_EQ(1, records.size());
    EXPECT_STREQ(kCamera, records[0].szCameraId);
    // Without records or with a count of none nothing goes out.
    m_pPage->OnOpenShareVideoDlg({}, 1);
    m_pPage->OnOpenShareVideoDlg(records, 0);
    EXPECT_EQ(1, share.count());

    // Before the records and after them nothing plays, and the page says why.
    for (int64_t nTime : {int64_t(kRecordStart) - 30, int64_t(kRecordStart) + 45}) {
        DoubleClickRow(0, nTime);
        EXPECT_EQ(QString("No record at this time"), m_pPage->LastNotice()) << nTime;
    }
    EXPECT_EQ(1u, Asked(CFLCUTimePlayRequest::kOperation, "begintime").size());
    EXPECT_EQ(-2, m_pPage->SeekWindow(5, kRecordStart + 5)) << "a window without records";
    EXPECT_EQ(-1, m_pPage->SeekWindow(36, kRecordStart + 5));
}

// The user the platform gives the right to lock (level 1), as the log-in reports it.
class RowMenu : public RecordPageTools {
protected:
    GXM::QPlaybackProgressBar* ZoomedRow(int nWnd)
    {
        GXM::QPlaybackProgressModule* pLine = m_pPage->TimeLine();
        pLine->ZoomSlider()->setValue(GXM::QPlaybackProgressModule::kMaxZoom);
        pLine->MoveToTime(QNoDstDateTime::fromTime_t(kRecordStart + 15));
        GXM::QPlaybackProgressBar* pBar = pLine->Bar(nWnd);
        EXPECT_TRUE(live_test::WaitFor([&] { return pBar->isVisible() && pBar->width() > 200; }));
        return pBar;
    }
    // The operator's right click on a row at a time, then the menu's action
    // (none: the menu is only looked at); the second the page took.
    int64_t Pick(GXM::QPlaybackProgressBar* pBar, int64_t nTime, QAction* (GXM::QCutPosMenu::*action)() const)
    {
        const int x = pBar->TimeToPos(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
        QTest::mousePress(pBar, Qt::RightButton, {}, QPoint(x, pBar->BandTop() + 4));
        GXM::QCutPosMenu* pMenu = m_pPage->CutPosMenu();
        EXPECT_TRUE(pMenu->isVisible()) << nTime;
        if (action != nullptr)
            (pMenu->*action)()->trigger();
        pMenu->hide();
        return m_pPage->CutLockPicker().MenuTime();
    }
    // Whether the row's picture has a colour somewhere in the column of a
    // time (by its 8-bit channels: a tint is computed finer than a pixel holds).
    static bool ColumnHas(GXM::QPlaybackProgressBar* pBar, int64_t nTime, const QColor& colour)
    {
        const QImage picture = pBar->Picture()->toImage();
        const int x = pBar->TimeToPos(QNoDstDateTime::fromTime_t(uint32_t(nTime)));
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) == colour.rgb())
                return true;
        return false;
    }
    static bool IsLockQuery(const platformsim::Received& r)
    {
        return r.fields.count("ChannelId") && r.fields.count("EndTime") && !r.fields.count("OperatingType");
    }
    size_t LockQueries()
    {
        const std::vector<platformsim::Received> requests = m_sim.Requests();
        return size_t(std::count_if(requests.begin(), requests.end(), IsLockQuery));
    }
};

TEST_F(RowMenu, CutPositionsOpenTheDownloadAndALockSpanIsLockedAndDrawnOnTheRows)
{
    using GXM::QCutPosMenu;
    m_sim.SetRecordQueryBody(RecordBody(3, kTwoRecords));
    ASSERT_NO_FATAL_FAILURE(Query(1));
    GXM::QPlaybackProgressBar* pBar = ZoomedRow(0);

    // Where nothing is recorded there is no menu, and the page says why.
    const int xGap = pBar->TimeToPos(QNoDstDateTime::fromTime_t(kRecordStart - 30));
    QTest::mousePress(pBar, Qt::RightButton, {}, QPoint(xGap, pBar->BandTop() + 4));
    EXPECT_FALSE(m_pPage->CutPosMenu()->isVisible());
    EXPECT_EQ(QString("No record at this time"), m_pPage->LastNotice());

    // Cut positions: a stop first or one before the start is refused; the
    // start is marked on the row, a stop after it opens the download of the
    // window with the span, and both marks go.
    Pick(pBar, kRecordStart + 5, &QCutPosMenu::StopAction);
    EXPECT_EQ(QString("please select begin time first!"), m_pPage->LastNotice());
    const int64_t nStart = Pick(pBar, kRecordStart + 8, &QCutPosMenu::StartAction);
    EXPECT_TRUE(m_pPage->CutPosMenu()->BeginLockAction()->isVisible()) << "centre records may be locked";
    EXPECT_TRUE(ColumnHas(pBar, nStart, pBar->MarkColor()));
    Pick(pBar, kRecordStart + 2, &QCutPosMenu::StopAction);
    EXPECT_EQ(QString("endtime must bigger than begintime!"), m_pPage->LastNotice());
    const int64_t nStop = Pick(pBar, kRecordStart + 20, &QCutPosMenu::StopAction);
    ASSERT_TRUE(m_pPage->DownloadDlg()->isVisible());
    EXPECT_EQ(0, m_pPage->DownloadDlg()->Wnd());
    QDownloadByTimeWnd* pTime = m_pPage->DownloadDlg()->TimePage();
    // A row of its own, ticked, with the span cut, beside the day's first row.
    ASSERT_EQ(2, pTime->RowCount());
    EXPECT_EQ(uint32_t(nStart), Seconds(pTime->BeginEdit(1)));
    EXPECT_EQ(uint32_t(nStop), Seconds(pTime->EndEdit(1)));
    EXPECT_TRUE(pTime->IsRowTicked(1));
    EXPECT_FALSE(pTime->IsRowTicked(0));
    EXPECT_TRUE(m_pPage->CutLockPicker().Spans().empty());
    EXPECT_FALSE(ColumnHas(pBar, nStart, pBar->MarkColor()));
    EXPECT_EQ(QDownloadByDlg::kTabByTime, m_pPage->DownloadDlg()->Tabs()->currentIndex());
    // A second cut gets a row of its own; the first keeps its span.
    const int64_t nStart2 = Pick(pBar, kRecordStart + 21, &QCutPosMenu::StartAction);
    const int64_t nStop2 = Pick(pBar, kRecordStart + 28, &QCutPosMenu::StopAction);
    ASSERT_EQ(3, pTime->RowCount());
    EXPECT_EQ(uint32_t(nStart), Seconds(pTime->BeginEdit(1)));
    EXPECT_EQ(uint32_t(nStart2), Seconds(pTime->BeginEdit(2)));
    EXPECT_EQ(uint32_t(nStop2), Seconds(pTime->EndEdit(2)));
    EXPECT_EQ(QString("Not Downloaded"), pTime->RowStateText(2));
    m_pPage->DownloadDlg()->hide();

    // A user below level 1 may not lock: nothing is asked, nothing is sent.
    const size_t nRequests = m_sim.Requests().size();
    const int64_t nLockBegin = Pick(pBar, kRecordStart + 3, &QCutPosMenu::BeginLockAction);
    EXPECT_TRUE(ColumnHas(pBar, nLockBegin, pBar->LockColor()));
    Pick(pBar, kRecordStart + 25, &QCutPosMenu::EndLockAction);
    EXPECT_EQ(QString("The lower level user can not operator to lock record!"), m_pPage->LastNotice());

    // A lock begin forgotten: its mark goes and an end asks for a begin again.
    const int64_t nForgotten = Pick(pBar, kRecordStart + 4, &QCutPosMenu::BeginLockAction);
    ASSERT_TRUE(ColumnHas(pBar, nForgotten, pBar->LockColor()));
    m_pPage->InitCutLockTime();
    EXPECT_TRUE(m_pPage->CutLockPicker().Spans().empty());
    EXPECT_FALSE(ColumnHas(pBar, nForgotten, pBar->LockColor()));
    Pick(pBar, kRecordStart + 25, &QCutPosMenu::EndLockAction);
    EXPECT_EQ(QString("please select begin time first!"), m_pPage->LastNotice());

    // The lock's reason is asked, the span sent, and the answer splits it over
    // the window's two files, drawn in the lock colour.
    m_login.SetLevelOne(true);
    Pick(pBar, kRecordStart + 3, &QCutPosMenu::BeginLockAction);
    QString strShown;
    QTimer::singleShot(0, [&] {
        auto* pDialog = qobject_cast<GXM::QLockDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, pDialog);
        strShown = pDialog->TypeEdit()->text();
        pDialog->ReasonEdit()->setPlainText("evidence");
        pDialog->LockButton()->click();
    });
    Pick(pBar, kRecordStart + 25, &QCutPosMenu::EndLockAction);
    EXPECT_EQ(QString("Center Record"), strShown);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->LastNotice() == "Success to Lock Record"; }))
        << m_pPage->LastNotice().toStdString();
    EXPECT_LT(nRequests, m_sim.Requests().size());
    std::vector<std::string> reasons;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.fields.count("Reason") &&
            r.fields.count("OperatingType"))  // lock operations, not lock searches
            reasons.push_back(r.fields.at("Reason"));
    EXPECT_EQ(std::vector<std::string>{"evidence"}, reasons);
    // The lock goes to the platform's operation log with its channel.
    ASSERT_TRUE(live_test::WaitFor([&] {
        const std::vector<std::string> logged = Asked(CFLCUOptNotifyRequest::kOperation, "msg1");
        return !logged.empty() && logged.back() == "Record Lock";
    }));
    EXPECT_EQ(kCamera, Asked(CFLCUOptNotifyRequest::kOperation, "channelid").back());
    EXPECT_EQ("5", Asked(CFLCUOptNotifyRequest::kOperation, "type").back());
    EXPECT_EQ(GXM::TimePlayBackCtrlResult::kMissing, m_pPage->HandleUploadLog(nullptr));
    EXPECT_EQ(GXM::TimePlayBackCtrlResult::kMissing, m_pPage->HandleUploadLog(kCamera, nullptr));
    EXPECT_EQ(0, m_pPage->PendingLocks());
    EXPECT_EQ(2u, Grid()->Record(0)->vecRecordLock.size());
    ASSERT_EQ(2u, pBar->LockTimeRanges().size());
    EXPECT_EQ(kRecordStart + 15, pBar->LockTimeRanges()[0].nEnd);
    EXPECT_TRUE(ColumnHas(pBar, kRecordStart + 10, pBar->LockColor()));
    EXPECT_TRUE(ColumnHas(pBar, kRecordStart + 20, pBar->LockColor()));
    EXPECT_FALSE(ColumnHas(pBar, kRecordStart + 28, pBar->LockColor()));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->TimeLine()->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-row-locks.png"));

    // A window of device records offers the cut positions only; picking on it
    // starts afresh and leaves the first row's marks.
    m_sim.SetRecordQueryBody(RecordBody(2, kTwoRecords));
    ASSERT_NO_FATAL_FAILURE(Query(0, 1));
    GXM::QPlaybackProgressBar* pDevice = ZoomedRow(1);
    Pick(pBar, kRecordStart + 5, &QCutPosMenu::StartAction);
    Pick(pDevice, kRecordStart + 5, nullptr);
    EXPECT_FALSE(m_pPage->CutPosMenu()->BeginLockAction()->isVisible());
    EXPECT_TRUE(m_pPage->CutPosMenu()->StartAction()->isVisible());
    EXPECT_EQ(1, m_pPage->CutLockPicker().MenuWnd());
    EXPECT_TRUE(m_pPage->CutLockPicker().Spans().empty());
    EXPECT_FALSE(ColumnHas(pBar, kRecordStart + 5, pBar->MarkColor()));
}

// A centre query of a day also finds the records of the day before; a span
// cut on them is the row's span and downloads, the dialog's times bound by nothing.
TEST_F(RowMenu, ASpanCutOnTheDayBeforesCentreRecordsIsDownloaded)
{
    using GXM::QCutPosMenu;
    m_sim.SetRecordQueryBody(RecordBody(3, kTwoRecords));
    Grid()->SelectWnd(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->SelectChannel(kCamera); }));
    GXM::QQueryRecordCtrl* pEntry = m_pPage->QueryEntry();
    if (!pEntry->SourceButton(3)->isChecked())
        pEntry->SourceButton(3)->click();
    const QDateTime next(QDateTime::fromSecsSinceEpoch(kRecordStart).date().addDays(1), QTime(0, 0));
    pEntry->BeginEdit()->setDateTime(next);
    pEntry->EndEdit()->setDateTime(next.addSecs(86399));
    QSignalSpy found(m_pPage.get(), &QTimePlayBackCtrl::sgnRecordsFound);
    pEntry->QueryButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return found.count() == 1; }));
    ASSERT_EQ(2, found[0][1].toInt());
    ASSERT_EQ(0, m_pPage->PlayRecords(0));

    QTemporaryDir folder;
    m_pPage->SetRecordPath(folder.path());
    QDownloadByDlg* pDlg = m_pPage->DownloadDlg();
    QDownloadByTimeWnd* pTime = pDlg->TimePage();
    CellButton(0, GXM::QTimePlayBackWndBtnMgr::BtnDownload)->click();
    ASSERT_TRUE(pDlg->isVisible());
    EXPECT_EQ(QDateTime(next.date(), QTime(0, 0)), pTime->BeginEdit(0)->dateTime())
        << "a new row covers the query's day";
    EXPECT_EQ(QDateTime(next.date(), QTime(23, 59, 59)), pTime->EndEdit(0)->dateTime());
    GXM::QPlaybackProgressBar* pBar = ZoomedRow(0);
    const int64_t nStart = Pick(pBar, kRecordStart + 8, &QCutPosMenu::StartAction);
    const int64_t nStop = Pick(pBar, kRecordStart + 20, &QCutPosMenu::StopAction);
    ASSERT_TRUE(pDlg->isVisible());
    ASSERT_EQ(2, pTime->RowCount());
    EXPECT_EQ(uint32_t(nStart), Seconds(pTime->BeginEdit(1)));
    EXPECT_EQ(uint32_t(nStop), Seconds(pTime->EndEdit(1)));
    ASSERT_TRUE(pTime->IsRowTicked(1));
    ASSERT_EQ(0, pDlg->StartDownload()) << pDlg->StatusText().toStdString();
    EXPECT_GE(pTime->RowDownloadId(1), 0) << "the cut starts, kept to the query's range";
    EXPECT_EQ(uint32_t(nStart), Seconds(pTime->BeginEdit(1)));
    const std::optional<GXM::QDownloadTask> pTask =
        m_pPage->DownloadMgrDlg()->FindTask(pTime->RowDownloadId(1));
    ASSERT_TRUE(pTask);
    EXPECT_EQ(nStart, pTask->nBegin);
    EXPECT_EQ(nStop, pTask->nEnd);
    pTime->SetRowTicked(0, false);
    pTime->SetRowTicked(1, true);
    pTime->UnDownloadButton()->click();
    pDlg->hide();
}

// Locks the platform holds reach the rows of a page that never made them:
// the page asks for them with every query of centre records.
TEST_F(RowMenu, ThePlatformsLocksAreDrawnOnTheRowsOfALaterQuery)
{
    m_sim.SetRecordQueryBody(RecordBody(3, kTwoRecords));
    ASSERT_NO_FATAL_FAILURE(Query(1));
    m_login.SetLevelOne(true);
    QTimer::singleShot(0, [&] {
        auto* pDialog = qobject_cast<GXM::QLockDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, pDialog);
        pDialog->ReasonEdit()->setPlainText("evidence");
        pDialog->LockButton()->click();
    });
    ASSERT_LT(0, m_pPage->OnLockCurrentRecord(0, kRecordStart + 3, kRecordStart + 25));
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pPage->LastNotice() == "Success to Lock Record"; }))
        << m_pPage->LastNotice().toStdString();

    // A new page, as after a new log-in.
    m_pPage->UnInit();
    m_pPage = std::make_unique<QTimePlayBackCtrl>();
    ASSERT_EQ(0, StartPage(*m_pPage));
    ASSERT_TRUE(live_test::Show(*m_pPage, 1280, 800));
    ASSERT_NO_FATAL_FAILURE(Query(1));
    GXM::QPlaybackProgressBar* pBar = ZoomedRow(0);
    ASSERT_TRUE(live_test::WaitFor([&] { return pBar->LockTimeRanges().size() == 2; }))
        << "the lock was split over the two files when it was made";
    EXPECT_EQ(2u, Grid()->Record(0)->vecRecordLock.size());
    EXPECT_EQ(kRecordStart + 3, pBar->LockTimeRanges()[0].nStart);
    EXPECT_EQ(kRecordStart + 25, pBar->LockTimeRanges()[1].nEnd);
    EXPECT_TRUE(ColumnHas(pBar, kRecordStart + 10, pBar->LockColor()));
    EXPECT_FALSE(ColumnHas(pBar, kRecordStart + 28, pBar->LockColor()));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(
        m_pPage->TimeLine()->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-queried-locks.png"));

    // Device records are never locked: every search asks its channels' locks, and the row shows none.
    EXPECT_GT(LockQueries(), 0u) << "the centre records' locks were asked";
    m_sim.SetRecordQueryBody(RecordBody(2, kTwoRecords));
    const size_t nBefore = m_sim.Requests().size();
    QSignalSpy locks(m_pPage->QueryEntry(), &GXM::QQueryRecordCtrl::SgnLockRecordNotify);
    ASSERT_NO_FATAL_FAILURE(Query(0, 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return locks.count() >= 1; }))
        << "the locks' answer reached the page";
    // A second search behind the first, which is done: what the first asked reached the
    // simulator before the second's first request (its log line), on the one connection.
    const size_t nBetween = m_sim.Requests().size();
    ASSERT_NO_FATAL_FAILURE(Query(0, 1));
    const std::vector<platformsim::Received> requests = m_sim.Requests();
    auto second = std::find_if(
        requests.begin() + long(nBetween), requests.end(),
        [](const platformsim::Received& r) { return r.operation == CFLCUOptNotifyRequest::kOperation; });
    ASSERT_NE(requests.end(), second);
    EXPECT_EQ(1, std::count_if(requests.begin() + long(nBefore), second, IsLockQuery))
        << "the device search asked the locks once";
    for (auto it = requests.begin() + long(nBefore); it != second; ++it) {
        if (IsLockQuery(*it)) {
            EXPECT_EQ(second->connection, it->connection) << "one connection keeps the order";
        }
    }
    EXPECT_TRUE(Grid()->Record(1)->vecRecordLock.empty());
    EXPECT_TRUE(ZoomedRow(1)->LockTimeRanges().empty());
}

// The row's filter button hides a record type on its row only; the panel's
// filter button sets every row.
TEST_F(RowMenu, TheRecordTypeFilterHidesTypesOnOneRowOrOnAll)
{
    m_sim.SetRecordQueryBody(RecordBody(2, kTwoRecords));
    ASSERT_NO_FATAL_FAILURE(Query(0, 0));
    ASSERT_NO_FATAL_FAILURE(Query(0, 1));
    GXM::QPlaybackProgressBar* pFirst = ZoomedRow(0);
    GXM::QPlaybackProgressBar* pSecond = m_pPage->TimeLine()->Bar(1);
    const QColor green(0x30, 0xa4, 0x6c);
    ASSERT_TRUE(ColumnHas(pFirst, kRecordStart + 5, green));
    ASSERT_TRUE(ColumnHas(pSecond, kRecordStart + 5, green));

    pFirst->GetTypeBtn()->click();
    GXM::QRecFilterWnd* pFilter = m_pPage->RecFilterWnd();
    ASSERT_NE(nullptr, pFilter);
    EXPECT_TRUE(pFilter->isVisible());
    EXPECT_TRUE(pFilter->Box(1)->isChecked());
    pFilter->Box(1)->setChecked(false);
    pFilter->OnBtnOk();
    EXPECT_FALSE(pFilter->isVisible());
    EXPECT_FALSE(ColumnHas(pFirst, kRecordStart + 5, green)) << "type 1 hidden on the first row";
    EXPECT_TRUE(ColumnHas(pSecond, kRecordStart + 5, green)) << "the second row keeps it";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_pPage->TimeLine()->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-row-filter.png"));

    // The panel's button: the boxes of all rows, which cancel leaves as they were.
    m_pPage->TimeLine()->FilterButton()->click();
    EXPECT_TRUE(pFilter->Box(1)->isChecked()) << "all rows still show type 1";
    pFilter->Box(1)->setChecked(false);
    pFilter->OnBtnCancel();
    EXPECT_TRUE(ColumnHas(pSecond, kRecordStart + 5, green));
    m_pPage->TimeLine()->FilterButton()->click();
    pFilter->Box(1)->setChecked(false);
    pFilter->OnBtnOk();
    EXPECT_FALSE(ColumnHas(pSecond, kRecordStart + 5, green));
    EXPECT_FALSE(m_pPage->RowShows(0, 1));
    EXPECT_TRUE(m_pPage->RowShows(0, 9));
}

// The rows' hour labels at widths from narrow to wide: no two meet.
TEST(PlaybackTimeLineLabels, NoTwoLabelsOfARowOverlap)
{
    GXM::QPlaybackProgressModule line;
    line.InitProgressBars(QNoDstDateTime(QDate(2026, 3, 5), QTime(12, 0)), 36, 4);
    line.show();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    for (int nWidth : {700, 1000, 1400, 1920}) {
        for (int nZoom : {1, 40, 96}) {
            SCOPED_TRACE("width " + std::to_string(nWidth) + ", zoom " + std::to_string(nZoom));
            line.resize(nWidth, 130);
            ASSERT_TRUE(live_test::WaitFor([&] { return line.width() == nWidth; }));
            line.ZoomSlider()->setValue(nZoom);
            for (int nRow : {0, 1}) {
                GXM::QPlaybackProgressBar* pBar = line.Bar(nRow);
                pBar->DrawProgress();
                const std::vector<QRect>& rects = pBar->HourLabelRects();
                // The top row carries the scale; a whole day always shows hours.
                if (nRow == 0 && nZoom == 1) {
                    EXPECT_FALSE(rects.empty());
                }
                for (size_t i = 0; i < rects.size(); ++i)
                    for (size_t j = i + 1; j < rects.size(); ++j)
                        EXPECT_FALSE(rects[i].intersects(rects[j])) << "labels " << i << " and " << j;
            }
        }
        line.grab().save(QString(KVA_ARTEFACT_DIR) + "/playback-time-line-" + QString::number(nWidth) +
                         ".png");
    }
}

// The organisation with matrix channels: a matrix server (device type 205,
// written as group 2 and index 5) with cameras, an output and an alarm input
// beside the encoder of the recording, and a device of type 4 with an output,
// which the picker does not show.
class MatrixPicker : public RecordPageTools {
protected:
    std::string Organisation() const override
    {
        return R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEC1"/>
  <Device id="DEC4"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$1" name="gate" channelType="1" rights="11"/>
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="111"/>
  </UnitNodes></Device>
  <Device id="DEC1" name="dec1" status="1" type="131077">
    <UnitNodes type="1">
      <Channel id="DEC1$1$0$0" name="dec-cam0" channelType="1" cameraType="0" rights="11"/>
      <Channel id="DEC1$1$0$1" name="dec-cam1" channelType="1" cameraType="2" rights="11"/>
    </UnitNodes>
    <UnitNodes type="2" index="0" subType="2"><Channel id="DEC1$2$0$0" name="out1" status="1" rights="1"/></UnitNodes>
    <UnitNodes type="3"><Channel id="DEC1$3$0$0" name="alarm1" rights="1"/></UnitNodes>
  </Device>
  <Device id="DEC4" name="dec4" status="1" type="65540">
    <UnitNodes type="1"><Channel id="DEC4$1$0$0" name="dec4-cam" channelType="1" rights="11"/></UnitNodes>
    <UnitNodes type="2" index="0" subType="2"><Channel id="DEC4$2$0$0" name="out4" status="1" rights="1"/></UnitNodes>
  </Device>
</Devices></Organization>)";
    }
};

TEST_F(MatrixPicker, ItsFilterHidesWhatItShouldAndOnlyAMatrixChannelIsTaken)
{
    ASSERT_NO_FATAL_FAILURE(PlayCell0());
    m_pPage->OnPlaybackMatrix(0);
    QUDSChnlSelTreeWnd* pPicker = m_pPage->MatrixSelWnd();
    ASSERT_NE(nullptr, pPicker);
    EXPECT_TRUE(pPicker->isVisible());
    EXPECT_EQ(0, pPicker->WndIndex());
    m_pPage->OnPlaybackMatrix(0);
    EXPECT_EQ(pPicker, m_pPage->MatrixSelWnd()) << "one picker at a time";

    const struct {
        const char* id;
        bool bShown;
    } items[] = {
        {"001", true},  // the root department, as in every organisation tree
        {"DEC1", true},        {"DEC1$2$0$0", true},
        {"DEC1$1$0$0", true},  {"DEC1$1$0$1", false},  // a camera of type 1
        {"DEC1$3$0$0", false},                         // an alarm input
        {"DEV1", false},       {"DEV1$1$0$2", false},  // an encoder
        {"DEC4", false},       {"DEC4$2$0$0", false},  // a device type outside the filter
    };
    // The shared tree worker sends the organisation after the picker registered.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPicker->ItemOf("DEC1$2$0$0") != nullptr; }));
    for (const auto& item : items)
        EXPECT_EQ(item.bShown, pPicker->ItemOf(item.id) != nullptr) << item.id;
    EXPECT_NE(nullptr, m_pPage->OrgTree()->FindItemById(kCamera)) << "the page's own tree is left as it was";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPicker->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-page-matrix-picker.png"));

    // A device and a camera are refused with the reason; the picker stays.
    QStringList asked;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        asked << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    });
    QSignalSpy chosen(pPicker, &QUDSChnlSelTreeWnd::sgnOnChnlSelected);
    for (const char* id : {"DEC1", "DEC1$1$0$0"}) {
        pPicker->TreeWnd()->SetCurrentItem(pPicker->ItemOf(id));
        pPicker->OkButton()->click();
        EXPECT_EQ(QStringList{"Please select one matrix channel first!"}, asked) << id;
        asked.clear();
    }
    EXPECT_EQ(0, chosen.count());
    EXPECT_EQ(pPicker, m_pPage->MatrixSelWnd());

    // The decoder output is taken: the page drops the picker.
    pPicker->TreeWnd()->SetCurrentItem(pPicker->ItemOf("DEC1$2$0$0"));
    pPicker->OkButton()->click();
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(std::string("DEC1$2$0$0"), chosen[0][0].value<std::string>());
    EXPECT_EQ(0, chosen[0][1].toInt());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pPage->MatrixSelWnd() == nullptr; }));

    // The close button cancels: nothing is sent to a matrix.
    m_pPage->OnPlaybackMatrix(0);
    pPicker = m_pPage->MatrixSelWnd();
    ASSERT_NE(nullptr, pPicker);
    QSignalSpy cancelled(pPicker, &QUDSChnlSelTreeWnd::sgnOnChnlSelected);
    pPicker->CloseButton()->click();
    ASSERT_EQ(1, cancelled.count());
    EXPECT_TRUE(cancelled[0][0].value<std::string>().empty());
    EXPECT_TRUE(live_test::WaitFor([&] { return m_pPage->MatrixSelWnd() == nullptr; }));
}

}  // namespace

// Only the ticked ranges download; "UnDownload" stops the ticked ones and
// says so when none is ticked.
TEST_F(RecordPageTools, OnlyTheTickedRangesDownloadAndUnDownloadStopsThem)
{
    ASSERT_NO_FATAL_FAILURE(PlayCell0());
    QTemporaryDir folder;
    QDownloadByDlg* pDlg = OpenDownloadOfCell0(folder.path());
    ASSERT_TRUE(pDlg->isVisible());
    pDlg->Tabs()->setCurrentIndex(QDownloadByDlg::kTabByTime);
    QDownloadByTimeWnd* pTime = pDlg->TimePage();
    pTime->AddButton(0)->click();
    ASSERT_EQ(2, pTime->RowCount());
    pTime->BeginEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart).toQDateTime());
    pTime->EndEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 10).toQDateTime());
    pTime->BeginEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 15).toQDateTime());
    pTime->EndEdit(1)->setDateTime(QNoDstDateTime::fromTime_t(kRecordStart + 25).toQDateTime());
    EXPECT_FALSE(pTime->IsRowTicked(0)) << "a new range waits for its tick";
    EXPECT_FALSE(pTime->IsRowTicked(1));
    EXPECT_EQ(-1, pDlg->StartDownload()) << "nothing ticked";
    EXPECT_FALSE(pDlg->IsDownloading());

    // A ticked range whose begin is not before its end is left out and told; the other starts.
    pTime->EndEdit(1)->setDateTime(pTime->BeginEdit(1)->dateTime());
    pTime->RowBox(0)->click();
    pTime->RowBox(1)->click();
    QStringList told;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        told << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    });
    ASSERT_EQ(0, pDlg->StartDownload()) << pDlg->StatusText().toStdString();
    EXPECT_EQ(QStringList{"Time configure Wrong!"}, told);
    EXPECT_EQ(QDownloadByTimeWnd::kWaiting, pTime->RowState(0));
    EXPECT_EQ(QDownloadByTimeWnd::kNew, pTime->RowState(1));
    EXPECT_EQ(-1, pTime->RowDownloadId(1));
    pTime->RowBox(1)->click();

    // Nothing ticked: told; the ticked running range: stopped.
    pTime->RowBox(0)->click();
    EXPECT_EQ(-1, pTime->UnDownloadTicked());
    EXPECT_EQ(QString("Please select a file!"), pTime->StatusText());
    EXPECT_TRUE(pDlg->IsDownloading());
    pTime->RowBox(0)->click();
    pTime->UnDownloadButton()->click();
    EXPECT_FALSE(pDlg->IsDownloading());
    EXPECT_EQ(QDownloadByTimeWnd::kNew, pTime->RowState(0));
    EXPECT_EQ(QString("Not Downloaded"), pTime->RowStateText(0));
    pDlg->hide();
}
