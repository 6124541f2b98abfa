// The download manager's lists over a download component whose reports the
// case makes (from a thread of its own, so they arrive queued as the real
// ones do): rows name the component's records, each opening lists the maps
// afresh, the buttons act on the checked rows at once, and the component's
// notices move, drop and enter the downloads.
#include "LiveTestSupport.h"
#include "SimLoginTest.h"
#include "TestPageServices.h"

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CDBHandler.h"
#include "client/media/CRecordAccess.h"
#include "client/media/DownloadInfoManager.h"
#include "client/media/IDownloadComponent.h"
#include "client/media/IDownloadListener.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QDownloadByDlg.h"
#include "gui/modules/playback/QDownloadByTimeWnd.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using GXM::PlayBackCtrl_DownLoad_Info;
using GXM::QDownLoadMgrDlg;
using GXM::QDownloadTask;

// Every record Yard builds is for this channel. It has to match the Channel id in the XML of
// SetUp, since the device and channel cells are expected to read dev1 and yard for it.
const char* const kRowsYard = "DEV1$1$0$2";
// Counted in seconds. The tests shift it by 100 per extra start while Yard makes ranges of 30
// seconds, so the ranges never overlap and the file names built from begin and end differ.
const int64_t kRowsStart = 1700000000;  // 2023-11-14, a day gone by

// A download component that starts nothing: it notes each start, stop, pause
// and continue, and a stop tells the listener as the component's own does.
class FakeDownloads : public GXM::IDownloadComponent {
public:
    // The starts fill this by position in braces, so the order of the fields is part of the
    // contract: camera, file, cut, AVI, query id, by file. Moving one means changing all four
    // callers of Started.
    struct Start {
        std::string strCamera;
        std::string strFile;
        bool bCut = false;
        int nAvi = 0;
        int nQueryId = 0;
        bool bByFile = false;
    };
    // The four single-channel starts differ only in what they pass to Started. The time range is
    // not noted here; a test that needs the rest of a download reads the manager's record in
    // m_infos instead.
    int DownloadDeviceStreamByTime(const char* cameraId, int64_t, int64_t, const char* localName, int64_t,
                                   int, GXM::IDownloadListener* listener, int, bool cutFiles, const char*,
                                   const char*, int saveAsAvi) override
    {
        return Started({cameraId, localName, cutFiles, saveAsAvi, 0, false}, listener);
    }
    int DownloadCenterStreamByTime(const char* cameraId, int64_t, int64_t, const char* localName, int64_t,
                                   int, GXM::IDownloadListener* listener, int queryId, bool cutFiles,
                                   const char*, const char*, int saveAsAvi) override
    {
        // Only this start carries a query id into the note, and GetDownloadQueryId answers with it
        // later. The others leave 0, which is why a device download counts as reading no centre
        // series.
        return Started({cameraId, localName, cutFiles, saveAsAvi, queryId, false}, listener);
    }
    int DownloadCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo*,
                                   const char* localName, int64_t, int, GXM::IDownloadListener* listener,
                                   bool cutFiles, const char*, const char*, int saveAsAvi) override
    {
        return Started({cameraId, localName, cutFiles, saveAsAvi, 0, true}, listener);
    }
    int DownloadDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo*,
                                   const char* localName, int64_t, int, GXM::IDownloadListener* listener,
                                   bool cutFiles, const char*, const char*, int saveAsAvi) override
    {
        return Started({cameraId, localName, cutFiles, saveAsAvi, 0, true}, listener);
    }
    // The starts for several channels or for a list of files are refused with -1. They take no id
    // and keep no listener, so a call that strays here leaves the notes untouched.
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
    int StopDownload(int id, bool removeFile) override
    {
        // Noted before the id is looked up, so m_stops also holds stops that are then refused with
        // -2. Tests rely on this to see that the manager did ask for a stop after the component
        // had already dropped the download.
        m_stops.emplace_back(id, removeFile);
        // The id leaves the running set before the listener is told. If the listener stops the
        // same download again from inside its notice, that call finds nothing, returns -2 and
        // sends no second notice, so the two cannot call each other without end.
        if (m_running.erase(id) == 0)
            return -2;
        // The partial file is the start's local name with .part added. The final name is never
        // touched here, and with removeFile false the partial file stays as well.
        if (removeFile)
            QFile::remove(QString::fromStdString(m_starts[id].strFile) + ".part");
        // Told on the caller's thread, from inside the stop, as the component's workers do.
        m_pListener->OnCancelDownload(-1, 0, id, m_pListener);
        return 0;
    }
    // Pausing and continuing only note the id and send no report. Any state the tests see change
    // after a click was therefore written by the manager itself.
    int PauseDownload(int id) override
    {
        m_paused.push_back(id);
        return 0;
    }
    int ContinueDownload(int id) override
    {
        m_continued.push_back(id);
        return 0;
    }
    int StopAllDownload() override { return 0; }
    int PauseAllDownload() override { return 0; }
    int ContinueAllDownload() override { return 0; }
    int ReDownload(int, GXM::IDownloadListener*, int) override { return -1; }
    int AddListen(GXM::IDownloadListener*, bool) override { return 0; }
    int DeleteListen(GXM::IDownloadListener*) override { return 0; }
    int Init(GXM::IPlaybackComponent*) override { return 0; }
    int UnInit() override { return 0; }
    GXM::DownloadInfoMap GetDownloadInfos() override { return {}; }
    int DetachComponent() override { return 0; }
    // The first map holds the downloads still under way and the second the finished ones. Both are
    // returned by value, while GetDownloadInfoManager gives out the live object that the manager
    // and the tests change under its mutex.
    GXM::PlayBackCtrlDownloadMap GetDownloadInfoList() override { return m_infos.m_infos; }
    GXM::PlayBackCtrlDownloadMap GetDownloadInfoList2() override { return m_infos.m_infos2; }
    GXM::DownloadInfoManager* GetDownloadInfoManager() override { return &m_infos; }
    // The count comes first because operator[] would insert an empty start for an unknown id, and
    // the tests that expect m_starts to be empty would be misled.
    int GetDownloadQueryId(int id) override { return m_starts.count(id) ? m_starts[id].nQueryId : -2; }
    int SetCountMarkedFiles(bool) override { return 0; }
    int SetCutFileSize(int) override { return 0; }
    // Draws on the same counter as Started, so an id handed out here is never given to a later
    // start. The first id is 1.
    int NewDownloadId() override { return ++m_nId; }

    // A report from a thread of the component's: it reaches the manager queued.
    void Report(const std::function<void(GXM::IDownloadListener*)>& report)
    {
        // The join keeps the captured references alive until the listener call has returned, and
        // keeps successive reports in order. It does not mean the manager has dealt with the
        // report: that happens when the event loop runs, so callers follow up with WaitFor. A
        // start must have come first, as the listener is null until then.
        std::thread worker([&] { report(m_pListener); });
        worker.join();
    }

    // Its maps are guarded by its own m_infoMutex. Tests that edit them directly take that lock,
    // just as Running does for a lookup.
    GXM::DownloadInfoManager m_infos;
    GXM::IDownloadListener* m_pListener = nullptr;
    // Entries are never removed, so the file name and flags of a download can still be read after
    // it was stopped or finished.
    std::map<int, Start> m_starts;
    // Ids started and not yet stopped. A test erases an id by hand to play a download that the
    // component ended by itself; a later stop then returns -2 and sends no notice.
    std::set<int> m_running;
    // Each pair is the id and whether its partial file was to be removed, in the order of the
    // calls. False means that what came is kept.
    std::vector<std::pair<int, bool>> m_stops;
    std::vector<int> m_paused;
    std::vector<int> m_continued;
    int m_nId = 0;

private:
    // The listener of the latest start replaces the one before, so all reports go to that one. Ids
    // count up from 1 and can never be mistaken for the negative codes of a refused start.
    int Started(Start start, GXM::IDownloadListener* listener)
    {
        m_pListener = listener;
        m_starts[++m_nId] = std::move(start);
        m_running.insert(m_nId);
        return m_nId;
    }
};

class ManagerRows : public ::testing::Test {
protected:
    // Builds from the inside out: the entity, the organisation served through it, the recordings
    // database, then the manager that uses them all. The dialog is shown at the end, because the
    // manager treats progress differently while it is hidden.
    void SetUp() override
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        // A fatal assertion inside the helper would only leave the helper, so the wrapper is
        // needed to end SetUp as well. Only the channels named here resolve to names; DEV9, used
        // further down, is left out on purpose of the lookup.
        ASSERT_NO_FATAL_FAILURE(gui_test::ServeOrganisation(m_info, m_entity.get(), R"(<Organization>
<Department coding="001" name="site"><Device id="DEV1"/><Device id="DEV3"/></Department><Devices>
  <Device id="DEV1" name="dev1" status="1" type="1" manufacturer="1"><UnitNodes type="1">
    <Channel id="DEV1$1$0$2" name="yard" channelType="1" rights="111"/></UnitNodes></Device>
  <Device id="DEV3" name="dev3" status="1" type="1" manufacturer="2"><UnitNodes type="1">
    <Channel id="DEV3$1$0$0" name="gate" channelType="1" rights="111"/></UnitNodes></Device>
</Devices></Organization>)"));
        ASSERT_TRUE(m_dir.isValid());
        // The database lies in the temporary folder, so each test begins without local recordings
        // and its counts need no allowance for earlier ones.
        ASSERT_EQ(0, m_db.Open(QFile::encodeName(m_dir.filePath("res")).constData(), "demo"));
        ASSERT_EQ(0, m_records.SetDBHandler(&m_db));
        // Questions and notices meant for the user are collected in m_services, where the tests
        // read them, so no box waits for an answer.
        GXM::AttachPageServices(&m_mgr, m_services);
        ASSERT_EQ(0, m_mgr.SetComponents(&m_component));
        m_mgr.SetDeviceInfo(&m_info);
        m_mgr.SetRecordAccess(&m_records);
        ASSERT_TRUE(live_test::Show(m_mgr, 760, 560));
    }
    void TearDown() override
    {
        // The manager lets go of the component first, while everything it may still need is alive.
        // Its pointers to the records and the organisation are cleared before those are taken
        // down, and the entity goes last because m_info was served from it.
        m_mgr.Detach();
        m_mgr.SetRecordAccess(nullptr);
        m_mgr.SetDeviceInfo(nullptr);
        m_info.UnInit();
        m_entity.reset();
    }
    // A range of 30 seconds from nBegin. nKB is the expected total: 100 shows as 100 in the size
    // column, while 0 stands for a size not known and shows as two dashes. The record type set
    // here is the one listed as Time Record.
    QDownloadTask Yard(int64_t nBegin = kRowsStart, int64_t nKB = 100) const
    {
        QDownloadTask t;
        t.strChannelId = kRowsYard;
        t.nBegin = nBegin;
        t.nEnd = nBegin + 30;
        t.nTotalKB = nKB;
        t.nRecordType = 6;
        return t;
    }
    // Starts a download by time of the yard; its id.
    int StartYard(int64_t nBegin = kRowsStart, int64_t nKB = 100)
    {
        QDownloadTask started;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The id comes back through the last argument of StartByTime.
        EXPECT_EQ(0, m_mgr.StartByTime(Yard(nBegin, nKB), m_dir.path(), &started));
        return started.nDownloadId;
    }
    // Null once the download has left the map of those under way, whether it finished, was deleted
    // or was dropped. The shared pointer keeps a record alive even if it is erased right after the
    // lock is released.
    std::shared_ptr<PlayBackCtrl_DownLoad_Info> Running(int nId)
    {
        std::lock_guard<std::recursive_mutex> lock(m_component.m_infos.m_infoMutex);
        const auto it = m_component.m_infos.m_infos.find(nId);
        return it != m_component.m_infos.m_infos.end() ? it->second : nullptr;
    }
    // A missing cell and an empty one both give an empty string. Tests that expect emptiness
    // therefore check the row count as well.
    QString Cell(int nList, int nRow, int nCol) const
    {
        const QStandardItemModel* pModel =
            nList == QDownLoadMgrDlg::kDownloadingList ? m_mgr.DownloadingModel() : m_mgr.DownloadedModel();
        const QStandardItem* pItem = pModel->item(nRow, nCol);
        return pItem != nullptr ? pItem->text() : QString();
    }
    // A file of the download folder with some bytes in it.
    QString MakeFile(const QString& strName)
    {
        // The fixed filling of 2048 bytes lets a test prove later that a file was not written
        // over, by comparing its content.
        const QString strPath = m_dir.filePath(strName);
        QFile file(strPath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(2048, 'v'));
        return strPath;
    }
    int LocalRows(const std::string& strSerial)
    {
        return m_records.CountLocalRecordBySerial(strSerial.c_str());
    }

    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CDeviceInfoOper m_info;
    QTemporaryDir m_dir;
    GXM::CDBHandler m_db;
    GXM::CRecordAccess m_records;
    FakeDownloads m_component;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    // Declared last and so destroyed first. It holds pointers to the component, the records and
    // the device information above, which must outlive it.
    QDownLoadMgrDlg m_mgr;
};

// A start puts the download's record into the component's map, cut into
// pieces, and lists it; each opening lists the maps as they are.
TEST_F(ManagerRows, EachOpeningListsTheComponentsDownloadsAfresh)
{
    const int nFirst = StartYard();
    // A total of 0 is shown in two ways, and this download passes through both: two dashes while
    // it is under way, and a plain 0 once it is in the finished list.
    const int nSized0 = StartYard(kRowsStart + 100, 0);
    QDownloadTask byFile = Yard(kRowsStart + 200);
    byFile.nSource = QDownloadTask::kSourceCenter;
    byFile.strRemoteName = "rec0.dav";
    ASSERT_EQ(0, m_mgr.StartByFile(byFile, m_dir.path()));
    for (const auto& start : m_component.m_starts)
        EXPECT_TRUE(start.second.bCut) << "download " << start.first << " is cut into the component's pieces";
    const auto record = Running(nFirst);
    ASSERT_NE(nullptr, record);
    // A start by itself leaves the record waiting. The component has reported nothing yet, so
    // nothing may have moved it to downloading.
    EXPECT_EQ(PlayBackCtrl_DownLoad_Info::kWaiting, record->nState);
    EXPECT_EQ(6, record->nRecordType);
    ASSERT_EQ(3, m_mgr.DownloadingModel()->rowCount());
    EXPECT_EQ(nFirst, m_mgr.RowDownloadId(0, 0));
    EXPECT_EQ(QString("100"), Cell(0, 0, QDownLoadMgrDlg::kColSize));
    EXPECT_EQ(QString("--"), Cell(0, 1, QDownLoadMgrDlg::kColSize)) << "a size not known";
    EXPECT_EQ(QString("0%"), Cell(0, 0, QDownLoadMgrDlg::kColState));
    EXPECT_EQ(QString("dev1"), Cell(0, 0, QDownLoadMgrDlg::kColDevice));
    EXPECT_EQ(QString("yard"), Cell(0, 0, QDownLoadMgrDlg::kColChannel));
    EXPECT_EQ(QString("Device Record"), Cell(0, 0, QDownLoadMgrDlg::kColSource));
    EXPECT_EQ(QString("Center"), Cell(0, 2, QDownLoadMgrDlg::kColSource));
    EXPECT_EQ(QString("Time Record"), Cell(0, 0, QDownLoadMgrDlg::kColType));
    EXPECT_EQ(QNoDstDateTime::fromTime_t(kRowsStart).toString("yyyy-MM-dd hh:mm:ss"),
              Cell(0, 0, QDownLoadMgrDlg::kColBegin));

    // Behind the closed dialog the component's maps change: the next opening shows them.
    m_mgr.hide();
    {
        // The lock ends with the braces, before the dialog is shown again and reads the maps. The
        // local shared pointer keeps the record alive while it passes from one map to the other.
        std::lock_guard<std::recursive_mutex> lock(m_component.m_infos.m_infoMutex);
        auto done = m_component.m_infos.m_infos[nSized0];
        done->nState = PlayBackCtrl_DownLoad_Info::kFinished;
        m_component.m_infos.m_infos2[nSized0] = done;
        m_component.m_infos.m_infos.erase(nSized0);
        // A record of a channel the organisation no longer has.
        auto lost = std::make_shared<PlayBackCtrl_DownLoad_Info>();
        lost->nDownloadId = 77;
        lost->strCameraId = "DEV9$1$0$0";
        lost->nProgress = -3;
        m_component.m_infos.m_infos[77] = lost;
    }
    ASSERT_TRUE(live_test::Show(m_mgr, 760, 560));
    // Three downloads were started, one moved to the finished map and one was added by hand: 3 - 1
    // + 1 = 3. The added one has the highest id, 77, and is expected in the last row, row 2.
    ASSERT_EQ(3, m_mgr.DownloadingModel()->rowCount());
    ASSERT_EQ(1, m_mgr.DownloadedModel()->rowCount());
    EXPECT_EQ(QString("0"), Cell(1, 0, QDownLoadMgrDlg::kColSize)) << "a finished size is a number";
    EXPECT_EQ(-1, m_mgr.RowDownloadId(0, 2)) << "no record for a channel that is not known";
    // The record says -3, yet a row listed afresh begins at 0%. Its channel is not in the
    // organisation, so the row has neither a channel name nor a download id.
    EXPECT_EQ(QString("0%"), Cell(0, 2, QDownLoadMgrDlg::kColState));
    EXPECT_TRUE(Cell(0, 2, QDownLoadMgrDlg::kColChannel).isEmpty());
    // No row is checked after a fresh listing, and the buttons have nothing to act on until one
    // is.
    EXPECT_FALSE(m_mgr.DownloadButton()->isEnabled());
    EXPECT_FALSE(m_mgr.DeleteButton()->isEnabled());
}

// The once-a-second refresh writes each downloading row's progress and the total.
TEST_F(ManagerRows, TheRefreshWritesProgressAndTheDownloadedTotal)
{
    EXPECT_EQ(QString("0"), m_mgr.DownloadedSizeLabel()->text()) << "both lists empty";
    const int nId = StartYard(kRowsStart, 100);
    // Each entry is a report and the text it gives for a total of 100 KB. Progress -2 brings only
    // the amount, 40 with 7 KB gives 40%(7/100), -3 is written as it came, and 99 with all 100 KB
    // received reads 100% although the record still says 99.
    const struct {
        int nProgress;
        qint64 nKB;
        const char* text;
    } rows[] = {{-2, 7, "7kb"}, {40, 7, "40%(7/100)"}, {-3, 7, "-3%(7/100)"}, {99, 100, "100%(100/100)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        m_component.Report([&](GXM::IDownloadListener* l) {
            l->OnDownloadProgressResult(row.nProgress, row.nKB, nId, l, 1);
        });
        // The report was queued, so the record is awaited before the refresh is called by hand;
        // otherwise OnTimeout could write the values of the previous entry. Calling it directly
        // also spares the wait for the timer.
        ASSERT_TRUE(live_test::WaitFor([&] {
            return Running(nId)->nDownloadedKB == row.nKB &&
                   Running(nId)->nProgress == std::min(row.nProgress, 99);
        }));
        m_mgr.OnTimeout();
        EXPECT_EQ(QString(row.text), Cell(0, 0, QDownLoadMgrDlg::kColState));
    }
    // The amount received is 100 KB, less than one megabyte, so the total is given as a bound and
    // not as 0.
    EXPECT_EQ(QString("< 1M"), m_mgr.DownloadedSizeLabel()->text());
    // Over 99 while shown: 99 and the whole size; while hidden the record keeps what came.
    m_component.Report([&](GXM::IDownloadListener* l) { l->OnDownloadProgressResult(150, 120, nId, l, 1); });
    // The report says 150 with 120 KB, but while the dialog is shown the record gets 99 and the
    // full 100 KB. The same progress sent after hide() is stored unchanged, with its 2048 KB.
    ASSERT_TRUE(live_test::WaitFor([&] { return Running(nId)->nProgress == 99; }));
    EXPECT_EQ(100, Running(nId)->nDownloadedKB);
    m_mgr.hide();
    m_component.Report([&](GXM::IDownloadListener* l) { l->OnDownloadProgressResult(150, 2048, nId, l, 1); });
    ASSERT_TRUE(live_test::WaitFor([&] { return Running(nId)->nProgress == 150; }));
    EXPECT_EQ(2048, Running(nId)->nDownloadedKB);
    ASSERT_TRUE(live_test::Show(m_mgr, 760, 560));
    m_mgr.OnTimeout();
    // 2048 KB / 1024 = 2. The total is taken from the record, which kept the larger amount while
    // the dialog was hidden.
    EXPECT_EQ(QString("2M"), m_mgr.DownloadedSizeLabel()->text());
    m_mgr.SetFreeDiskSpaceText(QString());
    EXPECT_EQ(QString("1 M"), m_mgr.FreeDiskSizeLabel()->text()) << "an empty text is no space";
    m_mgr.SetFreeDiskSpaceText("512M");
    EXPECT_EQ(QString("512M"), m_mgr.FreeDiskSizeLabel()->text());
}

// Pause, continue and delete act on the checked rows at once, without a question.
TEST_F(ManagerRows, PauseContinueAndDeleteActOnTheCheckedRowsAtOnce)
{
    const int nFirst = StartYard();
    const int nSecond = StartYard(kRowsStart + 100);
    QSignalSpy states(&m_mgr, &QDownLoadMgrDlg::sgnDownloadStateChanged);
    QSignalSpy forgotten(&m_mgr, &QDownLoadMgrDlg::sgnDownloadForgotten);
    // The first argument picks the list, 0 for the downloads under way and 1 for the finished
    // ones; the second is the row.
    m_mgr.SetRowChecked(0, 0, true);
    EXPECT_TRUE(m_mgr.PauseButton()->isEnabled());
    EXPECT_FALSE(m_mgr.DownloadButton()->isEnabled());
    m_mgr.PauseButton()->click();
    EXPECT_EQ(std::vector<int>{nFirst}, m_component.m_paused);
    EXPECT_EQ(PlayBackCtrl_DownLoad_Info::kPaused, Running(nFirst)->nState);
    ASSERT_EQ(1, states.count());
    // In this signal the argument at index 3 is the progress and the one at index 4 the state.
    EXPECT_EQ(int(QDownloadTask::kPaused), states[0][4].toInt());
    EXPECT_TRUE(m_mgr.DownloadButton()->isEnabled());
    EXPECT_FALSE(m_mgr.PauseButton()->isEnabled());
    // QPushButton::click does nothing on a disabled button. The second click therefore adds no
    // entry to m_paused because the first one already disabled the button.
    m_mgr.PauseButton()->click();
    EXPECT_EQ(std::vector<int>{nFirst}, m_component.m_paused) << "a paused row is not paused again";
    m_mgr.DownloadButton()->click();
    EXPECT_EQ(std::vector<int>{nFirst}, m_component.m_continued);
    EXPECT_EQ(PlayBackCtrl_DownLoad_Info::kDownloading, Running(nFirst)->nState);

    // A partial file and a local recording of the second download go with it.
    const QString strFile = QString::fromStdString(m_component.m_starts[nSecond].strFile);
    MakeFile(QFileInfo(strFile).fileName() + ".part");
    // Read while the record still exists, since deleting the download removes it from the map. The
    // serial ties local recordings to their download and is the key for counting them afterwards.
    const std::string strSerial = Running(nSecond)->GetFileSNid();
    ASSERT_EQ(0, m_mgr.AddLocalRecord(kRowsYard, MakeFile("piece.zav"), strSerial, 2048, kRowsStart,
                                      kRowsStart + 10));
    ASSERT_EQ(1, LocalRows(strSerial));
    // The first row is unchecked before the second is checked, so that the delete takes one
    // download and row 0 is left to prove it.
    m_mgr.SetRowChecked(0, 0, false);
    m_mgr.SetRowChecked(0, 1, true);
    m_mgr.DeleteButton()->click();
    EXPECT_TRUE(m_services->Questions().isEmpty()) << "nothing is asked";
    ASSERT_EQ(1, m_mgr.DownloadingModel()->rowCount());
    EXPECT_EQ(nFirst, m_mgr.RowDownloadId(0, 0));
    EXPECT_EQ(QString("1"), Cell(0, 0, QDownLoadMgrDlg::kColSequence));
    EXPECT_EQ(nullptr, Running(nSecond));
    ASSERT_FALSE(m_component.m_stops.empty());
    EXPECT_EQ(std::make_pair(nSecond, true), m_component.m_stops.back())
        << "stopped, its partial file dropped";
    EXPECT_FALSE(QFileInfo::exists(strFile + ".part"));
    EXPECT_EQ(0, LocalRows(strSerial));
    ASSERT_EQ(1, forgotten.count()) << "the pages forget it";
    EXPECT_EQ(nSecond, forgotten[0][0].toInt());
    // Its stop's own notice, once it comes, finds nothing more to do.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_mgr.ReportsFromWorkers() >= 0; }));
    // Delivers whatever is still queued. Had the manager treated a late cancel notice as a new
    // event, the download would be forgotten a second time and the count would be 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(1, forgotten.count());
}

// A download the component drops on its own leaves the list and the pages;
// what came stays as its partial file.
TEST_F(ManagerRows, ADownloadTheComponentDropsLeavesTheListAndThePages)
{
    const int nId = StartYard();
    QSignalSpy states(&m_mgr, &QDownLoadMgrDlg::sgnDownloadStateChanged);
    QSignalSpy forgotten(&m_mgr, &QDownLoadMgrDlg::sgnDownloadForgotten);
    // Taken out of the running set before the report, as the component no longer knows it. The
    // manager's own stop then gets -2 but is still noted in m_stops, which the end of the test
    // checks.
    m_component.m_running.erase(nId);
    m_component.Report([&](GXM::IDownloadListener* l) { l->OnCancelDownload(-1, 0, nId, l); });
    ASSERT_TRUE(live_test::WaitFor([&] { return m_mgr.DownloadingModel()->rowCount() == 0; }));
    EXPECT_EQ(nullptr, Running(nId));
    ASSERT_EQ(1, states.count());
    // A dropped download goes to the pages as progress 0 and state stopped, followed by the one
    // signal that makes them forget it.
    EXPECT_EQ(0, states[0][3].toInt()) << "progress 0";
    EXPECT_EQ(int(QDownloadTask::kStopped), states[0][4].toInt());
    ASSERT_EQ(1, forgotten.count());
    ASSERT_FALSE(m_component.m_stops.empty());
    EXPECT_EQ(std::make_pair(nId, false), m_component.m_stops.back()) << "its partial file is kept";
}

// A start that fails is told with the playback page's reason for the code;
// the start itself once, however often the component says it.
TEST_F(ManagerRows, AFailedStartIsToldWithThePlaybackPagesReason)
{
    const int nId = StartYard();
    for (int n = 0; n < 3; ++n)
        m_component.Report([&](GXM::IDownloadListener* l) { l->OnDownloadResult(0, 0, nId, l); });
    // Each notice begins with the channel and its range. The times go through the same
    // QNoDstDateTime as in the manager, so the expected text does not depend on the time zone of
    // the machine.
    const QString strHead = "yard " + QNoDstDateTime::fromTime_t(kRowsStart).toString("yyyy-MM-dd hh:mm:ss") +
                            "," +
                            QNoDstDateTime::fromTime_t(kRowsStart + 30).toString("yyyy-MM-dd hh:mm:ss") + " ";
    const struct {
        int nResult;
        const char* reason;
    } rows[] = {
        {7, "No right to download"},
        {3, "Net connect fails"},
        {-7312, "fail to write file"},
        {GXM::kDownloadAviFailed, "The record stream could not be saved as AVI: download it without AVI"}};
    for (const auto& row : rows)
        m_component.Report([&](GXM::IDownloadListener* l) { l->OnDownloadResult(row.nResult, 0, nId, l); });
    // Three reports of result 0 give one notice and the four failures give one each: 1 + 4 = 5. A
    // repeated start notice would spoil both the count and the positions read below.
    ASSERT_TRUE(live_test::WaitFor([&] { return m_services->Notices().size() == 5; }))
        << m_services->Notices().join(" | ").toStdString();
    // Two spaces stand between the range and the text, one ending strHead and one beginning the
    // message.
    EXPECT_EQ(strHead + " Start Downloading ", m_services->Notices()[0]);
    for (size_t n = 0; n < std::size(rows); ++n)
        EXPECT_EQ(strHead + "\nFail to Download  " + rows[n].reason, m_services->Notices()[int(n) + 1]);
    EXPECT_EQ(1, m_mgr.DownloadingModel()->rowCount()) << "a failure alone takes no row away";
    EXPECT_TRUE(m_component.m_stops.empty());

    // A full disk ends the download at once, keeping what came; its drop takes the row.
    m_component.Report(
        [&](GXM::IDownloadListener* l) { l->OnDownloadResult(GXM::kDownloadDiskFull, 0, nId, l); });
    ASSERT_TRUE(live_test::WaitFor([&] { return m_mgr.DownloadingModel()->rowCount() == 0; }));
    EXPECT_TRUE(
        m_services->Notices().last().endsWith("The disk is full: what came is kept in the partial file "
                                              "(.part). Free some space and download it again."));
    ASSERT_FALSE(m_component.m_stops.empty());
    // The first stop is the one the full disk caused. The stop makes the component send its cancel
    // notice, and handling that may ask for further stops, so the last entry would not prove this
    // one.
    EXPECT_EQ(std::make_pair(nId, false), m_component.m_stops.front());
}

// Each file the component finishes is a local recording, renamed after its
// stream; the whole download is one row of the downloaded list, and deleting
// it takes all its files and recordings.
TEST_F(ManagerRows, EachFinishedPieceIsALocalRecordingAndTheDownloadOneRow)
{
    const int nId = StartYard();
    const QString strFile = QString::fromStdString(m_component.m_starts[nId].strFile);
    const std::string strSerial = Running(nId)->GetFileSNid();
    // Both pieces are made with the .zav ending; the reports below then tell the stream type,
    // after which a piece may be renamed to .ts.
    const QString strFirst = MakeFile("dev1_yard_20260101100000_20260101100010_.zav");
    const QString strSecond = MakeFile("dev1_yard_20260101100010_20260101100020_.zav");
    QFile whole(strFile);
    ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
    whole.write(QByteArray(512, 'w'));
    whole.close();
    // A file of the typed name belongs to someone else: it stays, and the piece keeps its name.
    const QString strOther = MakeFile("dev1_yard_20260101100010_20260101100020_.ts");
    // One thread sends all six reports, so they are handled in this order: two pieces, the first
    // piece again under its new name, a file that does not exist, the whole file, and at last the
    // end of the download.
    m_component.Report([&](GXM::IDownloadListener* l) {
        l->OnFileDownloadFinish(0, QFile::encodeName(strFirst).constData(), 2048, kRowsStart, kRowsStart + 10,
                                nId, l, 3);
        l->OnFileDownloadFinish(0, QFile::encodeName(strSecond).constData(), 2048, kRowsStart + 10,
                                kRowsStart + 20, nId, l, 3);
        // Dropping the last three letters, zav, and adding ts gives the name the first piece has
        // by now. It is the same recording and must not be entered twice.
        l->OnFileDownloadFinish(0, QFile::encodeName(strFirst.chopped(3) + "ts").constData(), 2048,
                                kRowsStart, kRowsStart + 10, nId, l, 3);
        l->OnFileDownloadFinish(0, "/no/such/file.zav", 2048, kRowsStart, kRowsStart + 10, nId, l, 3);
        l->OnFileDownloadFinish(0, QFile::encodeName(strFile).constData(), 512, kRowsStart + 20,
                                kRowsStart + 30, nId, l, 3);
        // Progress -1 means that the download is complete. It moves the record to the finished
        // list, and as it is sent last, waiting for that row also waits for the file reports
        // before it.
        l->OnDownloadProgressResult(-1, 100, nId, l, 3);
    });
    ASSERT_TRUE(live_test::WaitFor([&] { return m_mgr.DownloadedModel()->rowCount() == 1; }));
    const QString strTyped = strFile.chopped(3) + "ts";
    EXPECT_TRUE(QFileInfo::exists(strFirst.chopped(3) + "ts")) << "the stream was a transport stream";
    EXPECT_TRUE(QFileInfo::exists(strSecond));
    // The file that already had the second piece's new name must still hold its 2048 letters v.
    // This is the case where the rename is given up and the piece stays a .zav.
    EXPECT_EQ(QByteArray(2048, 'v'), [&] {
        QFile other(strOther);
        other.open(QIODevice::ReadOnly);
        return other.readAll();
    }());
    EXPECT_TRUE(QFileInfo::exists(strTyped));
    // Five files were reported and three counted: the first piece, the second and the whole file.
    // The repeated name and the missing path add nothing.
    EXPECT_EQ(3, LocalRows(strSerial)) << "one local recording a file, none twice, none of a file not there";
    EXPECT_EQ(0, m_mgr.DownloadingModel()->rowCount());
    // The size column keeps the total given at the start, 100, and not the sum of the file sizes
    // reported.
    EXPECT_EQ(QString("100"), Cell(1, 0, QDownLoadMgrDlg::kColSize));
    const std::optional<QDownloadTask> done = m_mgr.FindTask(nId);
    ASSERT_TRUE(done);
    EXPECT_EQ(int(QDownloadTask::kFinished), done->nState);
    EXPECT_EQ(strTyped, done->strFile);
    EXPECT_TRUE(m_services->Notices().contains("Finish Downloading"));
    ASSERT_FALSE(m_component.m_stops.empty());
    // The stop after the end passes false, since true would ask for files to be removed.
    EXPECT_EQ(std::make_pair(nId, false), m_component.m_stops.back()) << "its stream goes, its file stays";

    QSignalSpy deleted(&m_mgr, &QDownLoadMgrDlg::sgnDownloadedFileDeleted);
    m_mgr.Tabs()->setCurrentIndex(QDownLoadMgrDlg::kDownloadedList);
    EXPECT_FALSE(m_mgr.DownloadButton()->isVisible());
    EXPECT_TRUE(m_mgr.TipLabel()->isVisible());
    EXPECT_EQ(QString("*double list item to open file directory"), m_mgr.TipLabel()->text());
    m_mgr.SetRowChecked(1, 0, true);
    m_mgr.DeleteButton()->click();
    EXPECT_TRUE(m_services->Questions().isEmpty());
    EXPECT_EQ(0, m_mgr.DownloadedModel()->rowCount());
    // The download has one row but three files, two of them renamed since they were reported. The
    // delete has to find them under their present names.
    for (const QString& strGone : {strTyped, strFirst.chopped(3) + "ts", strSecond})
        EXPECT_FALSE(QFileInfo::exists(strGone)) << strGone.toStdString();
    EXPECT_TRUE(QFileInfo::exists(strOther)) << "not a file of this download";
    EXPECT_EQ(0, LocalRows(strSerial));
    ASSERT_EQ(1, deleted.count());
    EXPECT_EQ(nId, deleted[0][0].toInt());
    EXPECT_FALSE(m_mgr.FindTask(nId));
}

// A centre series noted while downloads read it is dropped once the last of
// them ends, however it ends; one no download reads is never noted.
TEST_F(ManagerRows, ANotedSeriesIsClearedAfterTheLastDownloadReadingItEnds)
{
    QSignalSpy cleared(&m_mgr, &QDownLoadMgrDlg::sgnClearCenterFile);
    int64_t nBegin = kRowsStart;
    // The captured begin time moves on by 100 seconds with each call, so no two downloads share a
    // range or a file name.
    const auto start = [&](int nQueryId, int nSource = QDownloadTask::kSourceCenter) {
        QDownloadTask task = Yard(nBegin += 100);
        task.nSource = nSource;
        task.nQueryId = nQueryId;
        QDownloadTask started;
        EXPECT_EQ(0, m_mgr.StartByTime(task, m_dir.path(), &started));
        return started.nDownloadId;
    };
    EXPECT_FALSE(m_mgr.IsPlaybackDownloading(7, true)) << "no download reads series 7";
    start(7, QDownloadTask::kSourceDevice);
    EXPECT_FALSE(m_mgr.IsPlaybackDownloading(7, true)) << "a device's download reads no series";
    const int nFirst = start(7);
    const int nSecond = start(7);
    EXPECT_EQ(7, m_component.m_starts[nFirst].nQueryId);
    EXPECT_TRUE(m_mgr.IsPlaybackDownloading(7, true));
    EXPECT_TRUE(m_mgr.IsPlaybackDownloading(7, true));
    // Asking twice leaves one entry for series 7, so it is also cleared only once when its last
    // reader ends.
    EXPECT_EQ(QList<int>{7}, m_mgr.PendingSeriesClears()) << "noted once";
    // The first reader ends by finishing and the second by being dropped. The series may be
    // cleared only after both, so the count is still 0 in between.
    m_component.Report(
        [&](GXM::IDownloadListener* l) { l->OnDownloadProgressResult(-1, 100, nFirst, l, 1); });
    ASSERT_TRUE(live_test::WaitFor([&] { return m_mgr.DownloadedModel()->rowCount() == 1; }));
    EXPECT_EQ(0, cleared.count()) << "the second download still reads series 7";
    m_component.m_running.erase(nSecond);
    m_component.Report([&](GXM::IDownloadListener* l) { l->OnCancelDownload(-1, 0, nSecond, l); });
    ASSERT_TRUE(live_test::WaitFor([&] { return cleared.count() == 1; }));
    EXPECT_EQ(7, cleared[0][0].toInt());

    start(10);
    EXPECT_TRUE(m_mgr.IsPlaybackDownloading(10, true));
    // Series 10 still has a running download, so only the detach can clear it. TearDown detaches
    // again afterwards, so a second call has to be harmless.
    m_mgr.Detach();
    ASSERT_EQ(2, cleared.count()) << "leaving the component lets go of what is still noted";
    EXPECT_EQ(10, cleared[1][0].toInt());
}

// The folder of a download is made one level deep at most, and a new file
// takes no name a file of another download holds, whatever its extension.
TEST_F(ManagerRows, TheFolderIsMadeOneLevelDeepAndNoFileIsWrittenOver)
{
    const QString strRoot = m_dir.filePath("downloads");
    const struct {
        const char* what;
        QString strFolder;
        bool bOk;
        bool bMade;
    } rows[] = {
        {"an empty folder name", QString(), false, false},
        {"a folder that is there", m_dir.path(), true, true},
        {"a missing folder in one that is there", strRoot + "/", true, true},
        {"a missing folder in a missing one", m_dir.filePath("a/b/"), false, false},
        {"a plain file", MakeFile("plain"), false, false},
    };
    // The folder is looked at after CheckDownloadPath has run, so bMade tells whether it exists
    // then, made by the call or there before. With a/b/ both levels are missing, so nothing is
    // made, not even a.
    for (const auto& row : rows) {
        EXPECT_EQ(row.bOk, QDownLoadMgrDlg::CheckDownloadPath(row.strFolder)) << row.what;
        EXPECT_EQ(row.bMade, !row.strFolder.isEmpty() && QFileInfo(row.strFolder).isDir()) << row.what;
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("a")));
    // The parent x is missing, so the start is refused with -6 before the component hears of it,
    // and m_starts stays empty.
    EXPECT_EQ(-6, m_mgr.StartByTime(Yard(), m_dir.filePath("x/y")));
    EXPECT_TRUE(m_component.m_starts.empty());

    // The loop above created strRoot. No file has this name yet, so it comes out plain, built from
    // device, channel, begin and end.
    const QString strFirst = QDownLoadMgrDlg::MakeDownloadFileName(strRoot, "dev1", "yard", kRowsStart,
                                                                   kRowsStart + 30, QString());
    EXPECT_EQ(strRoot + "/dev1_yard_" + QNoDstDateTime::fromTime_t(kRowsStart).toString("yyyyMMddhhmmss") +
                  "_" + QNoDstDateTime::fromTime_t(kRowsStart + 30).toString("yyyyMMddhhmmss") + "_.zav",
              strFirst);
    // The earlier download's file took its stream's extension.
    QFile typed(strFirst.chopped(3) + "ts");
    ASSERT_TRUE(typed.open(QIODevice::WriteOnly));
    typed.close();
    // Four characters, .zav, are cut off and (1).zav is put in their place, so the number stands
    // before the ending.
    EXPECT_EQ(strFirst.chopped(4) + "(1).zav",
              QDownLoadMgrDlg::MakeDownloadFileName(strRoot, "dev1", "yard", kRowsStart, kRowsStart + 30,
                                                    QString()));
    // With the last argument false the search for a free name is skipped, and the plain name is
    // returned even though the .ts file still holds it.
    EXPECT_EQ(strFirst, QDownLoadMgrDlg::MakeDownloadFileName(strRoot, "dev1", "yard", kRowsStart,
                                                              kRowsStart + 30, QString(), "zav", false))
        << "the name as it is built";
}

// The manager's reports reach the pages as calls on the dialog: one of no
// channel is nobody's, a progress below -2 says nothing; a range stopped in
// the page leaves the manager, and a finished range whose file the manager
// deletes is a fresh row of the query's day.
TEST_F(ManagerRows, TheManagersReportsReachTheTimePageThroughTheDialog)
{
    // Local to the test, so it is destroyed before the fixture's manager and component, to which
    // it holds pointers.
    GXM::QDownloadByDlg dlg;
    GXM::AttachPageServices(&dlg, m_services);
    dlg.SetComponents(&m_component);
    dlg.SetManager(&m_mgr);
    dlg.SetDownloadPath(m_dir.path());
    const QDate day = QNoDstDateTime::fromTime_t(kRowsStart).toQDateTime().date();
    // A row that starts over takes this day as its range, from 00:00:00 to 23:59:59, as the checks
    // after the delete show.
    dlg.SetQueryDate(day.year(), day.month(), day.day());
    ASSERT_EQ(0, dlg.SetPlayCtrlInfo(0, kRowsYard, "yard", QDownloadTask::kSourceDevice, 1, kRowsStart,
                                     kRowsStart + 30));
    GXM::QDownloadByTimeWnd* pPage = dlg.TimePage();
    pPage->BeginEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRowsStart).toQDateTime());
    pPage->EndEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRowsStart + 30).toQDateTime());
    pPage->SetRowTicked(0, true);
    // Without the window's record files nothing is known to be there.
    EXPECT_EQ(-1, dlg.StartDownload());
    EXPECT_FALSE(pPage->IsRowTicked(0));
    EXPECT_EQ(QString("No record at this time"), m_services->AskedTexts());
    EXPECT_TRUE(m_component.m_starts.empty());

    // The file covers exactly the range set in the row, so the start now finds a record there. The
    // times fit the 32-bit fields: the later one, 1700000030, is below 2147483647.
    RWSdk::RecordQueryItem file;
    file.nBeginTime = int32_t(kRowsStart);
    file.nEndTime = int32_t(kRowsStart + 30);
    file.nValue2 = 30;
    dlg.SetRecordFiles("dev1", {file});
    pPage->SetRowTicked(0, true);
    ASSERT_EQ(0, dlg.StartDownload()) << dlg.StatusText().toStdString();
    ASSERT_TRUE(dlg.IsDownloading());
    // The fake's counter still stands at the id it gave last, which is the download just started.
    const int nId = m_component.m_nId;
    EXPECT_TRUE(m_component.m_starts[nId].bCut) << "a long range comes in the component's pieces";
    EXPECT_EQ(QString("Wait for Downloading"), pPage->RowStateText(0));
    const QString strFile = dlg.FileName();
    const QString strBefore = dlg.StatusText();
    // Both calls carry the current id and file, so only the empty channel and then the progress of
    // -3 can be the reason they are ignored. The third call differs in just these and does change
    // the status.
    dlg.UpdateDownloadState(QString(), nId, strFile, 40, QDownloadTask::kDownloading, 12);
    EXPECT_EQ(strBefore, dlg.StatusText());
    dlg.UpdateDownloadState(kRowsYard, nId, strFile, -3, QDownloadTask::kDownloading, 12);
    EXPECT_EQ(strBefore, dlg.StatusText());
    dlg.UpdateDownloadState(kRowsYard, nId, strFile, 40, QDownloadTask::kDownloading, 12);
    EXPECT_EQ(QString("Downloading... 12 KB"), dlg.StatusText());
    EXPECT_EQ(QString("downloading"), pPage->RowStateText(0));

    // Finished, then its file deleted in the manager: the row is new over the query's day.
    m_component.Report([&](GXM::IDownloadListener* l) { l->OnDownloadProgressResult(-1, 30, nId, l, 1); });
    // The report goes to the manager's queue first and from there to the page, so the row's text
    // is awaited and not read at once.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPage->RowStateText(0) == "Finish Downloading"; }))
        << pPage->RowStateText(0).toStdString();
    EXPECT_EQ(nId, pPage->RowDownloadId(0));
    m_mgr.Tabs()->setCurrentIndex(QDownLoadMgrDlg::kDownloadedList);
    m_mgr.SetRowChecked(1, 0, true);
    m_mgr.DeleteButton()->click();
    // No wait is needed here: the delete acts inside the click, and the page has reset its row by
    // the time the click returns.
    EXPECT_EQ(QString("undownloaded"), pPage->RowStateText(0));
    EXPECT_EQ(-1, pPage->RowDownloadId(0));
    EXPECT_EQ(QDateTime(day, QTime(0, 0, 0)), pPage->BeginEdit(0)->dateTime());
    EXPECT_EQ(QDateTime(day, QTime(23, 59, 59)), pPage->EndEdit(0)->dateTime());

    // Stopped in the page: it leaves the manager.
    pPage->BeginEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRowsStart).toQDateTime());
    // The reset row spans the whole day, so the recorded range is entered again before the second
    // start.
    pPage->EndEdit(0)->setDateTime(QNoDstDateTime::fromTime_t(kRowsStart + 30).toQDateTime());
    pPage->SetRowTicked(0, true);
    ASSERT_EQ(0, dlg.StartDownload());
    m_mgr.Tabs()->setCurrentIndex(QDownLoadMgrDlg::kDownloadingList);
    ASSERT_EQ(1, m_mgr.DownloadingModel()->rowCount());
    const int nSecond = m_component.m_nId;
    EXPECT_EQ(0, dlg.StopDownload());
    EXPECT_FALSE(dlg.IsDownloading());
    EXPECT_EQ(QString("Download stopped"), dlg.StatusText());
    EXPECT_EQ(QString("Not Downloaded"), pPage->RowStateText(0));
    // Read without waiting, so StopDownload must have taken the row out of the manager before it
    // returned.
    EXPECT_EQ(0, m_mgr.DownloadingModel()->rowCount());
    EXPECT_EQ(nullptr, Running(nSecond));
    EXPECT_EQ(std::make_pair(nSecond, true), m_component.m_stops.back()) << "its partial file dropped";
}

// A check on one of several selected rows checks them all; the header's box
// follows the rows.
TEST_F(ManagerRows, CheckingOneOfTheSelectedRowsChecksThemAll)
{
    for (int n = 0; n < 3; ++n)
        StartYard(kRowsStart + 100 * n);
    // Selection and check marks are separate: rows 0 and 1 are selected for the whole test and row
    // 2 never is, while the check marks change with each step.
    QItemSelectionModel* pSelection = m_mgr.DownloadingList()->selectionModel();
    for (int nRow : {0, 1})
        pSelection->select(m_mgr.DownloadingModel()->index(nRow, 0),
                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const auto checked = [&] {
        QString s;
        for (int n = 0; n < m_mgr.DownloadingModel()->rowCount(); ++n)
            s += m_mgr.DownloadingModel()->item(n, 0)->checkState() == Qt::Checked ? "1" : "0";
        return s;
    };
    // Checking row 0 also checks row 1, as both are selected: 110. Row 2 is outside the selection
    // and changes alone: 111. Unchecking row 1 takes row 0 with it: 001. Unchecking row 2 leaves
    // 000.
    const struct {
        int nRow;
        bool bCheck;
        const char* after;
    } steps[] = {{0, true, "110"}, {2, true, "111"}, {1, false, "001"}, {2, false, "000"}};
    auto* pHeader = qobject_cast<GXM::QCheckBoxHeader*>(m_mgr.DownloadingList()->horizontalHeader());
    ASSERT_NE(nullptr, pHeader);
    for (const auto& step : steps) {
        m_mgr.SetRowChecked(0, step.nRow, step.bCheck);
        EXPECT_EQ(QString(step.after), checked()) << step.nRow;
        EXPECT_EQ(QString(step.after) != "000", m_mgr.DeleteButton()->isEnabled());
        // The header is on only when all three rows are checked. A partly checked list such as 110
        // leaves it off, while a single checked row is enough to enable the delete button.
        EXPECT_EQ(QString(step.after) == "111" ? QStyle::State_On : QStyle::State_Off,
                  pHeader->SectionState(0));
    }
}

}  // namespace
