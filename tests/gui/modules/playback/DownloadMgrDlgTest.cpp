// The download manager and the query result adapter. The manager runs
// against the platform simulator with GStreamer's RTSP server sending the
// recording at four times its pace: downloads by time land in the downloaded
// list and play in ffprobe, survive the program ending, report a lost server
// in their row, and the re-download question lets the workers run on.
#include "RecordPageFixture.h"

#include "cfl/client/CFLCUGetRecordStatus.h"
#include "client/media/CDBHandler.h"
#include "client/media/CDownload.h"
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
#include "gui/modules/playback/QDownloadTaskStore.h"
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
using GXM::QDownloadTaskStore;
using namespace playback_test;

QDownloadTask Task(const QString& strFile, int nState, int64_t nBegin = kRecordStart, int64_t nKB = 100)
{
    QDownloadTask t;
    t.strFile = strFile;
    t.strChannelId = kCamera;
    t.strChannelName = "yard";
    t.strDeviceName = "dev1";
    t.nBegin = nBegin;
    t.nEnd = nBegin + 30;
    t.nTotalKB = nKB;
    t.nDoneKB = nState == QDownloadTask::kFinished ? nKB : nKB / 2;
    t.nProgress = 50;
    t.nState = nState;
    return t;
}

TEST(DownloadTaskStore, KeepsTheListAndBringsRunningTasksBackInterrupted)
{
    QTemporaryDir dir;
    const QDownloadTaskStore store(dir.filePath("sub/downloads.json"));
    QList<QDownloadTask> none;
    EXPECT_TRUE(store.Load(none)) << "no file yet is an empty list";
    EXPECT_TRUE(none.isEmpty());

    const struct {
        int nSaved;
        int nLoaded;
    } rows[] = {{QDownloadTask::kWaiting, QDownloadTask::kInterrupted},
                {QDownloadTask::kDownloading, QDownloadTask::kInterrupted},
                {QDownloadTask::kPaused, QDownloadTask::kInterrupted},
                {QDownloadTask::kFinished, QDownloadTask::kFinished},
                {QDownloadTask::kFailed, QDownloadTask::kFailed},
                {QDownloadTask::kInterrupted, QDownloadTask::kInterrupted},
                {42, QDownloadTask::kInterrupted}};
    QList<QDownloadTask> saved;
    for (const auto& row : rows)
        saved.append(Task(dir.filePath(QString("f%1.zav").arg(saved.size())), row.nSaved));
    saved[0].strChannelName = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8 \"gate\"");
    // Entries nobody could download again are dropped on reading, not the list.
    QDownloadTask bad = Task(dir.filePath("bad.zav"), QDownloadTask::kFinished);
    bad.nEnd = bad.nBegin;
    saved.append(bad);
    ASSERT_TRUE(store.Save(saved));

    QList<QDownloadTask> loaded;
    ASSERT_TRUE(store.Load(loaded));
    ASSERT_EQ(int(std::size(rows)), loaded.size());
    for (int n = 0; n < loaded.size(); ++n) {
        SCOPED_TRACE(n);
        QDownloadTask expected = saved[n];
        expected.nState = rows[n].nLoaded;
        EXPECT_TRUE(expected == loaded[n]);
        EXPECT_EQ(-1, loaded[n].nDownloadId);
    }

    QFile broken(store.Path());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"downloads\": [");
    broken.close();
    QString strError;
    EXPECT_FALSE(store.Load(loaded, &strError));
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_TRUE(loaded.isEmpty());
}

TEST(DownloadMgrDlg, NamesRecordTypesAsTheOperatorKnowsThem)
{
    const struct {
        int nType;
        const char* name;
    } rows[] = {{0, ""},
                {1, "Manual Record"},
                {2, "Alarm Record"},
                {3, "Move Detection"},
                {4, "Video Lost"},
                {5, "Video Shelter"},
                {6, "Time Record"},
                {7, "Time Record"},
                {9, ""},
                {10, "Alarm Record"},
                {299, "Alarm Record"},
                {300, "IVS Alarm"},
                {1000, "IVS Alarm"},
                {1001, ""},
                {-1, ""}};
    for (const auto& row : rows)
        EXPECT_EQ(QString(row.name), QDownLoadMgrDlg::RecordTypeName(row.nType)) << row.nType;
}

// A component whose downloads by time end at once: the finish is told to
// the listener of the last start, the file written or not.
class EndingDownloads : public GXM::IDownloadComponent {
public:
    int DownloadDeviceStreamByTime(const char*, int64_t, int64_t, const char* localName, int64_t, int,
                                   GXM::IDownloadListener* listener, int, bool, const char*, const char*,
                                   int saveAsAvi) override
    {
        m_pListener = listener;
        m_strFile = localName;
        m_nAvi = saveAsAvi;
        return ++m_nId;
    }
    void Finish(bool bWritten)
    {
        if (bWritten) {
            QFile file(QString::fromStdString(m_strFile));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("RIFF");
        }
        m_pListener->OnDownloadProgressResult(-1, 4, m_nId, m_pListener, 0);
    }
    int Init(GXM::IPlaybackComponent*) override { return 0; }
    int DownloadCenterStreamByTime(const char*, int64_t, int64_t, const char*, int64_t, int,
                                   GXM::IDownloadListener*, int, bool, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadCenterStreamByFile(const char*, const RWSdk::PlaybackSourceInfo*, const char*, int64_t, int,
                                   GXM::IDownloadListener*, bool, const char*, const char*, int) override
    {
        return -1;
    }
    int DownloadDeviceStreamByTime(const std::vector<std::string>&, int, const std::vector<int64_t>&,
                                   const std::vector<int64_t>&, const char*, int64_t, int,
                                   GXM::IDownloadListener*, int, int) override
    {
        return -1;
    }
    int DownloadDeviceStreamByFile(const char*, const char*, int, int, const char*, int64_t,
                                   const RWSdk::PlaybackSourceInfo*, int, GXM::IDownloadListener*,
                                   int) override
    {
        return -1;
    }
    int DownloadDeviceStreamByFile(const char*, const RWSdk::PlaybackSourceInfo*, const char*, int64_t, int,
                                   GXM::IDownloadListener*, bool, const char*, const char*, int) override
    {
        return -1;
    }
    int StopDownload(int, bool) override { return 0; }
    int PauseDownload(int) override { return 0; }
    int ContinueDownload(int) override { return 0; }
    int StopAllDownload() override { return 0; }
    int PauseAllDownload() override { return 0; }
    int ContinueAllDownload() override { return 0; }
    int ReDownload(int, GXM::IDownloadListener*, int) override { return -1; }
    int AddListen(GXM::IDownloadListener*, bool) override { return 0; }
    int DeleteListen(GXM::IDownloadListener*) override { return 0; }
    int UnInit() override { return 0; }
    GXM::DownloadInfoMap GetDownloadInfos() override { return {}; }
    int DetachComponent() override { return 0; }
    GXM::PlayBackCtrlDownloadMap GetDownloadInfoList() override { return {}; }
    GXM::PlayBackCtrlDownloadMap GetDownloadInfoList2() override { return {}; }
    GXM::DownloadInfoManager* GetDownloadInfoManager() override { return nullptr; }
    int GetDownloadQueryId(int) override { return -1; }
    int SetCountMarkedFiles(bool) override { return 0; }
    int SetCutFileSize(int) override { return 0; }

    GXM::IDownloadListener* m_pListener = nullptr;
    std::string m_strFile;
    int m_nAvi = -1;
    int m_nId = 0;
};

// An AVI download the recorder wrote nothing of is a failure, not a
// finished download of a file that is not there.
TEST(DownloadMgrDlg, AnAviDownloadThatWroteNoFileFails)
{
    QTemporaryDir dir;
    EndingDownloads component;
    QDownLoadMgrDlg dlg;
    ASSERT_TRUE(dlg.SetStore(dir.filePath("downloads.json")));
    ASSERT_EQ(0, dlg.SetComponents(&component));
    const struct {
        const char* what;
        bool bAvi;
        bool bWritten;
        int nState;
    } rows[] = {
        {"an AVI written", true, true, QDownloadTask::kFinished},
        {"an AVI of nothing", true, false, QDownloadTask::kFailed},
        {"as the stream came", false, true, QDownloadTask::kFinished},
    };
    int64_t nBegin = kRecordStart;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDownloadTask task = Task(QString(), QDownloadTask::kWaiting, nBegin += 100);
        task.bSaveAsAvi = row.bAvi;
        ASSERT_EQ(0, dlg.StartByTime(task, dir.path()));
        EXPECT_EQ(row.bAvi ? 1 : 0, component.m_nAvi);
        EXPECT_EQ(row.bAvi, dlg.Tasks().back().strFile.endsWith(".avi"));
        ASSERT_NO_FATAL_FAILURE(component.Finish(row.bWritten));
        const QString strFile = dlg.Tasks().back().strFile;
        ASSERT_TRUE(live_test::WaitFor([&] { return !dlg.FindTask(strFile)->IsRunning(); }));
        EXPECT_EQ(row.nState, dlg.FindTask(strFile)->nState);
        if (row.nState == QDownloadTask::kFailed) {
            EXPECT_EQ(QString("The record stream could not be saved as AVI: download it without AVI"),
                      dlg.FindTask(strFile)->strReason);
        }
    }
}

// Downloads by time of the centre's records, each ending when told.
class CentreDownloads : public EndingDownloads {
public:
    int DownloadCenterStreamByTime(const char*, int64_t, int64_t, const char*, int64_t, int,
                                   GXM::IDownloadListener* listener, int, bool, const char*, const char*,
                                   int) override
    {
        m_pListener = listener;
        return ++m_nId;
    }
    void Finish(int nId) { m_pListener->OnDownloadProgressResult(-1, 4, nId, m_pListener, 0); }
    void Cancel(int nId) { m_pListener->OnCancelDownload(-1, 0, nId, m_pListener); }
};

// A centre series noted while downloads read it is dropped once the last of them
// finishes or is deleted; one no download reads is never noted.
TEST(DownloadMgrDlg, ANotedSeriesIsClearedAfterTheLastDownloadReadingItEnds)
{
    QTemporaryDir dir;
    CentreDownloads component;
    QDownLoadMgrDlg dlg;
    ASSERT_TRUE(dlg.SetStore(dir.filePath("downloads.json")));
    ASSERT_EQ(0, dlg.SetComponents(&component));
    QSignalSpy cleared(&dlg, &QDownLoadMgrDlg::sgnClearCenterFile);
    int64_t nBegin = kRecordStart;
    // A download of query q's series (by time of the centre, unless told otherwise).
    const auto start = [&](int nQueryId, int nSource = QDownloadTask::kSourceCenter) {
        QDownloadTask task = Task(QString(), QDownloadTask::kWaiting, nBegin += 100);
        task.nSource = nSource;
        task.nQueryId = nQueryId;
        EXPECT_EQ(0, dlg.StartByTime(task, dir.path()));
        return dlg.Tasks().back().strFile;
    };
    // Only the row of this file checked in the downloading list.
    const auto checkOnly = [&](const QString& strFile) {
        for (int n = 0; n < dlg.DownloadingModel()->rowCount(); ++n)
            dlg.SetRowChecked(0, n,
                              dlg.DownloadingModel()->item(n, 0)->data(Qt::UserRole).toString() == strFile);
    };
    const auto ended = [&](const QString& strFile) {
        return live_test::WaitFor([&] {
            const QDownloadTask* p = dlg.FindTask(strFile);
            return p == nullptr || !p->IsRunning();
        });
    };

    EXPECT_FALSE(dlg.IsPlaybackDownloading(7, true)) << "no download reads series 7";
    EXPECT_FALSE(dlg.IsPlaybackDownloading(0, true));
    start(7, QDownloadTask::kSourceDevice);
    EXPECT_FALSE(dlg.IsPlaybackDownloading(7, true)) << "a device's download reads no series";
    EXPECT_TRUE(dlg.PendingSeriesClears().isEmpty());

    // Two downloads of series 7, one paused: the first to finish keeps it for the other.
    const QString strFirst = start(7);
    const int nFirst = component.m_nId;
    const QString strSecond = start(7);
    checkOnly(strSecond);
    dlg.PauseButton()->click();
    ASSERT_EQ(int(QDownloadTask::kPaused), dlg.FindTask(strSecond)->nState);
    EXPECT_TRUE(dlg.IsPlaybackDownloading(7, true));
    EXPECT_TRUE(dlg.IsPlaybackDownloading(7, true));
    EXPECT_EQ(QList<int>{7}, dlg.PendingSeriesClears()) << "noted once";
    component.Finish(nFirst);
    ASSERT_TRUE(ended(strFirst));
    EXPECT_EQ(int(QDownloadTask::kFinished), dlg.FindTask(strFirst)->nState);
    EXPECT_EQ(0, cleared.count()) << "the paused download still reads series 7";
    // Deleting the paused one releases the series.
    checkOnly(strSecond);
    {
        guitest::ProgramServices boxes;
        dlg.DeleteButton()->click();
    }
    EXPECT_EQ(nullptr, dlg.FindTask(strSecond));
    ASSERT_EQ(1, cleared.count());
    EXPECT_EQ(7, cleared[0][0].toInt());
    EXPECT_TRUE(dlg.PendingSeriesClears().isEmpty());

    // A download the component drops may be downloaded again: its series stays
    // until the row is deleted. A series nobody noted is left alone.
    const QString strDropped = start(8);
    const QString strUnnoted = start(9);
    EXPECT_TRUE(dlg.IsPlaybackDownloading(8, true));
    component.Cancel(component.m_nId - 1);
    ASSERT_TRUE(ended(strDropped));
    EXPECT_EQ(int(QDownloadTask::kFailed), dlg.FindTask(strDropped)->nState);
    EXPECT_EQ(1, cleared.count()) << "the failed download may start again";
    EXPECT_TRUE(dlg.IsPlaybackDownloading(8, false));
    checkOnly(strDropped);
    {
        guitest::ProgramServices boxes;
        dlg.DeleteButton()->click();
    }
    ASSERT_EQ(2, cleared.count());
    EXPECT_EQ(8, cleared[1][0].toInt());
    component.Finish(component.m_nId);
    ASSERT_TRUE(ended(strUnnoted));
    EXPECT_EQ(2, cleared.count()) << "series 9 was never asked for";

    // Leaving the component lets go of what is still noted.
    start(10);
    EXPECT_TRUE(dlg.IsPlaybackDownloading(10, true));
    dlg.Detach();
    ASSERT_EQ(3, cleared.count());
    EXPECT_EQ(10, cleared[2][0].toInt());
}

// A listed run of earlier downloads, no component.
TEST(DownloadMgrDlg, ListsStoredTasksAndChecksSelectedRowsTogether)
{
    QTemporaryDir dir;
    const QString strStore = dir.filePath("downloads.json");
    QDownLoadMgrDlg empty;
    EXPECT_EQ(-1, empty.SetComponents(nullptr));
    EXPECT_EQ(QString("0"), empty.DownloadedSizeLabel()->text()) << "both lists empty";
    EXPECT_EQ(GXM::DownloadMgrResult::kNoComponent, empty.StartByTime(Task("x", 0), dir.path()));
    QDownloadTask noChannel = Task("x", 0);
    noChannel.strChannelId.clear();
    EXPECT_EQ(-1, empty.StartByTime(noChannel, dir.path()));

    QList<QDownloadTask> tasks;
    for (int n = 0; n < 3; ++n)
        tasks.append(
            Task(dir.filePath(QString("done%1.zav").arg(n)), QDownloadTask::kFinished, kRecordStart + n));
    tasks.append(Task(dir.filePath("cut.zav"), QDownloadTask::kDownloading, kRecordStart, 0));
    ASSERT_TRUE(QDownloadTaskStore(strStore).Save(tasks));

    QDownLoadMgrDlg dlg;
    ASSERT_TRUE(dlg.SetStore(strStore));
    ASSERT_TRUE(live_test::Show(dlg, 760, 560));
    ASSERT_EQ(1, dlg.DownloadingModel()->rowCount());
    ASSERT_EQ(3, dlg.DownloadedModel()->rowCount());
    EXPECT_EQ(QString("Interrupted"), dlg.DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text());
    EXPECT_EQ(QString("The program ended during the download"),
              dlg.DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->toolTip());
    EXPECT_EQ(QString("--"), dlg.DownloadingModel()->item(0, QDownLoadMgrDlg::kColSize)->text())
        << "an unknown size";
    EXPECT_EQ(QString("100"), dlg.DownloadedModel()->item(0, QDownLoadMgrDlg::kColSize)->text());
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyy-MM-dd hh:mm:ss"),
              dlg.DownloadedModel()->item(0, QDownLoadMgrDlg::kColBegin)->text());
    EXPECT_EQ(QString("< 1M"), dlg.DownloadedSizeLabel()->text()) << "350 KB in all";

    dlg.Tabs()->setCurrentIndex(1);
    EXPECT_FALSE(dlg.DeleteButton()->isEnabled());
    EXPECT_FALSE(dlg.DownloadButton()->isVisible());
    QItemSelectionModel* pSelection = dlg.DownloadedList()->selectionModel();
    for (int nRow : {0, 1})
        pSelection->select(dlg.DownloadedModel()->index(nRow, 0),
                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    auto checked = [&] {
        QString s;
        for (int n = 0; n < dlg.DownloadedModel()->rowCount(); ++n)
            s += dlg.DownloadedModel()->item(n, 0)->checkState() == Qt::Checked ? "x" : "-";
        return s;
    };
    const struct {
        int nRow;
        bool bCheck;
        const char* after;
    } steps[] = {{0, true, "xx-"}, {2, true, "xxx"}, {1, false, "--x"}, {2, false, "---"}};
    auto* pHeader = qobject_cast<GXM::QCheckBoxHeader*>(dlg.DownloadedList()->horizontalHeader());
    ASSERT_NE(nullptr, pHeader);
    for (const auto& step : steps) {
        dlg.SetRowChecked(1, step.nRow, step.bCheck);
        EXPECT_EQ(QString(step.after), checked()) << step.nRow;
        EXPECT_EQ(QString(step.after) != "---", dlg.DeleteButton()->isEnabled());
        EXPECT_EQ(QString(step.after) == "xxx" ? QStyle::State_On : QStyle::State_Off,
                  pHeader->SectionState(0));
    }
    dlg.Tabs()->setCurrentIndex(0);
    dlg.SetRowChecked(0, 0, true);
    EXPECT_FALSE(dlg.DownloadButton()->isEnabled()) << "no component to continue with";
    EXPECT_FALSE(dlg.PauseButton()->isEnabled());
    EXPECT_TRUE(dlg.DeleteButton()->isEnabled());
}

RWSdk::RecordQueryItem File(int32_t nBegin, int32_t nEnd, const char* pszName)
{
    RWSdk::RecordQueryItem r;
    r.nBeginTime = nBegin;
    r.nEndTime = nEnd;
    r.nValue1 = 6;
    snprintf(r.szFileName, sizeof r.szFileName, "%s", pszName);
    return r;
}

// A window that closes its video takes its files off the table, not another channel's.
TEST(DownloadByFileWnd, ClosingAChannelsVideoClearsOnlyItsFiles)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetRecordFiles(kCamera, "yard", "dev1", 2, {File(100, 130, "f0"), File(130, 160, "f1")});
    ASSERT_EQ(2, wnd.Model()->rowCount());
    EXPECT_EQ(-1, wnd.ClearRecordFiles(QString()));
    EXPECT_EQ(-1, wnd.ClearRecordFiles("DEV1$1$0$9"));
    EXPECT_EQ(2, wnd.Model()->rowCount());
    EXPECT_EQ(0, wnd.ClearRecordFiles(kCamera));
    EXPECT_EQ(0, wnd.Model()->rowCount());
}

TEST(DownloadByFileWnd, MarksFilesAFinishedDownloadOfTheSameChannelAndSourceCovers)
{
    QList<QDownloadTask> tasks = {
        Task("a", QDownloadTask::kFinished, 100), Task("b", QDownloadTask::kFailed, 200),
        Task("c", QDownloadTask::kFinished, 300), Task("d", QDownloadTask::kFinished, 400)};
    tasks[2].nSource = QDownloadTask::kSourceCenter;
    tasks[3].strChannelId = "DEV1$1$0$1";
    const std::vector<RWSdk::RecordQueryItem> files = {File(100, 130, "f0"), File(100, 131, "f1"),
                                                       File(200, 230, "f2"), File(300, 330, "f3"),
                                                       File(400, 430, "f4")};
    const std::vector<bool> expected = {true, false, false, false, false};
    EXPECT_EQ(expected,
              GXM::QDownloadByFileWnd::DownloadedFlags(kCamera, QDownloadTask::kSourceDevice, files, tasks));
    EXPECT_TRUE(GXM::QDownloadByFileWnd::DownloadedFlags(kCamera, 2, {}, tasks).empty());

    GXM::QDownloadByFileWnd wnd;
    wnd.SetRecordFiles(kCamera, "yard", "dev1", 2, {});
    EXPECT_EQ(QString("No records in this period"), wnd.StatusLabel()->text());
    wnd.SetRecordFiles(kCamera, "yard", "dev1", 2, files);
    ASSERT_EQ(5, wnd.Model()->rowCount());
    EXPECT_EQ(
        QString("f3"),
        wnd.Model()->index(3, GXM::QDownloadByFileModel::kColSequence).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(QString("4"), wnd.Model()->index(3, GXM::QDownloadByFileModel::kColSequence).data().toString());
    EXPECT_EQ(QString("Time Record"),
              wnd.Model()->index(3, GXM::QDownloadByFileModel::kColType).data().toString());
    wnd.Model()->SetChecked(0, true);
    EXPECT_EQ(0, wnd.DownloadChecked()) << "no manager";
}

TEST(DownloadByFileWnd, TheHeadersBoxTicksEveryFileAndFollowsTheRows)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetRecordFiles("C$1", "cam", "dev", QDownloadTask::kSourceDevice,
                       {File(100, 200, "a"), File(200, 300, "b"), File(300, 400, "c")});
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    GXM::QCheckBoxHeader* pHeader = wnd.Header();
    const QPoint box(pHeader->sectionViewportPosition(0) + 6, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(wnd.Model()->IsChecked(n)) << n;
    EXPECT_EQ(QStyle::State_On, pHeader->SectionState(0));
    wnd.ToggleRow(1);
    EXPECT_EQ(QStyle::State_Off, pHeader->SectionState(0)) << "one file unticked";
    wnd.ToggleRow(1);
    EXPECT_EQ(QStyle::State_On, pHeader->SectionState(0));
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(wnd.Model()->IsChecked(n)) << n;
}

TEST(QuerySubsscriber, HandsSortedCopiesFromACoreThreadToTheGuiThread)
{
    GXM::QQuerySubsscriber subscriber;
    QList<GXM::RecordFileSetPtr> sets;
    QStringList dates;
    QObject::connect(&subscriber, &GXM::QQuerySubsscriber::SgnQueryInfoNotify,
                     [&](GXM::RecordFileSetPtr p) { sets.append(p); });
    QObject::connect(&subscriber, &GXM::QQuerySubsscriber::SgnQueryHasRecordDate,
                     [&](QString id, QString days, int y, int m, int src) {
                         dates << QString("%1 %2 %3-%4 %5").arg(id, days).arg(y).arg(m).arg(src);
                     });
    std::thread core([&] {
        auto set = std::make_unique<GXM::QueryRecFileSet_t>();
        set->nChannelCount = 2;
        // Begin, end, name; the second channel comes in the extended form.
        const struct {
            int nBegin, nEnd;
            const char* name;
        } files[] = {{30, 35, "c"}, {10, 15, "a"}, {20, 50, "b"}, {10, 12, "a2"}};
        for (int nForm = 0; nForm < 2; ++nForm) {
            GXM::QueryRecFileChannel channel;
            channel.bSecondForm = uint8_t(nForm);
            channel.strChannelId = kCamera;
            for (const auto& f : files) {
                RWSdk::RecordQueryItem r;
                r.nBeginTime = f.nBegin;
                r.nEndTime = f.nEnd;
                snprintf(r.szFileName, sizeof r.szFileName, "%s", f.name);
                channel.records.push_back(r);
            }
            set->channels.push_back(channel);
        }
        subscriber.OnQueryInfoNotify(set.get());
        subscriber.OnQueryInfoNotify(nullptr);
        std::string days = "0,1,1";
        char id[64] = "DEV1$1$0$2";
        subscriber.OnQueryHasRecordDate(id, days.c_str(), 2026, 12, 2);
        // What the core frees right after must not reach the receiver.
        days.assign("x,x,x");
        memset(id, 'x', sizeof id);
        subscriber.OnQueryHasRecordDate(id, days.c_str(), 2026, 11, 2);
    });
    core.join();
    ASSERT_TRUE(live_test::WaitFor([&] { return sets.size() == 1 && dates.size() == 2; }, 60000));
    auto names = [](const GXM::QueryRecFileChannel& c) {
        std::string s;
        for (const auto& r : c.records)
            s += std::string(r.szFileName) + " ";
        return s;
    };
    EXPECT_EQ("a a2 b c ", names(sets[0]->channels[0])) << "by begin, equal begins as they came";
    EXPECT_EQ(50, sets[0]->channels[0].nValue) << "the channel's latest end";
    EXPECT_EQ("c a b a2 ", names(sets[0]->channels[1])) << "the extended form as it came";
    EXPECT_EQ(QString("DEV1$1$0$2 0,1,1 2026-12 2"), dates[0]);
    EXPECT_EQ(QString(64, 'x') + " x,x,x 2026-11 2", dates[1]) << "an id without its end is cut at its field";
}

TEST(DownloadByTimeWnd, EstimatesARangeFromTheLengthsOfTheFilesItMeets)
{
    const int64_t h = 3600;
    auto file = [](int64_t nBegin, int64_t nEnd, int32_t nKB) {
        RWSdk::RecordQueryItem f;
        f.nBeginTime = int32_t(nBegin);
        f.nEndTime = int32_t(nEnd);
        f.nValue2 = nKB;
        return f;
    };
    const std::vector<RWSdk::RecordQueryItem> one = {file(9 * h, 13 * h, 4000)};
    const std::vector<RWSdk::RecordQueryItem> three = {file(9 * h, 10 * h, 1000), file(10 * h, 11 * h, 2000),
                                                       file(11 * h, 12 * h, 3000)};
    const std::vector<RWSdk::RecordQueryItem> still = {file(9 * h, 9 * h, 70), file(9 * h, 10 * h, 1000)};
    const struct {
        const char* what;
        const std::vector<RWSdk::RecordQueryItem>* pFiles;
        int64_t nBegin;
        int64_t nEnd;
        int nResult;
        int64_t nKB;
    } rows[] = {
        {"inside one file", &one, 10 * h, 11 * h, 0, 1000},
        {"the ends of two files and a whole one between", &three, 9 * h + h / 2, 11 * h + h / 2, 0, 4000},
        {"from a gap into a file", &three, 8 * h, 9 * h + h / 2, 0, 500},
        {"past the last file", &three, 11 * h + h / 2, 14 * h, 0, 1500},
        {"a file without a span counts whole", &still, 9 * h, 9 * h + h / 2, 0, 570},
        {"before every file", &three, 7 * h, 8 * h, -1, 0},
        {"after every file", &three, 13 * h, 14 * h, -1, 0},
        {"an empty range", &three, 10 * h, 10 * h, -1, 0},
    };
    for (const auto& row : rows) {
        int64_t nKB = -5;
        EXPECT_EQ(row.nResult,
                  GXM::QDownloadByTimeWnd::EstimateRecordSize(*row.pFiles, row.nBegin, row.nEnd, &nKB))
            << row.what;
        if (row.nResult == 0) {
            EXPECT_EQ(row.nKB, nKB) << row.what;
        }
    }
    int64_t nKB = 0;
    EXPECT_EQ(-1, GXM::QDownloadByTimeWnd::EstimateRecordSize({}, 10 * h, 11 * h, &nKB)) << "no files";
    EXPECT_EQ(-1, GXM::QDownloadByTimeWnd::EstimateRecordSize(one, 10 * h, 11 * h, nullptr));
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
        m_strStore = m_dir.filePath("data/downloads.json");
        m_strFolder = m_dir.filePath("Videos/KVAClient");
        NewManager();
    }
    void TearDown() override
    {
        m_pMgr.reset();
        m_download.DetachComponent();
        m_playback.DetachComponent();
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
    // As after a restart of the program: a new manager over the same list.
    void NewManager()
    {
        m_pMgr.reset();
        m_pMgr = std::make_unique<QDownLoadMgrDlg>();
        ASSERT_TRUE(m_pMgr->SetStore(m_strStore));
        ASSERT_EQ(0, m_pMgr->SetComponents(&m_download));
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
        t.nRecordType = 6;
        return t;
    }
    const QDownloadTask& Only() const { return m_pMgr->Tasks().back(); }
    bool WaitState(const QString& strFile, int nState, int ms = 120000)
    {
        return live_test::WaitFor(
            [&] {
                const QDownloadTask* p = m_pMgr->FindTask(strFile);
                return p != nullptr && p->nState == nState;
            },
            ms);
    }
    bool WaitSomeData(const QString& strFile)
    {
        return live_test::WaitFor([&] {
            const QDownloadTask* p = m_pMgr->FindTask(strFile);
            return p != nullptr && p->nDoneKB > 0;
        });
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

    GXM::CPlayback m_playback;
    GXM::CDownload m_download;
    QTemporaryDir m_dir;
    QString m_strStore;
    QString m_strFolder;
    std::unique_ptr<QDownLoadMgrDlg> m_pMgr;
};

TEST_F(DownloadMgr, ADownloadByTimeEndsInTheDownloadedListAndPlays)
{
    // The local recordings the local resources page lists.
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(QFile::encodeName(m_dir.filePath("res")).constData(), "demo"));
    GXM::CRecordAccess records;
    ASSERT_EQ(0, records.SetDBHandler(&db));
    m_pMgr->SetRecordAccess(&records);
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
    const QString strFile = Only().strFile;
    // Device, channel, range and an empty suffix field.
    EXPECT_EQ(m_strFolder + "/dev1_yard_" +
                  QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyyMMddhhmmss") + "_" +
                  QNoDstDateTime::fromTime_t(kRecordStart + 30).toString("yyyyMMddhhmmss") + "_.zav",
              strFile);
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString("Device Record"),
              m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColSource)->text());
    EXPECT_EQ(QString("Time Record"), m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColType)->text());
    ASSERT_TRUE(WaitSomeData(strFile));
    QThread::msleep(1100);
    m_pMgr->OnTimeout();
    EXPECT_TRUE(m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColSpeed)->text().endsWith("KB/s"));
    // A download by time knows no size beforehand: the row counts what came.
    const QString strState = m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text();
    EXPECT_TRUE(strState.endsWith("kb") || strState.contains("%")) << strState.toStdString();
    Screenshot("download-manager-running");

    // Pause and continue, the buttons following the row's state.
    m_pMgr->SetRowChecked(0, 0, true);
    EXPECT_TRUE(m_pMgr->PauseButton()->isEnabled());
    EXPECT_FALSE(m_pMgr->DownloadButton()->isEnabled());
    m_pMgr->PauseButton()->click();
    EXPECT_EQ(int(QDownloadTask::kPaused), Only().nState);
    EXPECT_TRUE(m_pMgr->DownloadButton()->isEnabled());
    EXPECT_FALSE(m_pMgr->PauseButton()->isEnabled());
    m_pMgr->DownloadButton()->click();
    EXPECT_EQ(int(QDownloadTask::kDownloading), Only().nState);

    ASSERT_TRUE(WaitState(strFile, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(0, m_pMgr->DownloadingModel()->rowCount());
    ASSERT_EQ(1, m_pMgr->DownloadedModel()->rowCount());
    EXPECT_EQ(QString("Finished"), m_pMgr->DownloadedModel()->item(0, QDownLoadMgrDlg::kColState)->text());
    EXPECT_TRUE(QFile::exists(strFile));
    EXPECT_FALSE(QFile::exists(strFile + ".part"));
    EXPECT_EQ("h264,320,240", Stream(strFile));
    EXPECT_LE(28 * 25, Frames(strFile)) << "the whole 30 s at 25 frames a second";
    // Its end is told on screen, in the program's notice window, as one by file is.
    ASSERT_TRUE(live_test::WaitFor([&] {
        GXM::QNotifyDlg* pNotice = m_pBoxes->Services().NoticeWindow();
        return pNotice != nullptr && pNotice->isVisible() && pNotice->CurrentText() == "Finish Downloading";
    }));
    m_pMgr->Tabs()->setCurrentIndex(1);
    Screenshot("download-manager-finished");

    QList<QDownloadTask> kept;
    ASSERT_TRUE(m_pMgr->Store().Load(kept));
    ASSERT_EQ(1, kept.size());
    EXPECT_EQ(int(QDownloadTask::kFinished), kept[0].nState);
    EXPECT_EQ(strFile, kept[0].strFile);

    // The finished file is a local recording, under the serial id of its channel and range, once.
    const std::string strSerial = QDownLoadMgrDlg::SerialIdOf(Only());
    ASSERT_EQ(1, records.CountLocalRecordBySerial(strSerial.c_str()));
    GXM::RecordInfo row;
    ASSERT_EQ(0, records.GetLocalRecordsBySerial(strSerial.c_str(), 1, &row));
    EXPECT_EQ(
        QFileInfo(strFile).absoluteFilePath(),
        QDir(QFile::decodeName(row.szFilePath.c_str())).filePath(QFile::decodeName(row.szFileName.c_str())));
    EXPECT_EQ(kRecordStart, row.nStartTime);
    EXPECT_EQ(kRecordStart + 30, row.nEndTime);
    EXPECT_EQ(std::string(kCamera), row.szChnlID);
    EXPECT_EQ("yard", row.szChnlTitle);
    EXPECT_EQ(QFileInfo(strFile).size(), row.nLenth);
    EXPECT_EQ(0, m_pMgr->AddLocalRecord(Only()));
    EXPECT_EQ(1, records.CountLocalRecordBySerial(strSerial.c_str())) << "a file is entered once";
    // Moved by the local resources page: the manager finds it where its row says.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("moved"));
    const QString strMoved = QDir(m_dir.filePath("moved")).filePath(QFileInfo(strFile).fileName());
    ASSERT_TRUE(QFile::rename(strFile, strMoved));
    row.szFilePath = QFile::encodeName(m_dir.filePath("moved") + "/").toStdString();
    ASSERT_EQ(0, records.UpdateLocalRecordPath(row));
    EXPECT_EQ(QFileInfo(strMoved).absoluteFilePath(),
              QFileInfo(m_pMgr->DownloadedPathOf(Only())).absoluteFilePath());
    ASSERT_TRUE(QFile::rename(strMoved, strFile));
    row.szFilePath = QFile::encodeName(QFileInfo(strFile).absolutePath() + "/").toStdString();
    ASSERT_EQ(0, records.UpdateLocalRecordPath(row));

    // The same range again only when the operator says so.
    QStringList asked;
    m_pBoxes->AnswerWith([&](QMessageBoxEx& box) {
        asked << box.m_txtMsg->text();
        return GXM::Answer::Cancel;
    });
    const size_t nStreams = Asked(CFLCUTimePlayRequest::kOperation, "cameraid").size();
    EXPECT_EQ(GXM::DownloadMgrResult::kDeclined, m_pMgr->StartByTime(Yard(), m_strFolder));
    EXPECT_EQ(QStringList{"File has been downloaded,redownload or not!"}, asked);
    EXPECT_EQ(nStreams, Asked(CFLCUTimePlayRequest::kOperation, "cameraid").size());
    EXPECT_EQ(1, m_pMgr->Tasks().size());

    // Delete asks, then removes the row and the file.
    m_pMgr->SetRowChecked(1, 0, true);
    m_pMgr->DeleteButton()->click();
    EXPECT_EQ(1, m_pMgr->Tasks().size()) << "declined";
    m_pBoxes->AnswerWith([](QMessageBoxEx&) { return GXM::Answer::Ok; });
    m_pMgr->DeleteButton()->click();
    EXPECT_TRUE(m_pMgr->Tasks().isEmpty());
    EXPECT_FALSE(QFile::exists(strFile));
    EXPECT_EQ(0, records.CountLocalRecordBySerial(strSerial.c_str())) << "its local recording goes with it";
    ASSERT_TRUE(m_pMgr->Store().Load(kept));
    EXPECT_TRUE(kept.isEmpty());
    m_pMgr->SetRecordAccess(nullptr);
}

TEST_F(DownloadMgr, ADownloadStartedAgainUnderANewIdRunsToItsEnd)
{
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
    const QString strFile = Only().strFile;
    const int nOld = Only().nDownloadId;
    ASSERT_GE(nOld, 0);
    QSignalSpy replaced(m_pMgr.get(), &QDownLoadMgrDlg::sgnDownloadIdReplaced);
    const int nNew = m_download.ReDownload(nOld, m_pMgr->DownloadListener(), 0);
    ASSERT_GT(nNew, 0);
    ASSERT_NE(nOld, nNew);
    ASSERT_TRUE(live_test::WaitFor([&] {
        const QDownloadTask* p = m_pMgr->FindTask(strFile);
        return p != nullptr && p->nDownloadId == nNew && p->IsRunning();
    }));
    ASSERT_EQ(1, replaced.count()) << "the pages follow the new id";
    EXPECT_EQ(nOld, replaced[0][0].toInt());
    EXPECT_EQ(nNew, replaced[0][1].toInt());
    ASSERT_TRUE(WaitState(strFile, QDownloadTask::kFinished)) << m_server.Log();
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
    const QString strFile = Only().strFile;
    {
        // The stream is fetched as a download, named after its channel and device.
        const GXM::DownloadInfoMap jobs = m_download.GetDownloadInfos();
        const auto job = jobs.find(Only().nDownloadId);
        ASSERT_NE(jobs.end(), job);
        EXPECT_EQ("yard", job->second->strText1);
        EXPECT_EQ("dev1", job->second->strText2);
    }
    ASSERT_TRUE(WaitState(strFile, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(QString("Finish Downloading"),
              wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString());
    // The operator is told in the program's notice window, on screen.
    GXM::QNotifyDlg* pNotice = nullptr;
    ASSERT_TRUE(live_test::WaitFor([&] {
        pNotice = m_pBoxes->Services().NoticeWindow();
        return pNotice != nullptr && pNotice->CurrentText() == "Finish Downloading";
    }));
    EXPECT_TRUE(pNotice->isVisible());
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
    const size_t nStreams = Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size() + 1;
    ASSERT_EQ(0, m_pMgr->StartByFile(file, m_strFolder));
    const QString strFile = Only().strFile;
    // The query's file name is the suffix field of the local one.
    EXPECT_EQ(m_strFolder + "/dev1_yard_" +
                  QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyyMMddhhmmss") + "_" +
                  QNoDstDateTime::fromTime_t(kRecordStart + 15).toString("yyyyMMddhhmmss") + "_rec0.dav.zav",
              strFile);
    // The stream's request reaches the platform on the SDK's thread.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStartPlayBackRequest::kOperation, nStreams));
    // The component keeps the download's record under its id while it runs.
    const int nId = Only().nDownloadId;
    {
        const GXM::PlayBackCtrlDownloadMap running = m_download.GetDownloadInfoList();
        ASSERT_EQ(1u, running.count(nId));
        const GXM::PlayBackCtrl_DownLoad_Info& record = *running.at(nId);
        EXPECT_EQ(nId, record.nDownloadId);
        EXPECT_EQ(GXM::PlayBackCtrl_DownLoad_Info::kWaiting, record.nState);
        EXPECT_EQ(1, record.nStreamType);
        EXPECT_EQ(6, record.nRecordType);
        EXPECT_EQ(QFile::encodeName(strFile).toStdString(), record.strLocalName);
        EXPECT_EQ("rec0.dav_0_", record.GetFileSNid());
    }
    EXPECT_EQ(GXM::DownloadMgrResult::kAlreadyRunning, m_pMgr->StartByFile(file, m_strFolder));
    EXPECT_EQ(1, m_pMgr->Tasks().size());

    m_pMgr->SetRowChecked(0, 0, true);
    m_pMgr->OnPause();
    ASSERT_EQ(QDownloadTask::kPaused, m_pMgr->FindTask(strFile)->nState);
    EXPECT_EQ(GXM::DownloadMgrResult::kResumed, m_pMgr->StartByFile(file, m_strFolder));
    EXPECT_NE(QDownloadTask::kPaused, m_pMgr->FindTask(strFile)->nState);
    ASSERT_TRUE(WaitState(strFile, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(1, m_pMgr->Tasks().size());
    EXPECT_EQ(nStreams, Asked(CFLCUStartPlayBackRequest::kOperation, "filename").size())
        << "no second stream";
    EXPECT_FALSE(QFileInfo::exists(strFile.chopped(4) + "(1).zav"));
    EXPECT_GT(Frames(strFile), 0);
    EXPECT_EQ(0u, m_download.GetDownloadInfoList().count(nId));
    const GXM::PlayBackCtrlDownloadMap finished = m_download.GetDownloadInfoList2();
    ASSERT_EQ(1u, finished.count(nId));
    EXPECT_EQ(GXM::PlayBackCtrl_DownLoad_Info::kFinished, finished.at(nId)->nState);
    EXPECT_EQ(GXM::PlayBackCtrl_DownLoad_Info::kProgressDone, finished.at(nId)->nProgress);
    EXPECT_GT(finished.at(nId)->nDownloadedKB, 0);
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
    EXPECT_EQ(QString("Length"),
              wnd.Model()
                  ->headerData(GXM::QDownloadByFileModel::kColLength, Qt::Horizontal, Qt::DisplayRole)
                  .toString());

    // Nothing ticked, then 1500 KB: the file size label says so at the next tick.
    EXPECT_EQ(QString("< 1M"), wnd.FileSizeLabel()->text());
    EXPECT_TRUE(wnd.DiskSizeLabel()->text().endsWith("M")) << wnd.DiskSizeLabel()->text().toStdString();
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
    const QString strFile = Only().strFile;
    m_pMgr->SetRowChecked(0, 0, true);
    m_pMgr->OnPause();
    ASSERT_EQ(QDownloadTask::kPaused, m_pMgr->FindTask(strFile)->nState);
    EXPECT_TRUE(live_test::WaitFor([&] {
        return cell(0, GXM::QDownloadByFileModel::kColState) == "Pause Download";
    })) << cell(0, GXM::QDownloadByFileModel::kColState).toStdString();
    m_pMgr->OnDownload();
    ASSERT_TRUE(WaitState(strFile, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_TRUE(live_test::WaitFor(
        [&] { return cell(0, GXM::QDownloadByFileModel::kColState) == "Finish Downloading"; }));
    EXPECT_EQ(QString("Not Downloaded"), cell(1, GXM::QDownloadByFileModel::kColState));

    // A folder that cannot be made: told once, nothing starts.
    QFile plain(m_strFolder + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    wnd.SetDownloadFolder(m_strFolder + "/plain/sub");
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
    const QString strFile = Only().strFile;
    ASSERT_TRUE(Only().IsRunning());

    // Stopped: the task, its partial file and the row's state go; a ticked row without a download stays.
    wnd.ToggleRow(0);
    wnd.ToggleRow(1);
    EXPECT_EQ(1, wnd.UnDownloadChecked());
    EXPECT_EQ(nullptr, m_pMgr->FindTask(strFile));
    EXPECT_FALSE(QFileInfo::exists(strFile));
    EXPECT_FALSE(QFileInfo::exists(strFile + ".part"));
    EXPECT_EQ(QString("Not Downloaded"),
              wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString());
    EXPECT_EQ(QString("Not Downloaded"),
              wnd.Model()->index(1, GXM::QDownloadByFileModel::kColState).data().toString());
    EXPECT_EQ(2, shown.size()) << "no further box";
}

// "Save to AVI" on either page: the download is an AVI file of the stream,
// kept so across runs, and its name is not changed to the stream's type.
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
    wnd.SetRecordFiles(kCamera, "yard", "dev1", QDownloadTask::kSourceCenter,
                       {File(kRecordStart, kRecordStart + 15, "rec0.dav")});
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    EXPECT_FALSE(wnd.AviBox()->isChecked()) << "as the stream comes unless asked";
    wnd.AviBox()->click();
    wnd.Model()->SetChecked(0, true);
    wnd.DownloadButton()->click();
    const QString strByFile = Only().strFile;
    EXPECT_TRUE(strByFile.endsWith(".avi")) << strByFile.toStdString();
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(wnd.grab().save(QString(KVA_ARTEFACT_DIR) + "/download-by-file-avi.png"));
    ASSERT_TRUE(WaitState(strByFile, QDownloadTask::kFinished))
        << m_server.Log() << Only().strReason.toStdString();
    EXPECT_EQ(strByFile, Only().strFile) << "an AVI keeps its name";
    EXPECT_EQ("avi", format(strByFile));
    EXPECT_EQ("h264,320,240", Stream(strByFile));
    EXPECT_GT(Frames(strByFile), 0);
    EXPECT_EQ(QString("Finish Downloading"),
              wnd.Model()->index(0, GXM::QDownloadByFileModel::kColState).data().toString());

    QDownloadTask byTime = Yard();
    byTime.bSaveAsAvi = true;
    ASSERT_EQ(0, m_pMgr->StartByTime(byTime, m_strFolder));
    const QString strByTime = Only().strFile;
    EXPECT_TRUE(strByTime.endsWith(".avi")) << strByTime.toStdString();
    ASSERT_TRUE(WaitState(strByTime, QDownloadTask::kFinished))
        << m_server.Log() << Only().strReason.toStdString();
    EXPECT_EQ("avi", format(strByTime));
    EXPECT_LE(28 * 25, Frames(strByTime)) << "the whole 30 s at 25 frames a second";

    QList<QDownloadTask> kept;
    ASSERT_TRUE(m_pMgr->Store().Load(kept));
    ASSERT_EQ(2, kept.size());
    EXPECT_TRUE(kept[0].bSaveAsAvi && kept[1].bSaveAsAvi);
}

TEST_F(DownloadMgr, TheReDownloadQuestionLeavesTheWorkersRunning)
{
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
    const QString strFirst = Only().strFile;
    ASSERT_TRUE(WaitState(strFirst, QDownloadTask::kFinished)) << m_server.Log();
    // Another range runs on the component's threads while the question is up.
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(kRecordStart + 2), m_strFolder));
    const QString strRunning = Only().strFile;
    ASSERT_TRUE(WaitSomeData(strRunning));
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
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
    EXPECT_GT(nDuring, nBefore + 3) << "the workers reported while the question was asked";
    const QString strAgain = Only().strFile;
    EXPECT_TRUE(strAgain.endsWith("(1).zav")) << strAgain.toStdString();
    ASSERT_TRUE(WaitState(strRunning, QDownloadTask::kFinished)) << m_server.Log();
    ASSERT_TRUE(WaitState(strAgain, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_EQ(3, m_pMgr->DownloadedModel()->rowCount());
    for (const QString& strFile : {strFirst, strRunning, strAgain})
        EXPECT_LE(25 * 25, Frames(strFile)) << strFile.toStdString();
}

TEST_F(DownloadMgr, ADownloadCutByTheProgramEndingKeepsItsPartAndCompletesOnContinue)
{
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
    const QString strFile = Only().strFile;
    ASSERT_TRUE(WaitSomeData(strFile));
    QThread::msleep(1500);
    ASSERT_NO_FATAL_FAILURE(NewManager());

    const QDownloadTask* pTask = m_pMgr->FindTask(strFile);
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(int(QDownloadTask::kInterrupted), pTask->nState);
    EXPECT_EQ(-1, pTask->nDownloadId);
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString("Interrupted"),
              m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text());
    EXPECT_FALSE(QFileInfo::exists(strFile)) << "not taken for the whole recording";
    const int nCut = Frames(strFile + ".part");
    EXPECT_GT(nCut, 0) << "what came plays";
    EXPECT_LT(nCut, 28 * 25);
    Screenshot("download-manager-interrupted");

    m_pMgr->SetRowChecked(0, 0, true);
    ASSERT_TRUE(m_pMgr->DownloadButton()->isEnabled());
    m_pMgr->DownloadButton()->click();
    EXPECT_EQ(int(QDownloadTask::kDownloading), m_pMgr->FindTask(strFile)->nState);
    ASSERT_TRUE(WaitState(strFile, QDownloadTask::kFinished)) << m_server.Log();
    EXPECT_LE(28 * 25, Frames(strFile));
    EXPECT_FALSE(QFileInfo::exists(strFile + ".part"));
}

TEST_F(DownloadMgr, ALostServerIsReportedInTheRowAndWhatCamePlays)
{
    ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
    const QString strFile = Only().strFile;
    ASSERT_TRUE(WaitSomeData(strFile));
    QThread::msleep(1500);
    m_server.Stop();
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            const QDownloadTask* p = m_pMgr->FindTask(strFile);
            return p != nullptr && p->nState != QDownloadTask::kDownloading;
        },
        120000));
    const QDownloadTask* pTask = m_pMgr->FindTask(strFile);
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(int(QDownloadTask::kFailed), pTask->nState) << pTask->strReason.toStdString();
    EXPECT_FALSE(pTask->strReason.isEmpty());
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString("Failed"), m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text());
    EXPECT_EQ(pTask->strReason, m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->toolTip());
    EXPECT_FALSE(QFileInfo::exists(strFile)) << "not taken for the whole recording";
    EXPECT_GT(Frames(strFile + ".part"), 0) << "what came plays: " << pTask->strReason.toStdString() << " "
                                            << QDir(m_strFolder).entryList().join(",").toStdString();
    Screenshot("download-manager-server-lost");
}

// A download by file that the record server drops midway: the row says
// "Failed", what came stays under the partial name, and nothing under the
// finished name, among the downloaded files or the local recordings says it
// is a whole recording.
TEST_F(DownloadMgr, AFileDownloadCutByALostServerKeepsItsPartialNameAndIsNeverListedAsWhole)
{
    GXM::CDBHandler db;
    ASSERT_EQ(0, db.Open(QFile::encodeName(m_dir.filePath("res")).constData(), "demo"));
    GXM::CRecordAccess records;
    ASSERT_EQ(0, records.SetDBHandler(&db));
    m_pMgr->SetRecordAccess(&records);
    QDownloadTask file = Yard();
    file.nSource = QDownloadTask::kSourceCenter;
    file.strRemoteName = "rec0.dav";
    ASSERT_EQ(0, m_pMgr->StartByFile(file, m_strFolder));
    const QString strFile = Only().strFile;
    const QString strPart = strFile + ".part";
    // A good part of the record has come when the server goes.
    ASSERT_TRUE(live_test::WaitFor([&] {
        const QDownloadTask* p = m_pMgr->FindTask(strFile);
        return p != nullptr && p->nDoneKB >= 20;
    })) << m_server.Log();
    m_server.Stop();
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            const QDownloadTask* p = m_pMgr->FindTask(strFile);
            return p != nullptr && p->nState != QDownloadTask::kDownloading;
        },
        120000));
    const QDownloadTask* pTask = m_pMgr->FindTask(strFile);
    ASSERT_NE(nullptr, pTask);
    EXPECT_EQ(int(QDownloadTask::kFailed), pTask->nState) << pTask->strReason.toStdString();
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString("Failed"), m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text());
    EXPECT_EQ(0, m_pMgr->DownloadedModel()->rowCount());
    EXPECT_FALSE(QFileInfo::exists(strFile)) << QDir(m_strFolder).entryList().join(",").toStdString();
    EXPECT_GT(Frames(strPart), 0) << "what came plays";
    EXPECT_EQ(0, records.CountLocalRecordBySerial(QDownLoadMgrDlg::SerialIdOf(*pTask).c_str()))
        << "no local recording of a file cut short";
    // Deleting the row takes what came with it.
    m_pMgr->SetRowChecked(0, 0, true);
    m_pMgr->DeleteButton()->click();
    EXPECT_TRUE(m_pMgr->Tasks().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(strPart));
    m_pMgr->SetRecordAccess(nullptr);
}

TEST_F(DownloadMgr, AFullDiskIsReportedInTheRowAndWhatCamePlays)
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
        ASSERT_EQ(0, m_pMgr->StartByTime(Yard(), m_strFolder));
        strFile = Only().strFile;
        ASSERT_TRUE(live_test::WaitFor(
            [&] {
                const QDownloadTask* p = m_pMgr->FindTask(strFile);
                return p != nullptr && p->nState != QDownloadTask::kDownloading;
            },
            120000))
            << m_server.Log();
    }
    const QDownloadTask* pTask = m_pMgr->FindTask(strFile);
    ASSERT_NE(nullptr, pTask);
    ASSERT_EQ(int(QDownloadTask::kFailed), pTask->nState)
        << "a file of " << QFileInfo(pTask->strFile).size() << " bytes";
    EXPECT_TRUE(pTask->bDiskFull);
    EXPECT_TRUE(pTask->strReason.startsWith("The disk is full")) << pTask->strReason.toStdString();
    ASSERT_EQ(1, m_pMgr->DownloadingModel()->rowCount());
    EXPECT_EQ(QString("Disk full"), m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text());
    EXPECT_EQ(pTask->strReason, m_pMgr->DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->toolTip());
    EXPECT_FALSE(QFile::exists(strFile)) << "not taken for the whole recording";
    const QString strPart = strFile + ".part";
    ASSERT_TRUE(QFile::exists(strPart));
    EXPECT_GE(QFileInfo(strPart).size(), 1);
    EXPECT_LE(QFileInfo(strPart).size(), qint64(kLimit));
    EXPECT_EQ("h264,320,240", Stream(strPart));
    const int nFrames = Frames(strPart);
    EXPECT_GT(nFrames, 0) << "what came plays";
    EXPECT_LT(nFrames, 28 * 25) << "it stopped where the disk filled";
    // The list as kept says so too.
    QList<QDownloadTask> stored;
    ASSERT_TRUE(QDownloadTaskStore(m_strStore).Load(stored));
    ASSERT_EQ(1, stored.size());
    EXPECT_TRUE(stored[0].bDiskFull);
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
    EXPECT_EQ("zav", m_pMgr->FileExtensionOf("DEV3$1$0$0")) << "without device data";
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

namespace {

// The adapter's signals carry what the component told, with the listener it
// called, and its progress comes with and without the stream type.
TEST(DownloadListener, EachReportCarriesItsListenerAndProgressComesInBothForms)
{
    GXM::QDownloadListener listener;
    GXM::IDownloadListener* pSelf = &listener;
    QSignalSpy result(&listener, &GXM::QDownloadListener::sgnDownloadResult);
    QSignalSpy progress(&listener, QOverload<int, qint64, int, GXM::IDownloadListener*, int>::of(
                                       &GXM::QDownloadListener::sgnDownloadProgressResult));
    QSignalSpy progressShort(&listener, QOverload<int, qint64, int, GXM::IDownloadListener*>::of(
                                            &GXM::QDownloadListener::sgnDownloadProgressResult));
    QSignalSpy cancelled(&listener, &GXM::QDownloadListener::sgnCancelDownload);
    QSignalSpy restarted(&listener, &GXM::QDownloadListener::sgnReDownLoadResult);
    QSignalSpy file(&listener, &GXM::QDownloadListener::sgnFileDownloadFinish);
    std::thread worker([&] {
        pSelf->OnDownloadResult(-3, 7, 11, pSelf);
        pSelf->OnDownloadProgressResult(40, 2048, 11, pSelf, 1);
        pSelf->OnCancelDownload(-1, 0, 11, pSelf);
        pSelf->OnReDownLoadResult(11, 12, pSelf);
        pSelf->OnFileDownloadFinish(0, "/tmp/a.zav", 4096, 100, 200, 12, pSelf, 1);
    });
    worker.join();
    EXPECT_EQ(5, listener.ReportsFromWorkers());
    ASSERT_EQ(1, result.count());
    EXPECT_EQ(11, result[0][2].toInt());
    EXPECT_EQ(pSelf, result[0][3].value<GXM::IDownloadListener*>());
    ASSERT_EQ(1, progress.count());
    ASSERT_EQ(1, progressShort.count());
    EXPECT_EQ(2048, progressShort[0][1].toLongLong());
    EXPECT_EQ(pSelf, progress[0][3].value<GXM::IDownloadListener*>());
    EXPECT_EQ(1, progress[0][4].toInt());
    ASSERT_EQ(1, cancelled.count());
    EXPECT_EQ(pSelf, cancelled[0][3].value<GXM::IDownloadListener*>());
    ASSERT_EQ(1, restarted.count());
    EXPECT_EQ(12, restarted[0][1].toInt());
    EXPECT_EQ(pSelf, restarted[0][2].value<GXM::IDownloadListener*>());
    ASSERT_EQ(1, file.count());
    EXPECT_EQ(QString("/tmp/a.zav"), file[0][1].toString());
    EXPECT_EQ(pSelf, file[0][6].value<GXM::IDownloadListener*>());
}

TEST(PlayBackListener, AStreamsRunStateCarriesTheListenerTheComponentCalled)
{
    GXM::QPlayBackListener listener;
    GXM::IPlaybackListener* pSelf = &listener;
    QSignalSpy state(&listener, &GXM::QPlayBackListener::SgnOnStreamRunState);
    QSignalSpy plain(&listener, &GXM::QPlayBackListener::SgnStreamRunState);
    pSelf->OnStreamRunState(-5, 3, 21, 22, pSelf);
    ASSERT_EQ(1, state.count());
    EXPECT_EQ(-5, state[0][0].toInt());
    EXPECT_EQ(22u, state[0][3].value<uint32_t>());
    EXPECT_EQ(pSelf, state[0][4].value<GXM::IPlaybackListener*>());
    EXPECT_EQ(1, plain.count());
}

// The operator hears of a download's start once, though the component says it
// again as the stream goes on, and of the end of a download by time as of one by file.
TEST(DownloadMgrDlg, ADownloadsStartIsToldOnceAndItsEndOrFailureAsWell)
{
    QTemporaryDir dir;
    EndingDownloads component;
    QDownLoadMgrDlg dlg;
    auto services = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&dlg, services);
    ASSERT_EQ(0, dlg.SetComponents(&component));
    ASSERT_EQ(0, dlg.StartByTime(Task(QString(), QDownloadTask::kWaiting), dir.path()));
    for (int n = 0; n < 3; ++n)
        component.m_pListener->OnDownloadResult(0, 0, component.m_nId, component.m_pListener);
    ASSERT_NO_FATAL_FAILURE(component.Finish(true));
    ASSERT_TRUE(live_test::WaitFor([&] { return services->Notices().size() >= 2; }));
    const QString strHead =
        "yard " + QNoDstDateTime::fromTime_t(kRecordStart).toString("yyyy-MM-dd hh:mm:ss") + "," +
        QNoDstDateTime::fromTime_t(kRecordStart + 30).toString("yyyy-MM-dd hh:mm:ss") + " ";
    EXPECT_EQ(QStringList({strHead + " Start Downloading ", "Finish Downloading"}), services->Notices());

    ASSERT_EQ(0, dlg.StartByTime(Task(QString(), QDownloadTask::kWaiting, kRecordStart + 100), dir.path()));
    component.m_pListener->OnDownloadResult(-5, 0, component.m_nId, component.m_pListener);
    ASSERT_TRUE(live_test::WaitFor([&] { return services->Notices().size() >= 3; }));
    EXPECT_TRUE(services->Notices().last().contains("\nFail to Download "))
        << services->Notices().last().toStdString();
}

// A progress of -3 is no progress yet: 0 percent, not the size-unknown form.
TEST(DownloadMgrDlg, AProgressBelowTheSizeUnknownMarkShowsNoPercent)
{
    const struct {
        int nProgress;
        const char* text;
    } rows[] = {{-3, "0%(7/100)"}, {-2, "7kb"}, {40, "40%(7/100)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nProgress);
        QTemporaryDir dir;
        EndingDownloads component;
        QDownLoadMgrDlg dlg;
        GXM::AttachPageServices(&dlg, guitest::TestPageServices::Make());
        ASSERT_EQ(0, dlg.SetComponents(&component));
        ASSERT_EQ(0,
                  dlg.StartByTime(Task(QString(), QDownloadTask::kWaiting, kRecordStart, 100), dir.path()));
        component.m_pListener->OnDownloadProgressResult(row.nProgress, 7, component.m_nId,
                                                        component.m_pListener, 0);
        EXPECT_TRUE(live_test::WaitFor([&] {
            dlg.OnTimeout();
            return dlg.DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text() == row.text;
        })) << dlg.DownloadingModel()->item(0, QDownLoadMgrDlg::kColState)->text().toStdString();
    }
}

// The manager's reports reach the pages as calls on the dialog: one of no
// channel is nobody's, a progress below -2 says nothing, and a running range
// deleted in the manager is forgotten by its id.
TEST(DownloadByDlg, TheManagersReportsReachTheTimePageThroughTheDialog)
{
    QTemporaryDir dir;
    EndingDownloads component;
    QDownLoadMgrDlg mgr;
    auto services = guitest::TestPageServices::Make();
    GXM::AttachPageServices(&mgr, services);
    ASSERT_EQ(0, mgr.SetComponents(&component));
    GXM::QDownloadByDlg dlg;
    GXM::AttachPageServices(&dlg, services);
    dlg.SetComponents(&component);
    dlg.SetManager(&mgr);
    dlg.SetDownloadPath(dir.path());
    ASSERT_EQ(0, dlg.SetPlayCtrlInfo(0, kCamera, "yard", QDownloadTask::kSourceDevice, 1, kRecordStart,
                                     kRecordStart + 30));
    RWSdk::RecordQueryItem file = File(kRecordStart, kRecordStart + 30, "rec0.dav");
    file.nValue2 = 30;
    dlg.SetRecordFiles("dev1", {file});
    dlg.TimePage()->SetRowTicked(0, true);
    ASSERT_EQ(0, dlg.StartDownload()) << dlg.StatusText().toStdString();
    ASSERT_TRUE(dlg.IsDownloading());
    const int nId = component.m_nId;
    const QString strFile = dlg.FileName();
    const QString strBefore = dlg.StatusText();
    dlg.UpdateDownloadState(QString(), nId, strFile, 40, QDownloadTask::kDownloading, 12, QString());
    EXPECT_EQ(strBefore, dlg.StatusText());
    dlg.UpdateDownloadState(kCamera, nId, strFile, -3, QDownloadTask::kDownloading, 12, QString());
    EXPECT_EQ(strBefore, dlg.StatusText());
    dlg.UpdateDownloadState(kCamera, nId, strFile, 40, QDownloadTask::kDownloading, 12, QString());
    EXPECT_EQ(QString("Downloading... 12 KB"), dlg.StatusText());
    EXPECT_EQ(0, mgr.RemoveDownload(mgr.Tasks().front().strFile));
    EXPECT_FALSE(dlg.IsDownloading());
    EXPECT_EQ(QString("Download stopped"), dlg.StatusText());
    EXPECT_EQ(QString("Not Downloaded"), dlg.TimePage()->RowStateText(0));
}

// Each row keeps a case type and a reason that are never shown; a range cut
// from the time line is kept for the inquiry afterwards, and moves with its row.
TEST(DownloadByTimeWnd, TheHiddenCaseTypeAndReasonAreFilledAndMoveWithTheirRow)
{
    GXM::QDownloadByTimeWnd page;
    ASSERT_EQ(0, page.SetPlayCtrlInfo(0, kCamera, "yard", QDownloadTask::kSourceDevice, 1, kRecordStart,
                                      kRecordStart + 600));
    ASSERT_TRUE(live_test::Show(page, 700, 500));
    QComboBox* pBox = page.CaseTypeBox(0);
    ASSERT_EQ(4, pBox->count());
    EXPECT_EQ(QStringList({"CaseDetect", "RecordExtract", "InvestigationAfterwards", "other"}),
              QStringList({pBox->itemText(0), pBox->itemText(1), pBox->itemText(2), pBox->itemText(3)}));
    EXPECT_EQ(50, page.ReasonEdit(0)->maxLength());
    EXPECT_EQ(QString("Download Demo"), page.ReasonEdit(0)->toolTip());
    ASSERT_EQ(1, page.AddRow());
    ASSERT_EQ(2, page.SetCutTime(kRecordStart + 60, kRecordStart + 120));
    EXPECT_EQ(2, page.CaseTypeBox(2)->currentIndex());
    EXPECT_EQ(QString("RecordCut"), page.ReasonEdit(2)->text());
    ASSERT_EQ(0, page.DeleteRow(1));
    EXPECT_EQ(2, page.CaseTypeBox(1)->currentIndex());
    EXPECT_EQ(QString("RecordCut"), page.ReasonEdit(1)->text());
    for (int n = 0; n < GXM::QDownloadByTimeWnd::kMaxRows; ++n) {
        EXPECT_FALSE(page.CaseTypeBox(n)->isVisible()) << n;
        EXPECT_FALSE(page.ReasonEdit(n)->isVisible()) << n;
    }
}

// A file manager of the desktop, on a bus of the test's own: it notes the
// items it is asked to show.
class FileManagerOnBus : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != "ShowItems")
            return false;
        m_shown << message.arguments().value(0).toStringList();
        connection.send(message.createReply());
        return true;
    }
    QStringList m_shown;
};

// A double click shows the file selected in its folder where the desktop's
// file manager can; without one, the folder opens.
TEST(DownloadMgrDlg, TheFileIsShownSelectedByTheDesktopsFileManager)
{
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus.waitForStarted());
    ASSERT_TRUE(live_test::WaitFor([&] { return bus.canReadLine() || bus.waitForReadyRead(100); }));
    const QByteArray address = bus.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QDBusConnection session = QDBusConnection::sessionBus();
    ASSERT_TRUE(session.isConnected());
    FileManagerOnBus manager;
    ASSERT_TRUE(session.registerVirtualObject("/org/freedesktop/FileManager1", &manager));
    ASSERT_TRUE(session.registerService("org.freedesktop.FileManager1"));
    QTemporaryDir dir;
    const QString strFile = dir.filePath("dev1_yard_.zav");
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(QDownLoadMgrDlg::ShowFileInFolder(dir.filePath("gone.zav")));
    EXPECT_TRUE(QDownLoadMgrDlg::ShowFileInFolder(strFile));
    EXPECT_TRUE(live_test::WaitFor([&] { return !manager.m_shown.isEmpty(); }));
    EXPECT_EQ(QStringList{QUrl::fromLocalFile(strFile).toString()}, manager.m_shown);
    session.unregisterService("org.freedesktop.FileManager1");
    session.unregisterObject("/org/freedesktop/FileManager1");
    bus.terminate();
    bus.waitForFinished();
}

}  // namespace
