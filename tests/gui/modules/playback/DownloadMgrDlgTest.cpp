// The download manager and the download pages against the platform simulator
// with GStreamer's RTSP server sending the recording at four times its pace:
// downloads land in the downloaded list, as whole files or in pieces, and play
// in ffprobe; a lost server, a full disk or the program's end keep what came
// under the partial name; the re-download question lets the workers run on.
#include "RecordPageFixture.h"

#include "cfl/client/CFLCUGetRecordStatus.h"
#include "client/media/CDBHandler.h"
#include "client/media/CDownload.h"
#include "client/media/CDownloadThread.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "client/media/CRecordAccess.h"
#include "client/media/IDownloadListener.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QNotifyDlg.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/query/QQuerySubsscriber.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByFileWnd.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"
#include "gui/modules/playback/QDownloadListener.h"
#include "gui/modules/playback/QQueryRecordCtrl.h"
#include "gui/support/TestPageServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QUrl>

#include <thread>

#include <sys/resource.h>
#include <csignal>

namespace {

using GXM::QDownLoadMgrDlg;
using GXM::QDownloadTask;
using namespace playback_test;

RWSdk::RecordQueryItem File(int32_t nBegin, int32_t nEnd, const char* pszName)
{
    RWSdk::RecordQueryItem r;
    r.nBeginTime = nBegin;
    r.nEndTime = nEnd;
    r.nValue1 = 6;
    snprintf(r.szFileName, sizeof r.szFileName, "%s", pszName);
    return r;
}

// The manager over its own playback and download components, logged in to the simulator.
class DownloadMgr : public RecordPage {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RecordPage::SetUp());
        ASSERT_EQ(0, m_playback.Init(m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_download.Init(&m_playback));
        ASSERT_TRUE(m_dir.isValid());
        // The user's Videos folder is there; the program's folder in it is made at the first download.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath("Videos"));
        m_strFolder = m_dir.filePath("Videos/KVAClient");
        m_strStore = m_dir.filePath("downloads.json");
        ASSERT_EQ(0, m_db.Open(QFile::encodeName(m_dir.filePath("res")).constData(), "demo"));
        ASSERT_EQ(0, m_records.SetDBHandler(&m_db));
        NewManager();
    }
    void TearDown() override
    {
        m_pMgr.reset();
        m_download.DetachComponent();
        m_playback.DetachComponent();
        GXM::CDownloadThread::SetCutSize(104857600);
        RecordPage::TearDown();
    }
    std::string Organisation() const override
    {
        std::string s = kOrganisation;
        // The recording's channel may be downloaded (right 0x4).
        const std::string strPlayOnly = R"(name="yard" channelType="1" rights="11")";
        s.replace(s.find(strPlayOnly), strPlayOnly.size(), R"(name="yard" channelType="1" rights="111")");
        return s;
    }
    // As after a restart of the program: a new manager over the same component and list.
    void NewManager()
    {
        m_pMgr.reset();
        m_pMgr = std::make_unique<QDownLoadMgrDlg>();
        ASSERT_TRUE(m_pMgr->SetStore(m_strStore));
        ASSERT_EQ(0, m_pMgr->SetComponents(&m_download));
        m_pMgr->SetDeviceInfo(&m_info);
        m_pMgr->SetRecordAccess(&m_records);
        ASSERT_TRUE(live_test::Show(*m_pMgr, 900, 560));
    }
    QDownloadTask Yard(int64_t nBegin = kRecordStart) const
    {
        QDownloadTask t;
        t.strChannelId = kCamera;
        t.strChannelName = "yard";
        t.strDeviceName = "dev1";
        t.nBegin = nBegin;
        t.nEnd = kRecordStart + 30;
        t.nTotalKB = 300;
        t.nRecordType = 6;
        return t;
    }
    // The download started, or 0 with the test failed.
    int Start(const QDownloadTask& task)
    {
        QDownloadTask started;
        const int nResult = task.bByFile ? m_pMgr->StartByFile(task, m_strFolder, &started)
                                         : m_pMgr->StartByTime(task, m_strFolder, &started);
        EXPECT_EQ(0, nResult);
        return nResult == 0 ? started.nDownloadId : 0;
    }
    QDownloadTask Of(int nId) const { return m_pMgr->FindTask(nId).value_or(QDownloadTask()); }
    bool WaitState(int nId, int nState, int ms = 120000)
    {
        return live_test::WaitFor([&] { return m_pMgr->FindTask(nId) && Of(nId).nState == nState; }, ms);
    }
    bool WaitSomeData(int nId)
    {
        return live_test::WaitFor([&] { return Of(nId).nDoneKB > 0; });
    }
    // Waits for the download to leave the lists, dropped by the component.
    bool WaitDropped(int nId)
    {
        return live_test::WaitFor([&] { return !m_pMgr->FindTask(nId); }, 120000);
    }
    // Waits until what came of a download running into strFile holds a frame ffprobe reads.
    static bool WaitPlayablePart(const QString& strFile)
    {
        return live_test::WaitFor([&] { return Frames(strFile + ".part") > 0; }, 60000);
    }
    static int Frames(const QString& strFile)
    {
        std::string out;
        if (kva_test::RunProgram(
                {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                 "stream=nb_read_frames", "-of", "csv=p=0", strFile.toStdString()},
                &out) != 0)
            return -1;
        return atoi(out.c_str());
    }
    static std::string Stream(const QString& strFile)
    {
        std::string out;
        kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height", "-of", "csv=p=0", strFile.toStdString()},
                             &out);
        return out.substr(0, out.find_last_not_of("\r\n") + 1);
    }
    void Screenshot(const char* name)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(m_pMgr->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + name + ".png"));
    }
    bool WaitNotice(const QString& strText)
    {
        return live_test::WaitFor([&] {
            GXM::QNotifyDlg* pNotice = m_pBoxes->Services().NoticeWindow();
            return pNotice != nullptr && pNotice->isVisible() && pNotice->CurrentText().contains(strText);
        });
    }
    int LocalRows(const QDownloadTask& task)
    {
        return m_records.CountLocalRecordBySerial(QDownLoadMgrDlg::SerialIdOf(task).c_str());
    }

    GXM::CPlayback m_playback;
    GXM::CDownload m_download;
    QTemporaryDir m_dir;
    QString m_strFolder;
    QString m_strStore;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_records;
    std::unique_ptr<QDownLoadMgrDlg> m_pMgr;
};

TEST_F(DownloadMgr, ADownloadByTimeEndsInTheDownloadedListAndPlays)
{
    const int nId = Start(Yard());
    ASSERT_GT(nId, 0);
    const QString strFile = Of(nId).strFile;
    // Device, channel, range and an empty suffix field, in the program's folder made for it.
    EXPECT_EQ(m_strFolder + "/dev1_yard_" +
                  QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyyMMddhhmmss") + "_" +
                  QNoDstDateTime::fromTime_t(kRecordStart + 30).toString("yyyyMMddhhmmss") + "_.zav",
              strFile);
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString("Device Record"),
              m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColSource)->text());
    EXPECT_EQ(QString("Time Record"), m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColType)->text());
    ASSERT_TRUE(WaitSomeData(nId));
    m_pMgr->OnTimeout();
    const QString strState = m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text();
    EXPECT_TRUE(strState.endsWith("kb") || strState.contains("%(")) << strState.toStdString();
    Screenshot("download-manager-running");

    // Pause and continue, the buttons following the row's state.
    m_pMgr->SetRowChecked(0, 0, true);
    EXPECT_TRUE(m_pMgr->PauseButton()->isEnabled());
    EXPECT_FALSE(m_pMgr->DownloadButton()->isEnabled());
    m_pMgr->PauseButton()->click();
    EXPECT_EQ(int(QDownloadTask::kPaused), Of(nId).nState);
    EXPECT_TRUE(m_pMgr->DownloadButton()->isEnabled());
    EXPECT_FALSE(m_pMgr->PauseButton()->isEnabled());
    m_pMgr->DownloadButton()->click();
    EXPECT_EQ(int(QDownloadTask::kDownloading), Of(nId).nState);

    ASSERT_TRUE(WaitState(nId, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(0, m_pMgr->DownloadingModel()->rowCount());
    ASSERT_EQ(1, m_pMgr->DownloadedModel()->rowCount());
    EXPECT_TRUE(QFile::exists(strFile));
    EXPECT_FALSE(QFile::exists(strFile + ".part"));
    EXPECT_EQ("h264,320,240", Stream(strFile));
    EXPECT_LE(28 * 25, Frames(strFile)) << "the whole 30 s at 25 frames a second";
    ASSERT_TRUE(WaitNotice("Finish Downloading"));
    m_pMgr->Tabs()->setCurrentIndex(QDownLoadMgrDlg::kDownloadedList);
    Screenshot("download-manager-finished");

    // The file the component told finished is a local recording, under the serial id of its channel and
    // range.
    const QDownloadTask done = Of(nId);
    ASSERT_EQ(1, LocalRows(done));
    GXM::RecordInfo row;
    ASSERT_EQ(0, m_records.GetLocalRecordsBySerial(QDownLoadMgrDlg::SerialIdOf(done).c_str(), 1, &row));
    EXPECT_EQ(
        QFileInfo(strFile).absoluteFilePath(),
        QDir(QFile::decodeName(row.szFilePath.c_str())).filePath(QFile::decodeName(row.szFileName.c_str())));
    EXPECT_EQ(std::string(kCamera), row.szChnlID);
    EXPECT_EQ("yard", row.szChnlTitle);
    EXPECT_EQ("dev1", row.szDevTitle);
    EXPECT_GT(row.nLenth, 0);
    // Moved by the local resources page: the manager finds it where its row says.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("moved"));
    const QString strMoved = QDir(m_dir.filePath("moved")).filePath(QFileInfo(strFile).fileName());
    ASSERT_TRUE(QFile::rename(strFile, strMoved));
    row.szFilePath = QFile::encodeName(m_dir.filePath("moved") + "/").toStdString();
    ASSERT_EQ(0, m_records.UpdateLocalRecordPath(row));
    EXPECT_EQ(QFileInfo(strMoved).absoluteFilePath(),
              QFileInfo(m_pMgr->DownloadedPathOf(done)).absoluteFilePath());

    // A new opening lists the run's downloads from the component again.
    m_pMgr->hide();
    ASSERT_TRUE(live_test::Show(*m_pMgr, 900, 560));
    ASSERT_EQ(1, m_pMgr->DownloadedModel()->rowCount());
    EXPECT_EQ(nId, m_pMgr->RowDownloadId(QDownLoadMgrDlg::kDownloadedList, 0));

    // Delete: at once, the file and its local recording with it.
    m_pMgr->Tabs()->setCurrentIndex(QDownLoadMgrDlg::kDownloadedList);
    ASSERT_TRUE(QFile::rename(strMoved, strFile));
    m_pMgr->SetRowChecked(1, 0, true);
    m_pMgr->DeleteButton()->click();
    EXPECT_TRUE(m_pMgr->Tasks().isEmpty());
    EXPECT_FALSE(QFile::exists(strFile));
    EXPECT_EQ(0, LocalRows(done)) << "its local recording goes with it";
}

// A long download is cut into pieces only at frames whose time can be read
// (the component's own suite cuts dated streams): the record server's frames
// carry none, so the download stays one file under its range's name, one
// local recording that plays whole, and never a piece named with times that
// are not the recording's.
TEST_F(DownloadMgr, ALongStreamWithoutFrameTimesStaysOneFileUnderItsRangesName)
{
    GXM::CDownloadThread::SetCutSize(60 * 1024);
    const int nId = Start(Yard());
    ASSERT_GT(nId, 0);
    ASSERT_TRUE(WaitState(nId, QDownloadTask::kFinished)) << m_server.Log();
    const QDownloadTask done = Of(nId);
    EXPECT_EQ(QStringList{QFileInfo(done.strFile).fileName()}, QDir(m_strFolder).entryList(QDir::Files));
    EXPECT_TRUE(done.pieces.isEmpty());
    ASSERT_EQ(1, LocalRows(done));
    GXM::RecordInfo row;
    ASSERT_EQ(0, m_records.GetLocalRecordsBySerial(QDownLoadMgrDlg::SerialIdOf(done).c_str(), 1, &row));
    EXPECT_EQ(kRecordStart, row.nStartTime);
    EXPECT_LE(28 * 25, Frames(done.strFile)) << "the file holds the whole 30 s";
    m_pMgr->Tabs()->setCurrentIndex(QDownLoadMgrDlg::kDownloadedList);
    m_pMgr->SetRowChecked(1, 0, true);
    m_pMgr->DeleteButton()->click();
    EXPECT_FALSE(QFileInfo::exists(done.strFile));
    EXPECT_EQ(0, LocalRows(done));
}

TEST_F(DownloadMgr, ADownloadStartedAgainUnderANewIdRunsToItsEnd)
{
    const int nOld = Start(Yard());
    ASSERT_GT(nOld, 0);
    const QString strFile = Of(nOld).strFile;
    QSignalSpy replaced(m_pMgr.get(), &QDownLoadMgrDlg::sgnDownloadIdReplaced);
    const int nNew = m_download.ReDownload(nOld, m_pMgr->DownloadListener(), 0);
    ASSERT_GT(nNew, 0);
    ASSERT_NE(nOld, nNew);
    ASSERT_TRUE(live_test::WaitFor([&] { return replaced.count() == 1; }));
    EXPECT_EQ(nOld, replaced[0][0].toInt()) << "the pages follow the new id";
    EXPECT_EQ(nNew, replaced[0][1].toInt());
    ASSERT_TRUE(live_test::WaitFor([&] {
        return m_pMgr->DownloadingModel()->rowCount() == 1 &&
               m_pMgr->RowDownloadId(QDownLoadMgrDlg::kDownloadingList, 0) == nNew;
    }));
    ASSERT_TRUE(WaitState(nNew, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_TRUE(QFile::exists(strFile));
    EXPECT_LE(28 * 25, Frames(strFile)) << "the whole range, fetched again";
}

TEST_F(DownloadMgr, ThePagesDownloadsButtonOpensItsManagerOnItsScreen)
{
    QDownLoadMgrDlg* pPageMgr = m_pPage->DownloadMgrDlg();
    ASSERT_NE(nullptr, pPageMgr);
    EXPECT_FALSE(pPageMgr->isVisible());
    auto* pButton = m_pPage->findChild<QPushButton*>("BTN_DOWNLOADS");
    ASSERT_NE(nullptr, pButton);
    pButton->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return pPageMgr->isVisible(); }, 60000));
    EXPECT_TRUE(m_pPage->screen()->availableGeometry().contains(pPageMgr->frameGeometry().center()));
    EXPECT_EQ(0, pPageMgr->Tabs()->currentIndex());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPageMgr->grab().save(QString(KVA_ARTEFACT_DIR) + "/download-manager-from-page.png"));
}

TEST_F(DownloadMgr, TheByFileTableDownloadsCheckedCentreFilesAndMarksThemDone)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetManager(m_pMgr.get());
    wnd.SetDownloadFolder(m_strFolder);
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter,
                       {File(kRecordStart, kRecordStart + 15, "rec0.dav"),
                        File(kRecordStart + 15, kRecordStart + 30, "rec1.dav")});
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    wnd.Model()->SetChecked(0, true);
    const size_t nStreams = Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size();
    wnd.DownloadButton()->click();
    EXPECT_EQ(QString("1 downloads started"), wnd.StatusLabel()->text());
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, nStreams + 1));
    EXPECT_EQ("rec0.dav", Asked(CFLCUStartPlayBackRequest::kOperation, "filename").back());
    const QString strStarted = wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString();
    EXPECT_TRUE(strStarted == "Wait for Downloading" || strStarted == "Downloading")
        << strStarted.toStdString();
    ASSERT_EQ(1, m_pMgr->Tasks().size());
    const int nId = m_pMgr->Tasks().front().nDownloadId;
    const QString strFile = Of(nId).strFile;
    {
        // The stream is fetched as a download, named after its channel and device.
        const GXM::DownloadInfoMap jobs = m_download.GetDownloadInfos();
        const auto job = jobs.find(nId);
        ASSERT_NE(jobs.end(), job);
        EXPECT_EQ("yard", job->second->strText1);
        EXPECT_EQ("dev1", job->second->strText2);
        EXPECT_TRUE(job->second->bCutFiles) << "a long file comes in the component's pieces";
    }
    ASSERT_TRUE(WaitState(nId, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_TRUE(live_test::WaitFor([&] {
        return wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString() ==
               "Finish Downloading";
    }));
    ASSERT_TRUE(WaitNotice("Finish Downloading"));
    EXPECT_EQ(QString("Not Downloaded"),
              wnd.Model()->index(1, GXM::QDownloadByFileModel::kColState).data().toString());
    EXPECT_EQ(QString("Center"), m_pMgr->DownloadedModel()->item(0, QDownLoadMgrDlg::kColSource)->text());
    EXPECT_EQ("h264,320,240", Stream(strFile));
    EXPECT_GT(Frames(strFile), 0);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(wnd.grab().save(QString(KVA_ARTEFACT_DIR) + "/download-by-file.png"));

    // Already downloaded: the operator says no, nothing starts.
    int nAsked = 0;
    m_pBoxes->AnswerWith([&](QMessageBoxEx&) {
        ++nAsked;
        return GXM::Answer::Cancel;
    });
    wnd.Model()->SetChecked(0, true);
    EXPECT_EQ(0, wnd.DownloadChecked());
    EXPECT_EQ(1, nAsked);
    EXPECT_EQ(nStreams + 1, Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size());

    // A tick on one of the selected rows ticks them all; one that is not selected ticks itself.
    wnd.Table()->selectRow(0);
    wnd.Table()->selectionModel()->select(wnd.Model()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    wnd.Model()->SetChecked(1, true);
    EXPECT_TRUE(wnd.Model()->IsChecked(0)) << "selected with the row ticked";
    wnd.Model()->SetChecked(0, false);
    EXPECT_FALSE(wnd.Model()->IsChecked(1));
    wnd.Table()->clearSelection();
    wnd.Model()->SetChecked(1, true);
    EXPECT_FALSE(wnd.Model()->IsChecked(0));
    ASSERT_EQ(1, wnd.DownloadChecked());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pMgr->DownloadedModel()->rowCount() == 2; }, 60000))
        << m_server.Log();

    // Both downloaded: one question for the pass; "yes" takes the finished
    // entries off the list and fetches both again into the same files.
    QStringList before;
    for (const QDownloadTask& task : m_pMgr->Tasks())
        before << task.strFile;
    before.sort();
    nAsked = 0;
    m_pBoxes->AnswerWith([&](QMessageBoxEx&) {
        ++nAsked;
        return GXM::Answer::Ok;
    });
    wnd.Model()->SetChecked(0, true);
    wnd.Model()->SetChecked(1, true);
    EXPECT_EQ(2, wnd.DownloadChecked());
    EXPECT_EQ(1, nAsked) << "asked once for both files";
    EXPECT_EQ(0, m_pMgr->DownloadedModel()->rowCount()) << "the finished entries went";
    ASSERT_EQ(2, m_pMgr->Tasks().size());
    ASSERT_TRUE(live_test::WaitFor([&] { return m_pMgr->DownloadedModel()->rowCount() == 2; }, 60000))
        << m_server.Log();
    QStringList after;
    for (const QDownloadTask& task : m_pMgr->Tasks())
        after << task.strFile;
    after.sort();
    EXPECT_EQ(before, after) << "no second file under a new name";
    EXPECT_EQ(nStreams + 4, Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size());
}

TEST_F(DownloadMgr, ARecordThatDownloadsIsNotFetchedTwiceAndAPausedOneGoesOn)
{
    QDownloadTask file = Yard();
    file.nSource = QDownloadTask::kSourceCenter;
    file.nEnd = kRecordStart + 15;
    file.strRemoteName = "rec0.dav";
    file.bByFile = true;
    const size_t nStreams = Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size() + 1;
    const int nId = Start(file);
    ASSERT_GT(nId, 0);
    const QString strFile = Of(nId).strFile;
    // The query's file name is the suffix field of the local one.
    EXPECT_EQ(m_strFolder + "/dev1_yard_" +
                  QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyyMMddhhmmss") + "_" +
                  QNoDstDateTime::fromTime_t(kRecordStart + 15).toString("yyyyMMddhhmmss") + "_rec0.dav.zav",
              strFile);
    // The stream's request reaches the platform on the SDK's thread.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, nStreams));
    {
        // The component keeps the download's record under its id while it runs.
        const GXM::PlayBackCtrlDownloadMap running = m_download.GetDownloadInfoList();
        ASSERT_EQ(1u, running.count(nId));
        const GXM::PlayBackCtrl_DownLoad_Info& record = *running.at(nId);
        EXPECT_EQ(nId, record.nDownloadId);
        EXPECT_EQ(1, record.nStreamType);
        EXPECT_EQ(6, record.nRecordType);
        EXPECT_EQ(QFile::encodeName(strFile).toStdString(), record.strLocalName);
        EXPECT_EQ(QFileInfo(strFile).fileName().toStdString(), record.strFileName);
        EXPECT_EQ("rec0.dav_0_", record.GetFileSNid());
    }
    EXPECT_EQ(GXM::DownloadMgrResult::kAlreadyRunning, m_pMgr->StartByFile(file, m_strFolder));
    EXPECT_EQ(1, m_pMgr->Tasks().size());

    m_pMgr->SetRowChecked(0, 0, true);
    m_pMgr->OnPause();
    ASSERT_EQ(QDownloadTask::kPaused, Of(nId).nState);
    EXPECT_EQ(GXM::DownloadMgrResult::kResumed, m_pMgr->StartByFile(file, m_strFolder));
    EXPECT_EQ(QDownloadTask::kWaiting, Of(nId).nState);
    ASSERT_TRUE(WaitState(nId, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(1, m_pMgr->Tasks().size());
    EXPECT_EQ(nStreams, Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size())
        << "no second stream";
    EXPECT_FALSE(QFileInfo::exists(strFile.chopped(4) + "(1).zav"));
    EXPECT_GT(Frames(strFile), 0);
    EXPECT_EQ(0u, m_download.GetDownloadInfoList().count(nId));
    const GXM::PlayBackCtrlDownloadMap finished = m_download.GetDownloadInfoList2();
    ASSERT_EQ(1u, finished.count(nId));
    EXPECT_EQ(GXM::PlayBackCtrl_DownLoad_Info::kFinished, finished.at(nId)->nState);
    EXPECT_EQ(100, finished.at(nId)->nProgress);
}

// The page's rows follow the manager's download of their file through its
// states; the size of the ticked files is watched against the free space,
// and files too large for the disk are refused before anything starts.
TEST_F(DownloadMgr, TheByFileRowsShowTheDownloadsStatesAndTheTickedSizeMustFitTheDisk)
{
    GXM::QDownloadByFileWnd wnd;
    auto services = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&wnd, services);
    wnd.SetManager(m_pMgr.get());
    wnd.SetDownloadFolder(m_strFolder);
    RWSdk::RecordQueryItem first = File(kRecordStart, kRecordStart + 15, "rec0.dav");
    first.nValue2 = 1500;
    first.nSource = QDownloadTask::kSourceCenter;
    // Some terabytes: no test disk holds it.
    RWSdk::RecordQueryItem huge = File(kRecordStart + 15, kRecordStart + 30, "rec1.dav");
    huge.nValue2 = 0x7fffffff;
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter, {first, huge});
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    const auto cell = [&](int nRow, int nCol) { return wnd.Model()->index(nRow, nCol).data().toString(); };
    EXPECT_EQ(QString("1500"), cell(0, GXM::QDownloadByFileModel::kColLength));
    EXPECT_EQ(QString("Center"), cell(0, GXM::QDownloadByFileModel::kColSource));
    EXPECT_EQ(QString("Not Downloaded"), cell(0, GXM::QDownloadByFileModel::kColState));

    // Nothing ticked, then 1500 KB: the file size label says so at the next tick.
    EXPECT_EQ(QString("< 1M"), wnd.FileSizeLabel()->text());
    EXPECT_TRUE(wnd.DiskSizeLabel()->text().endsWith("M")) << wnd.DiskSizeLabel()->text().toStdString();
    EXPECT_EQ(wnd.DiskSizeLabel()->text(), m_pMgr->FreeDiskSizeLabel()->text()) << "the manager shows it too";
    wnd.Model()->SetChecked(0, true);
    EXPECT_TRUE(live_test::WaitFor([&] { return wnd.FileSizeLabel()->text() == "1M"; }))
        << wnd.FileSizeLabel()->text().toStdString();
    EXPECT_TRUE(wnd.IsSpaceEnough());

    // With the huge file ticked too nothing starts.
    wnd.Model()->SetChecked(1, true);
    wnd.DownloadButton()->click();
    EXPECT_EQ(QString("Space not Enough!"), services->AskedTexts());
    EXPECT_TRUE(m_pMgr->Tasks().isEmpty());
    EXPECT_FALSE(wnd.IsSpaceEnough());

    // The first alone downloads; paused in the manager, its row says so, then it finishes.
    wnd.Model()->SetChecked(1, false);
    wnd.DownloadButton()->click();
    ASSERT_EQ(1, m_pMgr->Tasks().size());
    const int nId = m_pMgr->Tasks().front().nDownloadId;
    m_pMgr->SetRowChecked(0, 0, true);
    m_pMgr->OnPause();
    ASSERT_EQ(QDownloadTask::kPaused, Of(nId).nState);
    EXPECT_TRUE(live_test::WaitFor([&] {
        return cell(0, GXM::QDownloadByFileModel::kColState) == "Pause Download";
    })) << cell(0, GXM::QDownloadByFileModel::kColState).toStdString();
    m_pMgr->OnDownload();
    ASSERT_TRUE(WaitState(nId, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return cell(0, GXM::QDownloadByFileModel::kColState) == "Finish Downloading"; }));
    EXPECT_EQ(QString("Not Downloaded"), cell(1, GXM::QDownloadByFileModel::kColState));

    // A folder whose parent is missing is not made: told once, nothing starts.
    wnd.SetDownloadFolder(m_dir.filePath("nowhere/KVAClient/"));
    wnd.Model()->SetChecked(0, false);
    wnd.Model()->SetChecked(1, false);
    RWSdk::RecordQueryItem small = File(kRecordStart + 15, kRecordStart + 30, "rec1.dav");
    small.nSource = QDownloadTask::kSourceCenter;
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter, {first, small});
    wnd.Model()->SetChecked(1, true);
    const int nTasks = m_pMgr->Tasks().size();
    wnd.DownloadButton()->click();
    EXPECT_EQ(QString("Space not Enough! | DownLoad Path is not exist!"), services->AskedTexts());
    EXPECT_EQ(nTasks, m_pMgr->Tasks().size());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("nowhere")));
}

TEST_F(DownloadMgr, TheByFilePageStopsTheTickedFilesDownloadsAndADoubleClickTicksARow)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetManager(m_pMgr.get());
    wnd.SetDownloadFolder(m_strFolder);
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter,
                       {File(kRecordStart, kRecordStart + 15, "rec0.dav"),
                        File(kRecordStart + 15, kRecordStart + 30, "rec1.dav")});
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    QStringList shown;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        if (box.isVisible())
            shown << box.m_txtMsg->text();
        return GXM::Answer::Ok;
    });
    // Nothing ticked: each button says so.
    wnd.DownloadButton()->click();
    wnd.UnDownloadButton()->click();
    EXPECT_EQ((QStringList{"Please select a file at least!", "Please select a file!"}), shown);
    EXPECT_TRUE(m_pMgr->Tasks().isEmpty());

    // The operator's double click: press, release, the double click and its release.
    const auto doubleClick = [&](int nRow) {
        const QPoint at =
            wnd.Table()->visualRect(wnd.Model()->index(nRow, GXM::QDownloadByFileModel::kColBegin)).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(wnd.Table()->viewport(), &event);
        }
    };
    doubleClick(0);
    ASSERT_TRUE(wnd.Model()->IsChecked(0)) << "a double click ticks the row";
    doubleClick(0);
    EXPECT_FALSE(wnd.Model()->IsChecked(0)) << "and another unticks it";
    wnd.ToggleRow(0);
    wnd.DownloadButton()->click();
    ASSERT_EQ(1, m_pMgr->Tasks().size());
    const QDownloadTask running = m_pMgr->Tasks().front();
    ASSERT_TRUE(running.IsRunning());

    // Stopped: the download, its partial file and the row's state go; a ticked row without a download stays.
    wnd.ToggleRow(0);
    wnd.ToggleRow(1);
    EXPECT_EQ(1, wnd.UnDownloadChecked());
    EXPECT_FALSE(m_pMgr->FindTask(running.nDownloadId));
    EXPECT_EQ(0, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_FALSE(QFileInfo::exists(running.strFile));
    EXPECT_FALSE(QFileInfo::exists(running.strFile + ".part"));
    EXPECT_EQ(QString("Not Downloaded"),
              wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString());
    EXPECT_EQ(QString("Not Downloaded"),
              wnd.Model()->index(1, GXM::QDownloadByFileModel::kColState).data().toString());
    EXPECT_EQ(2, shown.size()) << "no further box";
}

// "Save to AVI" on either page: the download is an AVI file of the stream, its
// name not changed to the stream's type; the file table does not take an AVI
// file for the download of its record.
TEST_F(DownloadMgr, SavedToAviADownloadIsAnAviFileThatPlays)
{
    const auto format = [](const QString& strFile) {
        std::string out;
        kva_test::RunProgram({"ffprobe", "-v", "error", "-show_entries", "format=format_name", "-of",
                              "csv=p=0", strFile.toStdString()},
                             &out);
        return out.substr(0, out.find_last_not_of("\r\n") + 1);
    };
    GXM::QDownloadByFileWnd wnd;
    wnd.SetManager(m_pMgr.get());
    wnd.SetDownloadFolder(m_strFolder);
    const std::vector<RWSdk::RecordQueryItem> files = {File(kRecordStart, kRecordStart + 15, "rec0.dav")};
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter, files);
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    EXPECT_FALSE(wnd.AviBox()->isChecked()) << "as the stream comes unless asked";
    wnd.AviBox()->click();
    wnd.Model()->SetChecked(0, true);
    wnd.DownloadButton()->click();
    ASSERT_EQ(1, m_pMgr->Tasks().size());
    const int nByFile = m_pMgr->Tasks().front().nDownloadId;
    const QString strByFile = Of(nByFile).strFile;
    EXPECT_TRUE(strByFile.endsWith(".avi")) << strByFile.toStdString();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(wnd.grab().save(QString(KVA_ARTEFACT_DIR) + "/download-by-file-avi.png"));
    ASSERT_TRUE(WaitState(nByFile, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(strByFile, Of(nByFile).strFile) << "an AVI keeps its name";
    EXPECT_EQ("avi", format(strByFile));
    EXPECT_EQ("h264,320,240", Stream(strByFile));
    EXPECT_GT(Frames(strByFile), 0);
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter, files);
    EXPECT_EQ(QString("Not Downloaded"),
              wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString())
        << "an AVI file is not the file the record downloads to";

    QDownloadTask byTime = Yard();
    byTime.bSaveAsAvi = true;
    const int nByTime = Start(byTime);
    ASSERT_GT(nByTime, 0);
    const QString strByTime = Of(nByTime).strFile;
    EXPECT_TRUE(strByTime.endsWith(".avi")) << strByTime.toStdString();
    ASSERT_TRUE(WaitState(nByTime, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ("avi", format(strByTime));
    EXPECT_LE(28 * 25, Frames(strByTime)) << "the whole 30 s at 25 frames a second";
}

TEST_F(DownloadMgr, TheReDownloadQuestionLeavesTheWorkersRunning)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetManager(m_pMgr.get());
    wnd.SetDownloadFolder(m_strFolder);
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter,
                       {File(kRecordStart, kRecordStart + 15, "rec0.dav")});
    wnd.Model()->SetChecked(0, true);
    ASSERT_EQ(1, wnd.DownloadChecked());
    const int nFirst = m_pMgr->Tasks().front().nDownloadId;
    ASSERT_TRUE(WaitState(nFirst, QDownloadTask::kFinished)) << m_server.Log();
    // Another range runs on the component's threads while the question is up.
    const int nRunning = Start(Yard(kRecordStart + 2));
    ASSERT_TRUE(WaitSomeData(nRunning));
    int nBefore = -1;
    int nDuring = -1;
    m_pBoxes->AnswerWith([&](QMessageBoxEx&) {
        // No event loop turns here: only the workers can raise the count.
        nBefore = m_pMgr->ReportsFromWorkers();
        for (int n = 0; n < 100 && m_pMgr->ReportsFromWorkers() <= nBefore + 3; ++n)
            QThread::msleep(50);
        nDuring = m_pMgr->ReportsFromWorkers();
        return GXM::Answer::Ok;
    });
    wnd.Model()->SetChecked(0, true);
    ASSERT_EQ(1, wnd.DownloadChecked());
    EXPECT_GT(nDuring, nBefore + 3) << "the workers reported while the question was asked";
    ASSERT_TRUE(WaitState(nRunning, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_LE(25 * 25, Frames(Of(nRunning).strFile));
}

// A download the program's end stops keeps what came under its partial name;
// the next run lists it stopped beside the finished ones, and "download"
// fetches it again into its own file.
TEST_F(DownloadMgr, TheProgramsEndKeepsWhatCameAsAPartialFile)
{
    const int nDone = Start(Yard(kRecordStart + 20));
    ASSERT_TRUE(WaitState(nDone, QDownloadTask::kFinished)) << m_server.Log();
    const QString strDone = Of(nDone).strFile;
    const int nId = Start(Yard());
    const QString strFile = Of(nId).strFile;
    ASSERT_TRUE(WaitSomeData(nId));
    ASSERT_TRUE(WaitPlayablePart(strFile));
    m_pMgr->Detach();
    EXPECT_FALSE(m_pMgr->FindTask(nId));
    EXPECT_FALSE(QFileInfo::exists(strFile)) << "not taken for the whole recording";
    const int nCut = Frames(strFile + ".part");
    EXPECT_GT(nCut, 0) << "what came plays";
    EXPECT_LT(nCut, 28 * 25);
    // The program's next run: a new component, the list read back.
    m_pMgr.reset();
    m_download.DetachComponent();
    ASSERT_EQ(0, m_download.Init(&m_playback));
    ASSERT_NO_FATAL_FAILURE(NewManager());
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    ASSERT_EQ(1, m_pMgr->DownloadedModel()->rowCount());
    const int nStopped = m_pMgr->RowDownloadId(QDownLoadMgrDlg::kDownloadingList, 0);
    EXPECT_EQ(strFile, Of(nStopped).strFile);
    EXPECT_EQ(int(QDownloadTask::kStopped), Of(nStopped).nState);
    EXPECT_EQ(strDone, Of(m_pMgr->RowDownloadId(QDownLoadMgrDlg::kDownloadedList, 0)).strFile);
    m_pMgr->SetRowChecked(QDownLoadMgrDlg::kDownloadingList, 0, true);
    EXPECT_FALSE(m_pMgr->PauseButton()->isEnabled());
    ASSERT_TRUE(m_pMgr->DownloadButton()->isEnabled());
    QSignalSpy replaced(m_pMgr.get(), &QDownLoadMgrDlg::sgnDownloadIdReplaced);
    m_pMgr->DownloadButton()->click();
    ASSERT_EQ(1, replaced.count());
    const int nAgain = replaced[0][1].toInt();
    EXPECT_EQ(nStopped, replaced[0][0].toInt());
    EXPECT_FALSE(m_pMgr->FindTask(nStopped));
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(nAgain, m_pMgr->RowDownloadId(QDownLoadMgrDlg::kDownloadingList, 0));
    ASSERT_TRUE(WaitState(nAgain, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(strFile, Of(nAgain).strFile);
    EXPECT_LE(25 * 25, Frames(strFile)) << "the whole range this time";
    EXPECT_FALSE(QFileInfo::exists(strFile + ".part"));
    EXPECT_EQ(2, m_pMgr->DownloadedModel()->rowCount());
}

// A server lost midway: the operator is told why, the download leaves the
// lists and the pages, and what came stays under the partial name.
TEST_F(DownloadMgr, ALostServerIsToldAndWhatCamePlays)
{
    QSignalSpy forgotten(m_pMgr.get(), &QDownLoadMgrDlg::sgnDownloadForgotten);
    const int nId = Start(Yard());
    const QString strFile = Of(nId).strFile;
    ASSERT_TRUE(WaitSomeData(nId));
    ASSERT_TRUE(WaitPlayablePart(strFile));
    m_server.Stop();
    ASSERT_TRUE(WaitDropped(nId));
    EXPECT_EQ(0, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(0, m_pMgr->DownloadedModel()->rowCount());
    ASSERT_TRUE(live_test::WaitFor([&] { return forgotten.count() == 1; }));
    EXPECT_EQ(nId, forgotten[0][0].toInt());
    ASSERT_TRUE(WaitNotice("Fail to Download"));
    EXPECT_FALSE(QFileInfo::exists(strFile)) << "not taken for the whole recording";
    EXPECT_GT(Frames(strFile + ".part"), 0)
        << "what came plays: " << QDir(m_strFolder).entryList().join(",").toStdString();
    Screenshot("download-manager-server-lost");
}

// A download by file that the record server drops midway: nothing under the
// finished name, among the downloaded files or the local recordings says it
// is a whole recording.
TEST_F(DownloadMgr, AFileDownloadCutByALostServerKeepsItsPartialNameAndIsNeverListedAsWhole)
{
    QDownloadTask file = Yard();
    file.nSource = QDownloadTask::kSourceCenter;
    file.strRemoteName = "rec0.dav";
    file.bByFile = true;
    const int nId = Start(file);
    const QDownloadTask task = Of(nId);
    // A good part of the record has come when the server goes.
    ASSERT_TRUE(live_test::WaitFor([&] { return Of(nId).nDoneKB >= 20; })) << m_server.Log();
    m_server.Stop();
    ASSERT_TRUE(WaitDropped(nId));
    EXPECT_EQ(0, m_pMgr->DownloadedModel()->rowCount());
    EXPECT_FALSE(QFileInfo::exists(task.strFile)) << QDir(m_strFolder).entryList().join(",").toStdString();
    EXPECT_GT(Frames(task.strFile + ".part"), 0) << "what came plays";
    EXPECT_EQ(0, LocalRows(task)) << "no local recording of a file cut short";
}

TEST_F(DownloadMgr, AFullDiskIsToldAndWhatCamePlays)
{
    // Files of this process may not grow past a limit while it runs, as on a full disk.
    const rlim_t kLimit = 8 * 1024;
    struct FileLimit {
        rlimit old{};
        explicit FileLimit(rlim_t n)
        {
            signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = n;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileLimit() { setrlimit(RLIMIT_FSIZE, &old); }
    };
    QString strFile;
    {
        FileLimit limit(kLimit);
        const int nId = Start(Yard());
        strFile = Of(nId).strFile;
        ASSERT_TRUE(WaitDropped(nId)) << m_server.Log();
    }
    ASSERT_TRUE(WaitNotice("The disk is full"));
    EXPECT_EQ(0, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_FALSE(QFile::exists(strFile)) << "not taken for the whole recording";
    const QString strPart = strFile + ".part";
    ASSERT_TRUE(QFile::exists(strPart));
    EXPECT_GE(QFileInfo(strPart).size(), 1);
    EXPECT_LE(QFileInfo(strPart).size(), qint64(kLimit));
    EXPECT_EQ("h264,320,240", Stream(strPart));
    const int nFrames = Frames(strPart);
    EXPECT_GT(nFrames, 0) << "what came plays";
    EXPECT_LT(nFrames, 28 * 25) << "it stopped where the disk filled";
    Screenshot("download-manager-disk-full");
}

// The calendar of the record query panel against the simulator's record days:
// the days of the ticked channels in the shown month, from the chosen source.
TEST_F(DownloadMgr, TheCalendarMarksTheTickedChannelsRecordDaysOfTheShownMonth)
{
    GXM::QQueryRecordCtrl* pPanel = m_pPage->QueryEntry();
    GXM::QDeviceTreeWnd* pTree = m_pPage->OrgTree();
    ASSERT_TRUE(live_test::WaitFor([&] { return pTree->FindItemById(kCamera) != nullptr; }));
    if (!pPanel->SourceButton(2)->isChecked())
        pPanel->SourceButton(2)->click();
    m_sim.SetRecordDays("1,2,17");
    ASSERT_EQ(0, pPanel->Calendar()->SetDate(2026, 12, 1));
    ASSERT_TRUE(Tick(pTree, kCamera, true));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pPanel->MarkedDays(2026, 12).isEmpty(); }, 60000));
    EXPECT_EQ(QSet<int>({1, 2, 17}), pPanel->MarkedDays(2026, 12));
    EXPECT_EQ("202612", Asked(CFLCUGetRecordStatusRequest::kOperation, "data").back());
    EXPECT_EQ("2", Asked(CFLCUGetRecordStatusRequest::kOperation, "type").back()) << "device records";

    // Another month is asked for its own days; the last month's are forgotten.
    m_sim.SetRecordDays("5");
    pPanel->Calendar()->NextButton()->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return !pPanel->MarkedDays(2027, 1).isEmpty(); }, 60000));
    EXPECT_EQ(QSet<int>({5}), pPanel->MarkedDays(2027, 1));
    EXPECT_TRUE(pPanel->MarkedDays(2026, 12).isEmpty());
    // An answer for a month no longer shown, or for the other source, changes no mark.
    EXPECT_EQ(-1, pPanel->OnQueryHasRecordDate(kCamera, "1,2,17", 2026, 12, 2));
    EXPECT_EQ(-1, pPanel->OnQueryHasRecordDate(kCamera, "9", 2027, 1, 3));
    EXPECT_EQ(QSet<int>({5}), pPanel->MarkedDays(2027, 1));
    // The platform may also give one flag a day.
    EXPECT_EQ(0, pPanel->OnQueryHasRecordDate(kCamera, "0,0,1,0,1", 2027, 1, 2));
    EXPECT_EQ(QSet<int>({3, 5}), pPanel->MarkedDays(2027, 1));
    // The calendar shows them: marked days alike, and unlike the others.
    GXM::QCalendarCtrl* pCalendar = pPanel->Calendar();
    EXPECT_EQ(pCalendar->DayItem(3)->background(), pCalendar->DayItem(5)->background());
    EXPECT_NE(pCalendar->DayItem(3)->background(), pCalendar->DayItem(4)->background());
    EXPECT_EQ(pCalendar->DayItem(4)->background(), pCalendar->DayItem(6)->background());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPanel->grab().save(QString(KVA_ARTEFACT_DIR) + "/query-record-calendar.png"));

    // Unticked, the channel's days go; ticked again, they are asked again.
    const int nSent = pPanel->DateQueriesSent();
    ASSERT_TRUE(Tick(pTree, kCamera, false));
    EXPECT_TRUE(pPanel->DateChannels().isEmpty());
    EXPECT_TRUE(pPanel->MarkedDays(2027, 1).isEmpty());
    ASSERT_TRUE(Tick(pTree, kCamera, true));
    EXPECT_EQ(nSent + 1, pPanel->DateQueriesSent());
    ASSERT_TRUE(live_test::WaitFor([&] { return pPanel->MarkedDays(2027, 1) == QSet<int>({5}); }, 60000));
    // Unticking the device forgets the days of each of its channels.
    ASSERT_TRUE(Tick(pTree, "DEV1$1$0$1", true));
    EXPECT_EQ(2, pPanel->DateChannels().size());
    ASSERT_TRUE(Tick(pTree, "DEV1", false));
    EXPECT_TRUE(pPanel->DateChannels().isEmpty());
    EXPECT_TRUE(pPanel->MarkedDays(2027, 1).isEmpty());

    // The demo site records around the clock: today is marked in this month, from the centre.
    m_sim.SetRecordDays("");
    m_sim.SetDemoRecords(true);
    pPanel->SourceButton(3)->click();
    const QDate today = QDate::currentDate();
    ASSERT_EQ(0, pPanel->Calendar()->SetDate(today.year(), today.month(), today.day()));
    ASSERT_TRUE(Tick(pTree, "DEV1$1$0$1", true));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pPanel->MarkedDays(today.year(), today.month()).isEmpty(); },
                                   60000));
    EXPECT_TRUE(pPanel->MarkedDays(today.year(), today.month()).contains(today.day()));
    EXPECT_EQ("1", Asked(CFLCUGetRecordStatusRequest::kOperation, "type").back()) << "centre records";
}

// Record days of device recordings are asked only of devices that can answer.
TEST_F(DownloadMgr, AMakerTwoDevicesRecordingIsNamedHav)
{
    const std::string strOrg =
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV3"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="111"/></UnitNodes></Device>
  <Device id="DEV3" name="dev3" status="1" type="1" manufacturer=" 2"><UnitNodes type="1">
    <Channel id="DEV3$1$0$0" name="gate" channelType="1" rights="111"/></UnitNodes></Device>
</Devices></Organization>)";
    GXM::CDeviceInfoOper info;
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(info, m_entity.get(), strOrg));
    EXPECT_EQ("zav", QDownLoadMgrDlg().FileExtensionOf("DEV3$1$0$0")) << "without device data";
    m_pMgr->SetDeviceInfo(&info);
    const struct {
        const char* what;
        const char* channel;
        const char* ext;
        int maker;  // what a download of the channel passes as its device's maker
    } rows[] = {
        {"maker 1", "DEV1$1$0$2", "zav", 1},
        {"maker 2", "DEV3$1$0$0", "hav", 2},
        {"an unknown channel", "DEV9$1$0$0", "zav", 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.ext, m_pMgr->FileExtensionOf(row.channel).toStdString()) << row.what;
        EXPECT_EQ(row.maker, m_pMgr->MakerOf(row.channel)) << row.what;
    }
    m_pMgr->SetDeviceInfo(nullptr);

    // A taken name is numbered with the same extension.
    ASSERT_TRUE(QDir().mkpath(m_strFolder));
    const QString strFirst = QDownLoadMgrDlg::MakeDownloadFileName(m_strFolder, "dev3", "gate", kRecordStart,
                                                                   kRecordStart + 30, QString(), "hav");
    ASSERT_TRUE(strFirst.endsWith(".hav")) << strFirst.toStdString();
    QFile taken(strFirst);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(strFirst.chopped(4) + "(1).hav",
              QDownLoadMgrDlg::MakeDownloadFileName(m_strFolder, "dev3", "gate", kRecordStart,
                                                    kRecordStart + 30, QString(), "hav"));
}

TEST_F(DownloadMgr, TheCalendarAsksNoDaysOfADeviceThatCannotAnswer)
{
    const std::string strOrg =
        R"(<Organization><Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV2"/><Device id="DEV3"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="111"/></UnitNodes></Device>
  <Device id="DEV2" name="dev2" status="0" type="1" manufacturer="1"><UnitNodes type="1">
    <Channel id="DEV2$1$0$0" name="shed" channelType="1" rights="111"/></UnitNodes></Device>
  <Device id="DEV3" name="dev3" status="1" type="1" manufacturer="2"><UnitNodes type="1">
    <Channel id="DEV3$1$0$0" name="gate" channelType="1" rights="111"/></UnitNodes></Device>
</Devices></Organization>)";
    GXM::CDeviceInfoOper info;
    ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(info, m_entity.get(), strOrg));
    GXM::QQueryRecordCtrl panel;
    EXPECT_FALSE(panel.CanAskDays("DEV1$1$0$2", 2)) << "without device data no device is asked";
    GXM::CQueryComponent query;
    ASSERT_EQ(0, query.SetWSdkPlayBack(m_entity.get()));
    ASSERT_EQ(0, panel.InitQuery(&info, &query, &m_oprLog));
    const struct {
        const char* what;
        const char* channel;
        int nSource;
        bool bAsk;
    } rows[] = {
        {"an online device", "DEV1$1$0$2", 2, true},
        {"an offline device", "DEV2$1$0$0", 2, false},
        {"a device keeping no days", "DEV3$1$0$0", 2, false},
        {"an unknown channel", "DEV9$1$0$0", 2, false},
        {"central storage answers for an offline device", "DEV2$1$0$0", 3, true},
        {"no such source", "DEV1$1$0$2", 1, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.bAsk, panel.CanAskDays(row.channel, row.nSource)) << row.what;
    panel.UnInit();
    query.DetachComponent();
}

}  // namespace
