// The download pages' pieces without a platform: the record types the lists
// name, the by-file table, the by-time estimate, the query result adapter,
// the listener adapters and the desktop's file manager.
#include "RecordPageFixture.h"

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
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <thread>

#include <sys/resource.h>
#include <csignal>

namespace {

using GXM::QDownLoadMgrDlg;
using GXM::QDownloadTask;
using namespace playback_test;

// The manager's list across runs: what had not finished comes back stopped,
// an entry nobody could download again is dropped, a broken file is refused.
TEST(DownloadTaskStore, KeepsTheListAndBringsUnfinishedTasksBackStopped)
{
    // Nothing exists under dir yet, not even "sub", so the first Load meets a missing file. It
    // must succeed with an empty list, and the Save further down must cope with the absent folder.
    QTemporaryDir dir;
    const GXM::QDownloadTaskStore store(dir.filePath("sub/downloads.json"));
    QList<QDownloadTask> none;
    EXPECT_TRUE(store.Load(none)) << "no file yet is an empty list";
    EXPECT_TRUE(none.isEmpty());

    // Pairs of the state written and the state expected back. Finished is the one that survives; a
    // task caught waiting, downloading, paused or failed comes back stopped, and so does 42, which
    // goes through the same fallback.
    const struct {
        int nSaved;
        int nLoaded;
    } rows[] = {{QDownloadTask::kWaiting, QDownloadTask::kStopped},
                {QDownloadTask::kDownloading, QDownloadTask::kStopped},
                {QDownloadTask::kPaused, QDownloadTask::kStopped},
                {QDownloadTask::kFinished, QDownloadTask::kFinished},
                {QDownloadTask::kFailed, QDownloadTask::kStopped},
                {42, QDownloadTask::kStopped}};
    QList<QDownloadTask> saved;
    for (const auto& row : rows) {
        QDownloadTask t;
        // The list's current size gives names f0.zav to f5.zav, so no two tasks share a target
        // file.
        t.strFile = dir.filePath(QString("f%1.zav").arg(saved.size()));
        t.strBuiltName = QFileInfo(t.strFile).fileName();
        t.strChannelId = "1000001$1$0$0";
        t.strChannelName = "yard";
        t.strDeviceName = "dev1";
        t.nBegin = 1767225600;
        t.nEnd = t.nBegin + 30;
        // Size, amount done and progress agree with each other: 150 of 300 KB is 50 percent.
        t.nTotalKB = 300;
        t.nDoneKB = 150;
        t.nProgress = 50;
        t.nState = row.nSaved;
        saved.append(t);
    }
    // Bytes outside ASCII and embedded quotation marks have to survive the trip through the file,
    // which needs both encoding and escaping to be right.
    saved[0].strChannelName = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8 \"gate\"");
    // Pieces, the by-file flag, the remote name and the AVI flag are set on single entries, so the
    // round trip runs with these fields both filled and left at their defaults.
    saved[3].pieces = QStringList{dir.filePath("a.zav"), dir.filePath("b.zav")};
    saved[4].bByFile = true;
    saved[4].strRemoteName = "rec0.dav";
    saved[4].bSaveAsAvi = true;
    // The copy ends where it begins, so it covers no time and is dropped on loading. It is
    // appended last on purpose: seven tasks are saved, six come back, and the indexes of the six
    // still match the rows table.
    QDownloadTask bad = saved[3];
    bad.nEnd = bad.nBegin;
    saved.append(bad);
    ASSERT_TRUE(store.Save(saved));

    QList<QDownloadTask> loaded;
    ASSERT_TRUE(store.Load(loaded));
    ASSERT_EQ(int(std::size(rows)), loaded.size());
    for (int n = 0; n < loaded.size(); ++n) {
        SCOPED_TRACE(n);
        // What was saved is the expectation, with just the state replaced by the row's second
        // value.
        QDownloadTask expected = saved[n];
        expected.nState = rows[n].nLoaded;
        EXPECT_TRUE(expected == loaded[n]);
        // A loaded task is tied to no running download, which the id -1 expresses.
        EXPECT_EQ(-1, loaded[n].nDownloadId);
    }

    // Opening for writing truncates the store's own file, leaving a JSON text that breaks off
    // inside its array.
    QFile broken(store.Path());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"downloads\": [");
    broken.close();
    QString strError;
    // The list still holds the six tasks of the earlier load. Finding it empty afterwards shows
    // that a refused file also clears the caller's list, and the error text tells this case from a
    // missing file.
    EXPECT_FALSE(store.Load(loaded, &strError));
    EXPECT_FALSE(strError.isEmpty());
    EXPECT_TRUE(loaded.isEmpty());
}

TEST(DownloadMgrDlg, NamesRecordTypesAsTheOperatorKnowsThem)
{
    // The rows sit on the edges of the ranges: 10 and 299 are both alarms, 300 and 1000 both IVS
    // alarms, and 1001 has no name again. Types 6 and 7 share one name, while 0, 9 and negative
    // values give an empty one.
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

RWSdk::RecordQueryItem QueryFile(int32_t nBegin, int32_t nEnd, const char* pszName)
{
    RWSdk::RecordQueryItem r;
    r.nBeginTime = nBegin;
    r.nEndTime = nEnd;
    // Type 6 is what the by-file table later shows as "Time Record".
    r.nValue1 = 6;
    // snprintf cuts a name that is too long and still ends it with a null, so the fixed field
    // can't overflow.
    snprintf(r.szFileName, sizeof r.szFileName, "%s", pszName);
    return r;
}

// A window that closes its video takes its files off the table, not another channel's.
TEST(DownloadByFileWnd, ClosingAChannelsVideoClearsOnlyItsFiles)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetRecordFiles(kCamera, "yard", "dev1", 2, {QueryFile(100, 130, "f0"), QueryFile(130, 160, "f1")});
    ASSERT_EQ(2, wnd.Model()->rowCount());
    // An empty id and a channel with no files in the table both give -1 and leave the two rows
    // alone; 0 reports that the channel's rows were taken off.
    EXPECT_EQ(-1, wnd.ClearRecordFiles(QString()));
    EXPECT_EQ(-1, wnd.ClearRecordFiles("DEV1$1$0$9"));
    EXPECT_EQ(2, wnd.Model()->rowCount());
    EXPECT_EQ(0, wnd.ClearRecordFiles(kCamera));
    EXPECT_EQ(0, wnd.Model()->rowCount());
}

TEST(DownloadByFileWnd, ListsTheQuerysFilesWithTheirNamesAndTypes)
{
    // f0 and f1 begin at the same second and differ by one second in their end. They must stay two
    // rows, hence the count of five.
    const std::vector<RWSdk::RecordQueryItem> files = {QueryFile(100, 130, "f0"), QueryFile(100, 131, "f1"),
                                                       QueryFile(200, 230, "f2"), QueryFile(300, 330, "f3"),
                                                       QueryFile(400, 430, "f4")};
    GXM::QDownloadByFileWnd wnd;
    // A query without results puts a message in the status label instead of leaving an unexplained
    // blank table; the next call then fills the same window.
    wnd.SetRecordFiles(kCamera, "yard", "dev1", 2, {});
    EXPECT_EQ(QString("No records in this period"), wnd.StatusLabel()->text());
    wnd.SetRecordFiles(kCamera, "yard", "dev1", 2, files);
    ASSERT_EQ(5, wnd.Model()->rowCount());
    // The sequence column carries two things: the remote file name as its tooltip and a number
    // counted from one as its text. Row 3 therefore gives "f3" and "4".
    EXPECT_EQ(
        QString("f3"),
        wnd.Model()->index(3, GXM::QDownloadByFileModel::kColSequence).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(QString("4"), wnd.Model()->index(3, GXM::QDownloadByFileModel::kColSequence).data().toString());
    EXPECT_EQ(QString("Time Record"),
              wnd.Model()->index(3, GXM::QDownloadByFileModel::kColType).data().toString());
    // A row is ticked first, so the 0 comes from the absent manager and not from an empty
    // selection.
    wnd.Model()->SetChecked(0, true);
    EXPECT_EQ(0, wnd.DownloadChecked()) << "no manager";
}

TEST(DownloadByFileWnd, TheHeadersBoxTicksEveryFileAndFollowsTheRows)
{
    GXM::QDownloadByFileWnd wnd;
    wnd.SetRecordFiles("C$1", "cam", "dev", QDownloadTask::kSourceDevice,
                       {QueryFile(100, 200, "a"), QueryFile(200, 300, "b"), QueryFile(300, 400, "c")});
    // The window has to be shown before the click, because the header's section positions and
    // height are taken from its real layout.
    ASSERT_TRUE(live_test::Show(wnd, 700, 300));
    GXM::QCheckBoxHeader* pHeader = wnd.Header();
    // The point lies 6 pixels into the first section at half height, where the header draws its
    // box. It is in viewport coordinates, as the click goes to the viewport.
    const QPoint box(pHeader->sectionViewportPosition(0) + 6, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(wnd.Model()->IsChecked(n)) << n;
    EXPECT_EQ(QStyle::State_On, pHeader->SectionState(0));
    // The header's box means "every row is ticked": unticking the middle row alone turns it off,
    // and ticking that row again turns it back on without a click on the header.
    wnd.ToggleRow(1);
    EXPECT_EQ(QStyle::State_Off, pHeader->SectionState(0)) << "one file unticked";
    wnd.ToggleRow(1);
    EXPECT_EQ(QStyle::State_On, pHeader->SectionState(0));
    // The box is on at this point, so the same click now clears the three rows.
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, box);
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(wnd.Model()->IsChecked(n)) << n;
}

TEST(QuerySubsscriber, HandsSortedCopiesFromACoreThreadToTheGuiThread)
{
    GXM::QQuerySubsscriber subscriber;
    // The lambdas below have no receiver object and run in whichever thread emits. They fill these
    // lists without a lock, so the lists are read after the core thread has been joined.
    QList<GXM::RecordFileSetPtr> sets;
    QStringList dates;
    QObject::connect(&subscriber, &GXM::QQuerySubsscriber::SgnQueryInfoNotify,
                     [&](GXM::RecordFileSetPtr p) { sets.append(p); });
    QObject::connect(&subscriber, &GXM::QQuerySubsscriber::SgnQueryHasRecordDate,
                     [&](QString id, QString days, int y, int m, int src) {
                         dates << QString("%1 %2 %3-%4 %5").arg(id, days).arg(y).arg(m).arg(src);
                     });
    std::thread core([&] {
        // The set belongs to the core thread and is freed when its lambda ends, before the checks
        // run. What the signal delivers must be a copy.
        auto set = std::make_unique<GXM::QueryRecFileSet_t>();
        set->nChannelCount = 2;
        // Begin, end, name; the second channel comes in the extended form.
        const struct {
            int nBegin, nEnd;
            const char* name;
        } files[] = {{30, 35, "c"}, {10, 15, "a"}, {20, 50, "b"}, {10, 12, "a2"}};
        // Both channels get the same four files, so any difference in their order afterwards comes
        // from bSecondForm alone.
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
        // A null set must be ignored: the wait below expects exactly one set to have arrived.
        subscriber.OnQueryInfoNotify(nullptr);
        std::string days = "0,1,1";
        char id[64] = "DEV1$1$0$2";
        subscriber.OnQueryHasRecordDate(id, days.c_str(), 2026, 12, 2);
        // What the core frees right after must not reach the receiver.
        days.assign("x,x,x");
        // This fills all 64 bytes and leaves no terminating null. The next report must stop
        // reading at the field's length, which gives an id of 64 x's.
        memset(id, 'x', sizeof id);
        subscriber.OnQueryHasRecordDate(id, days.c_str(), 2026, 11, 2);
    });
    // Joining first means that whatever arrives during the wait can no longer lean on the core
    // thread's memory.
    core.join();
    ASSERT_TRUE(live_test::WaitFor([&] { return sets.size() == 1 && dates.size() == 2; }, 60000));
    auto names = [](const GXM::QueryRecFileChannel& c) {
        std::string s;
        for (const auto& r : c.records)
            s += std::string(r.szFileName) + " ";
        return s;
    };
    // Begins 30, 10, 20, 10 sort to 10, 10, 20, 30. The sort has to be stable: "a" was listed
    // before "a2" and stays there although it ends later.
    EXPECT_EQ("a a2 b c ", names(sets[0]->channels[0])) << "by begin, equal begins as they came";
    // The value is the largest end, 50 from "b", and not the end of the last file after sorting,
    // which is 35 from "c".
    EXPECT_EQ(50, sets[0]->channels[0].nValue) << "the channel's latest end";
    EXPECT_EQ("c a b a2 ", names(sets[0]->channels[1])) << "the extended form as it came";
    EXPECT_EQ(QString("DEV1$1$0$2 0,1,1 2026-12 2"), dates[0]);
    EXPECT_EQ(QString(64, 'x') + " x,x,x 2026-11 2", dates[1]) << "an id without its end is cut at its field";
}

TEST(DownloadByTimeWnd, EstimatesARangeFromTheLengthsOfTheFilesItMeets)
{
    const int64_t h = 3600;
    // The file's size in KB travels in nValue2; the estimate shares it out evenly over the file's
    // span.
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
    // The first file ends at the second it begins. Sharing its size over its length would divide
    // by zero, so its 70 KB count whole: with half of the 1000 KB file, 70 + 500 = 570.
    const std::vector<RWSdk::RecordQueryItem> still = {file(9 * h, 9 * h, 70), file(9 * h, 10 * h, 1000)};
    // Each file adds its size times the part of it inside the range. From 9:30 to 11:30 that is
    // 500 + 2000 + 1500 = 4000 KB; from 8:00 to 9:30 the gap adds nothing and half the first file
    // adds 500. A range that meets no file, or is empty, gives -1 rather than an estimate of 0.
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
        // The starting value -5 is no expected result, so a successful call that forgot to write
        // its output would be noticed.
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
    // Files and range are good here; the missing output pointer alone makes the call fail.
    EXPECT_EQ(-1, GXM::QDownloadByTimeWnd::EstimateRecordSize(one, 10 * h, 11 * h, nullptr));
}

// The adapter's signals carry what the component told, with the listener it
// called, and its progress comes with and without the stream type.
TEST(DownloadListener, EachReportCarriesItsListenerAndProgressComesInBothForms)
{
    GXM::QDownloadListener listener;
    // The component knows the adapter just by its interface, so the reports go through that
    // pointer, and the signals must hand back the same one.
    GXM::IDownloadListener* pSelf = &listener;
    QSignalSpy result(&listener, &GXM::QDownloadListener::sgnDownloadResult);
    // The progress signal has two signatures under one name, so each spy must spell out which it
    // watches.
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
    // No event loop runs between this join and the counts, so the signals must have reached their
    // spies while the worker was making its calls.
    worker.join();
    // Reports are counted, not signals: five calls were made, though the progress report alone
    // raises two signals.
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
    // The report carried 11 and then 12; finding 12 in second place shows the two ids were not
    // swapped.
    EXPECT_EQ(12, restarted[0][1].toInt());
    EXPECT_EQ(pSelf, restarted[0][2].value<GXM::IDownloadListener*>());
    ASSERT_EQ(1, file.count());
    EXPECT_EQ(QString("/tmp/a.zav"), file[0][1].toString());
    // The listener sits at index 6 here, behind the result, path, size, two times and id.
    EXPECT_EQ(pSelf, file[0][6].value<GXM::IDownloadListener*>());
}

TEST(PlayBackListener, AStreamsRunStateCarriesTheListenerTheComponentCalled)
{
    GXM::QPlayBackListener listener;
    GXM::IPlaybackListener* pSelf = &listener;
    QSignalSpy state(&listener, &GXM::QPlayBackListener::SgnOnStreamRunState);
    QSignalSpy plain(&listener, &GXM::QPlayBackListener::SgnStreamRunState);
    // The last argument is the listener itself, and distinct numbers in the other places make a
    // mixed-up argument show.
    pSelf->OnStreamRunState(-5, 3, 21, 22, pSelf);
    ASSERT_EQ(1, state.count());
    EXPECT_EQ(-5, state[0][0].toInt());
    EXPECT_EQ(22u, state[0][3].value<uint32_t>());
    EXPECT_EQ(pSelf, state[0][4].value<GXM::IPlaybackListener*>());
    // One report raises both signals, once each.
    EXPECT_EQ(1, plain.count());
}

// Each row keeps a case type and a reason that are never shown; a range cut
// from the time line is kept for the inquiry afterwards, and moves with its row.
TEST(DownloadByTimeWnd, TheHiddenCaseTypeAndReasonAreFilledAndMoveWithTheirRow)
{
    GXM::QDownloadByTimeWnd page;
    ASSERT_EQ(0, page.SetPlayCtrlInfo(0, kCamera, "yard", QDownloadTask::kSourceDevice, 1, kRecordStart,
                                      kRecordStart + 600));
    // A widget in a hidden window is never visible, so without showing the page the closing loop
    // would prove nothing.
    ASSERT_TRUE(live_test::Show(page, 700, 500));
    QComboBox* pBox = page.CaseTypeBox(0);
    ASSERT_EQ(4, pBox->count());
    EXPECT_EQ(QStringList({"CaseDetect", "RecordExtract", "InvestigationAfterwards", "other"}),
              QStringList({pBox->itemText(0), pBox->itemText(1), pBox->itemText(2), pBox->itemText(3)}));
    EXPECT_EQ(50, page.ReasonEdit(0)->maxLength());
    EXPECT_EQ(QString("Download Demo"), page.ReasonEdit(0)->toolTip());
    ASSERT_EQ(1, page.AddRow());
    // The cut does not reuse the blank row 1 but takes a row of its own, and the return value is
    // that row's index.
    ASSERT_EQ(2, page.SetCutTime(kRecordStart + 60, kRecordStart + 120));
    // Index 2 is "InvestigationAfterwards" in the list checked above.
    EXPECT_EQ(2, page.CaseTypeBox(2)->currentIndex());
    EXPECT_EQ(QString("RecordCut"), page.ReasonEdit(2)->text());
    // Removing the blank row moves the cut from row 2 to row 1. Its case type and reason must move
    // too, or they would describe another range.
    ASSERT_EQ(0, page.DeleteRow(1));
    EXPECT_EQ(2, page.CaseTypeBox(1)->currentIndex());
    EXPECT_EQ(QString("RecordCut"), page.ReasonEdit(1)->text());
    // The loop runs to kMaxRows, not to the rows in use, so the widgets must exist for unused rows
    // as well.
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
        // Returning false tells Qt that the call was not handled, and Qt then answers the caller
        // with an error.
        if (message.member() != "ShowItems")
            return false;
        // The first argument is the list of URIs to show; value(0) gives an empty list if a call
        // comes without arguments.
        m_shown << message.arguments().value(0).toStringList();
        // A virtual object has to send its own reply, otherwise a caller waiting for one would run
        // into its timeout.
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
    // With --nofork the daemon stays this process's child, so terminate() can end it, and
    // --print-address=1 writes the bus address to the standard output read below.
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus.waitForStarted());
    ASSERT_TRUE(live_test::WaitFor([&] { return bus.canReadLine() || bus.waitForReadyRead(100); }));
    const QByteArray address = bus.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());
    // Qt opens the session bus once per process and keeps the connection, so the address must be
    // in the environment before the first sessionBus() call.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QDBusConnection session = QDBusConnection::sessionBus();
    ASSERT_TRUE(session.isConnected());
    FileManagerOnBus manager;
    // The object is registered before the name, so whoever finds the service also finds something
    // to answer at its path.
    ASSERT_TRUE(session.registerVirtualObject("/org/freedesktop/FileManager1", &manager));
    ASSERT_TRUE(session.registerService("org.freedesktop.FileManager1"));
    QTemporaryDir dir;
    const QString strFile = dir.filePath("dev1_yard_.zav");
    QFile file(strFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A file that is gone must give false without troubling the file manager; the comparison
    // below, with exactly one entry, would catch a request for it.
    EXPECT_FALSE(QDownLoadMgrDlg::ShowFileInFolder(dir.filePath("gone.zav")));
    EXPECT_TRUE(QDownLoadMgrDlg::ShowFileInFolder(strFile));
    EXPECT_TRUE(live_test::WaitFor([&] { return !manager.m_shown.isEmpty(); }));
    // The request carries a file URL, not the plain path.
    EXPECT_EQ(QStringList{QUrl::fromLocalFile(strFile).toString()}, manager.m_shown);
    // The session connection outlives this test while manager is a local, so name and object are
    // withdrawn before it goes, and before the bus is ended.
    session.unregisterService("org.freedesktop.FileManager1");
    session.unregisterObject("/org/freedesktop/FileManager1");
    bus.terminate();
    bus.waitForFinished();
}

}  // namespace
