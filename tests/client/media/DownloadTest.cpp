// The download component over the playback component and the entity, with a
// stand-in for media transit: streams are opened through the playback
// facade, their data is handed in as the SDK's media threads would, and the
// files written are read back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <future>
#include <mutex>
#include <thread>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "client/media/CDownload.h"
#include "client/media/CDownloadInstance.h"
#include "client/media/CPlayback.h"
#include "client/media/IDownloadListener.h"
#include "platform/player/PlayerTestUtil.h"
#include "streamparser/ZravWriter.h"
#include "support/Process.h"

namespace {

// One flat record for the five kinds of callback, so that a single list keeps their order. What a
// and b mean depends on kind: result and type for "result", percent and KB for "progress", result
// and bytes for "finish", old and new id for "redownload". begin and end are filled for "finish"
// alone.
struct DlEvent {
    DlEvent(std::string k, int a_ = 0, int64_t b_ = 0, int id_ = 0, int type_ = 0, std::string n = "",
            int64_t begin_ = 0, int64_t end_ = 0)
        : kind(std::move(k)), a(a_), b(b_), id(id_), type(type_), name(std::move(n)), begin(begin_), end(end_)
    {
    }
    std::string kind;
    int a = 0;
    int64_t b = 0;
    int id = 0;
    int type = 0;
    std::string name;
    int64_t begin = 0;
    int64_t end = 0;
};

// Records each callback of the download component under the waiter's mutex and wakes whoever
// waits. Events are never removed, so a test with several downloads has to filter by id.
class DlLog : public GXM::IDownloadListener {
public:
    int OnDownloadResult(int result, int type, int id, IDownloadListener*) override
    {
        return Add({"result", result, type, id});
    }
    int OnDownloadProgressResult(int percent, int64_t kb, int id, IDownloadListener*, int fileType) override
    {
        return Add({"progress", percent, kb, id, fileType});
    }
    int OnCancelDownload(int code, int64_t zero, int id, IDownloadListener*) override
    {
        return Add({"cancel", code, zero, id});
    }
    int OnReDownLoadResult(int oldId, int newId, IDownloadListener*) override
    {
        // The new id is stored both in b and in id, so matching on id finds the event under the
        // download that goes on.
        return Add({"redownload", oldId, newId, newId});
    }
    int OnFileDownloadFinish(int result, const char* name, int64_t bytes, int64_t begin, int64_t end, int id,
                             IDownloadListener*, int fileType) override
    {
        return Add({"finish", result, bytes, id, fileType, name, begin, end});
    }
    // Copies the matching events in the order they arrived, so back() is the latest of its kind
    // and the caller needs no lock.
    std::vector<DlEvent> Of(const std::string& kind)
    {
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        std::vector<DlEvent> out;
        for (const DlEvent& e : events)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    // Searches the whole history and not just new events, so something that happened before the
    // call matches too. A wait that must tell two downloads apart needs the id in its condition.
    bool Wait(const std::function<bool(const DlEvent&)>& match, int ms = 30000)
    {
        return waiter.WaitUntil(
            [&] {
                for (const DlEvent& e : events)
                    if (match(e))
                        return true;
                return false;
            },
            ms);
    }
    // A download is over either with the progress value -1 or with a result other than 0. A result
    // of 0 only tells that the stream has started and does not count. True therefore does not mean
    // success: callers check the file or the result code afterwards.
    bool WaitDone(int id, int ms = 30000)
    {
        return Wait(
            [id](const DlEvent& e) {
                return (e.kind == "progress" && e.a == -1 && e.id == id) ||
                       (e.kind == "result" && e.id == id && e.a);
            },
            ms);
    }
    player_test::Waiter waiter;
    std::vector<DlEvent> events;

private:
    int Add(const DlEvent& e)
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            events.push_back(e);
        }
        waiter.Notify();
        return 0;
    }
};

// The sessions the playback component opened, by playback id.
class Sessions : public GXM::IPlaybackListener {
public:
    // Notes each session in the order it is opened, for any playback id. A failed open is noted as
    // well, since the run state itself is not looked at.
    int OnStreamRunState(int, int, int id, int session, IPlaybackListener*) override
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            opened.push_back({id, session});
        }
        waiter.Notify();
        return 0;
    }
    int OnCenterNextFilePlay(int id, int session, int64_t, IPlaybackListener*) override
    {
        // The next file of a centre series gets a session of its own and is put in the same list,
        // so Nth counts it like any other.
        return OnStreamRunState(0, 0, id, session, nullptr);
    }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override
    {
        return 0;
    }
    int OnGeneralJsonTransNotify(int, int, IPlaybackListener*) override { return 0; }
    // The n-th session opened (from 1).
    int Nth(size_t n)
    {
        // Waits up to 30 seconds and gives -1 if fewer than n sessions were opened. The count runs
        // over the whole test and not per download, so a second download in the same test asks for
        // number 2.
        if (!waiter.WaitUntil([&] { return opened.size() >= n; }, 30000))
            return -1;
        std::lock_guard<std::mutex> lock(waiter.Mutex());
        return opened[n - 1].second;
    }
    player_test::Waiter waiter;
    std::vector<std::pair<int, int>> opened;
};

// Turns a local calendar time into seconds since 1970. The names of cut files and the serials show
// local time, so expected values built this way hold in whatever time zone the tests run.
int64_t LocalSeconds(int y, int mo, int d, int h, int mi, int s)
{
    struct tm tm {};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    tm.tm_isdst = -1;
    return int64_t(mktime(&tm));
}

// A ZRAV frame of the given payload at 2024-05-17 13:45:00 + second;
// kind/header: the carried stream kind and its header length (0: none).
std::vector<uint8_t> Frame(uint32_t sequence, int second, const std::vector<uint8_t>& payload,
                           uint16_t kind = 0, uint16_t header = 0)
{
    ZravFrameSpec f;
    f.type = 0xFD;
    f.sequence = sequence;
    // Seconds carry into the minute: second 75 gives 13:46:15. The hour is not carried, so second
    // must stay below 900.
    f.packedTime = PackZravTime(2024, 5, 17, 13, 45 + second / 60, second % 60);
    // The item is added for a carried stream alone. The header length is stored low byte first, so
    // 4 becomes 4, 0; kind is cut to a single byte.
    if (kind)
        f.items = {0x92, 0, uint8_t(kind), 0, uint8_t(header), uint8_t(header >> 8), 0, 0};
    f.payload = payload;
    return MakeZravFrame(f);
}

bool Exists(const std::string& path)
{
    // stat follows a symbolic link, so a link counts as existing when its target does.
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::vector<std::string> Files(const std::string& dir)
{
    std::string out;
    kva_test::RunProgram({"ls", dir}, &out);
    return player_test::Lines(out);
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: playback needs the entity, and the download component needs playback.
        // The test's listener is added before the download component is initialised, so it hears
        // of a new session first.
        m_env.SetLoggedIn(true);
        ASSERT_EQ(0, m_pb.Init(m_env.m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_pb.AddListen(&m_sessions, true));
        ASSERT_EQ(0, m_dl.Init(&m_pb));
    }
    void TearDown() override
    {
        // Taken down in reverse, the download component before the playback it works over.
        m_dl.DetachComponent();
        m_pb.DetachComponent();
        // The cut size is static and outlives the fixture. Without this a test that set 1 MiB
        // would have later tests cutting their files too.
        GXM::CDownloadThread::SetCutSize(104857600);
    }
    rwsdktest::StandInModule* Transit() { return m_env.Module(RWSdk::RWSDK_MDL_TRANSIT); }
    template <class T>
    std::vector<T> Sent(int typeId)
    {
        std::vector<T> out;
        for (const rwsdktest::Received& r : Transit()->All())
            if (r.typeId == typeId && m_env.Log(RWSdk::RWSDK_FUNC_MDL_PLAYBACK).Has(r.sequence))
                if (auto* p = dynamic_cast<T*>(r.Payload()))
                    out.push_back(*p);
        return out;
    }
    // Hands a block to the component through its static callback, with the component itself as the
    // user pointer, on the calling thread. The return value is the callback's own: 0 also when the
    // block is dropped.
    int Feed(int session, const std::vector<uint8_t>& block)
    {
        return GXM::CDownload::RealDataCallback(session, RWSdk::RWSDK_MEDIA_PLAYBACK, "A$1", 0, block.data(),
                                                int(block.size()), &m_dl);
    }
    // The download component hears of a session after the test's listener does.
    bool JobOnSession(int id, int session)
    {
        // Polls until the job carries the given session. The manager's mutex is taken afresh on
        // each try and released in between, so that the component can make the change being waited
        // for.
        GXM::DownloadInfoManager* manager = m_dl.GetDownloadInfoManager();
        return player_test::PollUntil(
            [&] {
                std::lock_guard<std::mutex> lock(manager->m_mutex);
                GXM::DownloadInfoPtr job = manager->Find(id);
                return job && job->nSessionId == session;
            },
            30000);
    }
    // Tells the playback component that a session's data has ended, by calling its SDK callback
    // directly. The download learns of it through playback, as it would from the platform.
    void DataOver(int session)
    {
        RWSdk::DataOverMsg over;
        over.m_nSessionId = session;
        over.m_nPlayType = 1;
        EXPECT_EQ(0, GXM::CPlayback::RWSDKCallback(0, &over, &m_pb));
    }

    // Members are destroyed from the last to the first: the two components go before the
    // environment and the listeners they point to, and the folder with the files goes last.
    kva_test::TempDir m_dir;
    DlLog m_log;
    Sessions m_sessions;
    rwsdktest::FacadeEnv m_env;
    GXM::CPlayback m_pb;
    GXM::CDownload m_dl;
};

TEST(DownloadArgs, RefusalsOfAComponentWithoutPlayback)
{
    // No Init succeeds on this component. The table shows the split of the codes: -1 where
    // playback is missing or the callback's arguments are refused, -2 for a null argument or an
    // unknown download.
    GXM::CDownload dl;
    DlLog log;
    RWSdk::PlaybackSourceInfo record;
    const uint8_t byte = 0;
    // The calls are made while the table is filled, one after another; the loop below merely
    // compares, so a failing row does not keep the later ones from being checked.
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"init null", dl.Init(nullptr), -2},
        {"device by time",
         dl.DownloadDeviceStreamByTime("A$1", 0, 10, "/tmp/x", 0, 0, &log, 1, false, "", "", 0), -1},
        {"device by file",
         dl.DownloadDeviceStreamByFile("A$1", &record, "/tmp/x", 0, 0, &log, false, "", "", 0), -1},
        {"centre by time",
         dl.DownloadCenterStreamByTime("C$1", 0, 10, "/tmp/x", 0, 0, &log, 1, false, "", "", 0), -1},
        {"centre by file",
         dl.DownloadCenterStreamByFile("C$1", &record, "/tmp/x", 0, 0, &log, false, "", "", 0), -1},
        {"stop unknown", dl.StopDownload(0, true), -2},
        {"pause unknown", dl.PauseDownload(0), -2},
        {"continue without playback", dl.ContinueDownload(0), -1},
        {"redownload unknown", dl.ReDownload(0, &log, 0), -2},
        {"add null", dl.AddListen(nullptr, true), -2},
        {"delete null", dl.DeleteListen(nullptr), -2},
        {"query id unknown", dl.GetDownloadQueryId(3), -2},
        {"media type 1", GXM::CDownload::RealDataCallback(1, 1, "", 0, &byte, 1, &dl), -1},
        {"null user", GXM::CDownload::RealDataCallback(1, 2, "", 0, &byte, 1, nullptr), -1},
        {"empty data", GXM::CDownload::RealDataCallback(1, 2, "", 0, &byte, 0, &dl), 0},
        {"stopping drops", GXM::CDownload::RealDataCallback(1, 2, "", 0, &byte, 1, &dl), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
}

TEST(DownloadInstance, OneComponentUntilDestroyed)
{
    GXM::IDownloadComponent* one = GXM::CDownloadInstance::GetDownloadComponent();
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(one, GXM::CDownloadInstance::GetDownloadComponent());
    EXPECT_EQ(-1, one->DownloadDeviceStreamByTime("A$1", 0, 10, "/tmp/x", 0, 0, nullptr, 1, false, "", "", 0))
        << "not initialised";
    // The pointer held in one is not to be used after this. The second call must cope with there
    // being no component any more.
    GXM::CDownloadInstance::DestroyDownloadComponent();
    GXM::CDownloadInstance::DestroyDownloadComponent();
}

TEST(DownloadRecord, ANewRecordWaitsForItsIdAndNamesItsRecordingBySerial)
{
    const int64_t begin = LocalSeconds(2014, 5, 6, 8, 0, 0);
    const int64_t end = LocalSeconds(2014, 5, 6, 9, 30, 0);
    // The id stays -1 until the record is entered under a real one. Of the path, only the last
    // part is kept as the file name.
    const auto record = GXM::MakeDownloadRecord(false, "/dl/Dev_1_Cam_A_20140506080000_20140506093000_.zav",
                                                "1000001$1$0$0", 3, begin, end);
    EXPECT_EQ(-1, record->nDownloadId);
    EXPECT_EQ(0, record->nState);
    EXPECT_EQ(0, record->nProgress);
    EXPECT_EQ(0, record->nDownloadedKB);
    EXPECT_EQ(1, record->nStreamType);
    EXPECT_EQ("Dev_1_Cam_A_20140506080000_20140506093000_.zav", record->strFileName);
    // Times are given in seconds and kept in milliseconds.
    EXPECT_EQ(begin * 1000, record->nBeginMs);
    // Built from the channel, the fourth argument and both times in local form, joined by
    // underscores. The path has no part in it, so the same recording saved elsewhere has the same
    // serial.
    EXPECT_EQ("1000001$1$0$0_3_20140506080000_20140506093000", record->GetFileSNid());
    // The serial names the recording, not the local file.
    EXPECT_EQ(record->GetFileSNid(),
              GXM::MakeDownloadRecord(false, "other.zav", "1000001$1$0$0", 3, begin, end)->GetFileSNid());
    // Only the fourth argument differs, 2 instead of 3, and this alone must give another serial.
    EXPECT_NE(record->GetFileSNid(),
              GXM::MakeDownloadRecord(false, "other.zav", "1000001$1$0$0", 2, begin, end)->GetFileSNid());
    // With a recording's file name given, the serial is made of that name, the number and the last
    // text, and the times are left out.
    EXPECT_EQ(
        "rec0.dav_7_disk1",
        GXM::MakeDownloadRecord(true, "x.zav", "C$1", 3, begin, end, "rec0.dav", 7, "disk1")->GetFileSNid());
    // A name of 300 characters is cut so that the serial has 255.
    EXPECT_EQ(255u, GXM::MakeDownloadRecord(true, "x.zav", "C$1", 3, begin, end, std::string(300, 'r'))
                        ->GetFileSNid()
                        .size());
}

TEST(DownloadCutName, TextsAreMadeSafeAndTheFolderKept)
{
    const int64_t begin = LocalSeconds(2024, 5, 17, 13, 45, 0);
    const int64_t end = LocalSeconds(2024, 5, 17, 14, 0, 9);
    // The second text comes first in the name: "cam 1" and "dev" give dev_cam 1. Characters a file
    // name may not hold, and the dots of "..", each become an underscore, while a blank stays. The
    // folder is kept for both kinds of slash, and a job without a folder gives a bare name.
    struct Row {
        const char* job;
        const char* text1;
        const char* text2;
        const char* want;
    } rows[] = {
        {"/data/dl/x.zav", "cam 1", "dev", "/data/dl/dev_cam 1_20240517134500_20240517140009_.zav"},
        {"/data/dl/x.zav", "a/b:c*d?e", "\"<x>|\\",
         "/data/dl/__x____a_b_c_d_e_20240517134500_20240517140009_.zav"},
        {"C:\\dl\\x.zav", "..", "up", "C:\\dl\\up____20240517134500_20240517140009_.zav"},
        {"plain.zav", "t1", "t2", "t2_t1_20240517134500_20240517140009_.zav"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, GXM::CDownloadThread::CutName(row.job, row.text1, row.text2, begin, end, "zav"))
            << row.job << " " << row.text1;
    // However long the texts, the name stays within one path component.
    const std::string name = GXM::CDownloadThread::CutName("/d/x", std::string(300, 'a'),
                                                           std::string(300, 'b'), begin, end, "avi");
    // Three characters are taken off for the folder "/d/", so that the name itself is measured.
    EXPECT_LE(name.size() - 3, 255u);
    // The ending survives, so what gets shortened is the texts and not the times or the extension.
    EXPECT_EQ("_.avi", name.substr(name.size() - 5));
}

TEST(DownloadWorker, PausingTheCurrentTaskMovesToTheNextActiveOne)
{
    // The worker's task list is driven by hand here. The numbers 4 and 2 are plain task ids with
    // no jobs behind them in the manager.
    GXM::CDownload dl;
    GXM::DownloadInfoManager manager;
    GXM::CDownloadThread worker(0, &dl, &manager);
    EXPECT_EQ(-1, worker.CurrentTask());
    ASSERT_EQ(0, worker.PushBackDownloadTask(4));
    ASSERT_EQ(0, worker.PushBackDownloadTask(2));
    EXPECT_EQ(4, worker.CurrentTask()) << "the first task stays current";
    // Pausing the current task passes the turn to 2, the next active one. Once 2 is paused as well
    // nobody has the turn, and -1 stands for that.
    ASSERT_EQ(0, worker.PauseTask(4));
    EXPECT_EQ(2, worker.CurrentTask());
    ASSERT_EQ(0, worker.PauseTask(2));
    EXPECT_EQ(-1, worker.CurrentTask()) << "no active task left";
    ASSERT_EQ(0, worker.ResumeTask(4));
    EXPECT_EQ(4, worker.CurrentTask()) << "an idle worker takes the resumed task";
    EXPECT_EQ(-2, worker.PauseTask(9));
    // Deleting the current task leaves 2, which is still paused, so the worker has no current
    // task. A second delete finds nothing and gives -2.
    EXPECT_EQ(0, worker.DeleteTask(4));
    EXPECT_EQ(-1, worker.CurrentTask()) << "the paused task does not become current";
    EXPECT_EQ(-2, worker.DeleteTask(4));
}

TEST_F(DownloadTest, AnUnwritablePathOrAnUnknownQueryOpensNoStream)
{
    // The folder does not exist, so the file cannot be made, and this has its own code, -6.
    EXPECT_EQ(-6, m_dl.DownloadDeviceStreamByTime("A$1", 100, 200, "/nonexistent/dir/a.zav", 0, 0, &m_log, 1,
                                                  false, "", "", 0));
    // No query with id 77 was ever handed to playback, so there are no files to play for this
    // window.
    EXPECT_EQ(-1, m_dl.DownloadCenterStreamByTime("C$1", 100, 200, m_dir.File("c.zav").c_str(), 0, 0, &m_log,
                                                  77, false, "", "", 0));
    // The list promises one period but holds no channel for it.
    EXPECT_EQ(-1, m_dl.DownloadDeviceStreamByTime(std::vector<std::string>{}, 1, {1}, {2},
                                                  m_dir.File("p.zav").c_str(), 0, 0, &m_log, 1, 0));
    // None of the three refusals may have sent a request or left a partial file behind.
    EXPECT_TRUE(Transit()->All().empty());
    EXPECT_TRUE(Files(m_dir.Path()).empty());
}

// The file written for each kind of stream, with the progress it reports.
TEST_F(DownloadTest, FramesAreWrittenAsTheirStreamKindAsksAndTheFileNamedWhenWhole)
{
    const std::vector<uint8_t> p1(3000, 0x11), p2(2000, 0x22);
    // Four bytes, the same number that is given to Frame below. Both frames carry this header, yet
    // the written file must have it once.
    const std::vector<uint8_t> header = {'H', 'D', 'R', '!'};
    std::vector<uint8_t> c1 = header, c2 = header;
    c1.insert(c1.end(), p1.begin(), p1.end());
    c2.insert(c2.end(), p2.begin(), p2.end());
    // firstPercent is -2 when the size is unknown. With 20 KB expected, the first frame's 3004
    // bytes are 14.67 percent of 20480, told as 14. 3 GiB is 3221225472 bytes, more than a signed
    // 32-bit number holds, and INT64_MAX KB would overflow once turned into bytes, so it counts as
    // unknown and ends as 0.
    struct Row {
        const char* what;
        uint16_t kind;
        int64_t sizeKB;
        int fileType;
        int firstPercent;
        int64_t endKB;
    } rows[] = {
        {"own stream, size unknown", 0, 0, 1, -2, 0},
        {"transport stream carried with its header", 3, 0, 3, -2, 0},
        {"another maker's stream", 1, 20, 2, 14, 20},
        {"3 GiB expected: 64-bit sizes", 0, int64_t(3) * 1024 * 1024, 1, 0, int64_t(3) * 1024 * 1024},
        {"a size past what bytes can count is unknown", 0, INT64_MAX, 1, -2, 0},
    };
    // n names the file before it is raised and picks the session after it: the first row uses
    // dl0.zav and session 1.
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string name = m_dir.File("dl" + std::to_string(n) + ".zav");
        const int id = m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), row.sizeKB, 0, &m_log,
                                                       1, false, "", "", 0);
        ASSERT_GE(id, 0);
        const int session = m_sessions.Nth(size_t(++n));
        ASSERT_GT(session, 0);
        // The result 0 says that the stream is up; the blocks are fed after that.
        ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "result" && e.id == id; }));
        EXPECT_EQ(0, m_log.Of("result").back().a);
        std::vector<uint8_t> f1 = row.kind ? Frame(1, 0, c1, row.kind, 4) : Frame(1, 0, p1);
        std::vector<uint8_t> f2 = row.kind ? Frame(2, 1, c2, row.kind, 4) : Frame(2, 1, p2);
        ASSERT_EQ(0, Feed(session, f1));
        ASSERT_EQ(0, Feed(session, f2));
        // Progress shows that a worker has written something, so the partial file must exist by
        // now.
        ASSERT_TRUE(
            m_log.Wait([&](const DlEvent& e) { return e.kind == "progress" && e.id == id && e.b >= 0; }));
        EXPECT_TRUE(Exists(GXM::PartName(name))) << "written under its temporary name";
        EXPECT_FALSE(Exists(name));
        DataOver(session);
        ASSERT_TRUE(m_log.WaitDone(id));
        std::vector<uint8_t> want;
        // The maker's own stream is kept with its frame headers, so the file is the two frames as
        // they were fed. A carried stream is unwrapped: its header once, then the two payloads.
        if (row.kind == 0) {
            want = f1;
            want.insert(want.end(), f2.begin(), f2.end());
        } else {
            want = header;
            want.insert(want.end(), p1.begin(), p1.end());
            want.insert(want.end(), p2.begin(), p2.end());
        }
        EXPECT_EQ(want, player_test::ReadFile(name));
        EXPECT_FALSE(Exists(GXM::PartName(name)));
        // The log still holds the events of the earlier rows, so they are filtered by id.
        std::vector<DlEvent> progress;
        for (const DlEvent& e : m_log.Of("progress"))
            if (e.id == id)
                progress.push_back(e);
        ASSERT_GE(progress.size(), 2u);
        EXPECT_EQ(row.firstPercent, progress.front().a);
        EXPECT_EQ(row.fileType, progress.front().type);
        EXPECT_EQ(-1, progress.back().a);
        EXPECT_EQ(row.endKB, progress.back().b) << "the end reports the expected size";
        // The call answers 0 as for data that is taken; the empty block list checked below is what
        // shows the drop.
        EXPECT_EQ(0, Feed(session, f1)) << "data after the end is dropped";
        GXM::DownloadInfoManager* manager = m_dl.GetDownloadInfoManager();
        // Find and the job's blocks belong to the manager's mutex, which is held until the end of
        // this round. The finished job itself can still be found.
        std::lock_guard<std::mutex> lock(manager->m_mutex);
        ASSERT_TRUE(manager->Find(id));
        EXPECT_TRUE(manager->Find(id)->blocks.empty());
    }
}

TEST_F(DownloadTest, AFailedStreamKeepsNoFileAndAUserStopKeepsWhatCameUnderThePartialName)
{
    Transit()->m_answer = RWSdk::RWSDK_RET_SENDDATA_FAILED;
    const std::string failed = m_dir.File("failed.zav");
    const int id =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, failed.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(m_log.WaitDone(id));
    EXPECT_EQ(RWSdk::RWSDK_RET_SENDDATA_FAILED, m_log.Of("result").back().a);
    ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "cancel" && e.id == id; }));
    // Polled, since the partial file may be removed a little after the listener was told.
    EXPECT_TRUE(player_test::PollUntil([&] { return !Exists(GXM::PartName(failed)); }, 30000));
    EXPECT_FALSE(Exists(failed));
    EXPECT_EQ(-2, m_dl.StopDownload(id, true)) << "already stopped";

    // Back to success for the second download of this test.
    Transit()->m_answer = 0;
    const std::string kept = m_dir.File("kept.zav");
    const int id2 =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, kept.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(id2, 0);
    // Number 2, because the failed open above was noted as the first session.
    const int session = m_sessions.Nth(2);
    const std::vector<uint8_t> f = Frame(1, 0, std::vector<uint8_t>(500, 7));
    ASSERT_EQ(0, Feed(session, f));
    ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "progress" && e.id == id2; }));
    // The partial file is read on the next line without waiting, so StopDownload must have closed
    // it before returning. With false as its second argument the file stays.
    EXPECT_EQ(0, m_dl.StopDownload(id2, false));
    EXPECT_EQ(f, player_test::ReadFile(GXM::PartName(kept)));
    EXPECT_FALSE(Exists(kept)) << "a download cut short is never under the finished name";
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::StopPlaybackMsg>(RWSdk::RWSDK_CMD_STOP_PLAYBACK_EX).empty(); }, 30000))
        << "the stream is closed";
}

TEST_F(DownloadTest, PauseAndContinueReachTheStreamAtNormalSpeed)
{
    const std::string name = m_dir.File("p.zav");
    const int id =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    ASSERT_EQ(0, m_dl.PauseDownload(id));
    // The pause travels to the module on its own time, so the request is polled for.
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).empty(); }, 30000));
    // Data of a paused job waits; the job is taken up again when continued.
    const std::vector<uint8_t> f = Frame(1, 0, std::vector<uint8_t>(800, 9));
    ASSERT_EQ(0, Feed(session, f));
    ASSERT_EQ(0, m_dl.ContinueDownload(id));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::ResumePlaybackMsg>(RWSdk::RWSDK_CMD_RESUME_PLAYBACK).empty(); }, 30000));
    // Playback may run at other speeds; a continued download has to ask for 1.
    EXPECT_FLOAT_EQ(1.0f, Sent<RWSdk::ResumePlaybackMsg>(RWSdk::RWSDK_CMD_RESUME_PLAYBACK)[0].m_fSpeed);
    // The end of data lets the job finish, and the comparison below shows that the block fed
    // during the pause was not lost.
    DataOver(session);
    ASSERT_TRUE(m_log.WaitDone(id));
    EXPECT_EQ(f, player_test::ReadFile(name));
}

// Paused while its stream's open is still unanswered (a device's by time, a centre file): the
// pause is taken and reaches the stream once the open is answered.
class DownloadEarlyPause : public DownloadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DownloadEarlyPause, APauseBeforeTheStreamAnswersReachesItOnceItHas)
{
    const bool centre = GetParam();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    Transit()->m_onRequest = [released](RWSdk::RWSDKMessage* msg) {
        const int type = msg->GetPayload()->m_nTypeId;
        // Just the two requests that open a stream are held back; others, such as the pause, pass
        // straight through and would be seen.
        if (type == RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX || type == RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX)
            released.wait();
        return false;
    };
    RWSdk::PlaybackSourceInfo record;
    record.nSource = 3;
    record.nBeginTime = 1000;
    record.nEndTime = 2000;
    snprintf(record.szFileName, sizeof record.szFileName, "%s", "rec0.dav");
    struct Release {
        std::promise<void>& p;
        ~Release() { p.set_value(); }
    };
    const std::string name = m_dir.File("early.zav");
    int id = -1;
    {
        Release guard{release};
        // The start gives its id although the open is still held back, so it does not wait for the
        // module's answer.
        id = centre ? m_dl.DownloadCenterStreamByFile("C$1", &record, name.c_str(), 0, 0, &m_log, false, "",
                                                      "", 0)
                    : m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1, false,
                                                      "", "", 0);
        ASSERT_GE(id, 0);
        // Accepted at once, but there is no stream to pause yet, so no request may have gone out.
        EXPECT_EQ(0, m_dl.PauseDownload(id));
        EXPECT_TRUE(Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).empty());
    }
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).empty(); }, 30000));
    // The remembered pause is sent once and not repeated.
    EXPECT_EQ(1u, Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).size());
    ASSERT_EQ(0, m_dl.ContinueDownload(id));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::ResumePlaybackMsg>(RWSdk::RWSDK_CMD_RESUME_PLAYBACK).empty(); }, 30000));
    // Takes the handler off before the teardown sends its own requests.
    Transit()->m_onRequest = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Streams, DownloadEarlyPause, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Gives the two runs readable names in the test output: true is the
                             // centre file, false the device by time.
                             return std::string(info.param ? "CentreFile" : "DeviceByTime");
                         });

TEST_F(DownloadTest, APeriodListDownloadOpensEachPeriodInTurnIntoOneFile)
{
    const std::string name = m_dir.File("periods.zav");
    // Two periods, 1000 to 2000 and 5000 to 6000, with the begins in one list and the ends in the
    // other.
    const int id = m_dl.DownloadDeviceStreamByTime(std::vector<std::string>{"A$1", "A$1"}, 2, {1000, 5000},
                                                   {2000, 6000}, name.c_str(), 0, 0, &m_log, 1, 0);
    ASSERT_GE(id, 0);
    const std::vector<uint8_t> f1 = Frame(1, 0, std::vector<uint8_t>(900, 1));
    const std::vector<uint8_t> f2 = Frame(2, 1, std::vector<uint8_t>(700, 2));
    const int first = m_sessions.Nth(1);
    ASSERT_EQ(0, Feed(first, f1));
    // Ends the first period only. The job goes on because a second one is left.
    DataOver(first);
    const int second = m_sessions.Nth(2);  // opened by the next tick
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    // The session is open, but the job may not have moved to it yet; the data is fed once it has.
    ASSERT_TRUE(JobOnSession(id, second));
    ASSERT_EQ(0, Feed(second, f2));
    DataOver(second);
    ASSERT_TRUE(m_log.WaitDone(id));
    std::vector<uint8_t> want = f1;
    want.insert(want.end(), f2.begin(), f2.end());
    EXPECT_EQ(want, player_test::ReadFile(name));
    auto starts = Sent<RWSdk::StartPbByTimeExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX);
    // One request per period, the second with the times of the second period.
    ASSERT_EQ(2u, starts.size());
    EXPECT_EQ(5000, starts[1].m_nBeginTime);
    EXPECT_EQ(6000, starts[1].m_nEndTime);
}

TEST_F(DownloadTest, LongDownloadsAreCutIntoNamedFiles)
{
    ASSERT_EQ(0, m_dl.SetCutFileSize(0));
    EXPECT_EQ(104857600, GXM::CDownloadThread::CutSize()) << "0 keeps the size";
    ASSERT_EQ(0, m_dl.SetCutFileSize(1));
    const int64_t begin = LocalSeconds(2024, 5, 17, 13, 45, 0);
    const int64_t end = begin + 3600;
    const std::string name = m_dir.File("cut.zav");
    // The texts "cam/1" and "dev:A" end up as dev_A_cam_1 in the names of the cut files, which
    // replace the name given here.
    const int id = m_dl.DownloadDeviceStreamByTime("A$1", begin, end, name.c_str(), 0, 0, &m_log, 1, true,
                                                   "cam/1", "dev:A", 0);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    // 40 frames of 64 KiB, one a second: 2.5 MiB in all.
    std::vector<uint8_t> all;
    // The payload is filled with the frame's number, so a lost, doubled or misplaced frame shows
    // up when the files are joined and compared.
    for (int k = 0; k < 40; ++k) {
        std::vector<uint8_t> f = Frame(uint32_t(k + 1), k, std::vector<uint8_t>(65536, uint8_t(k)));
        all.insert(all.end(), f.begin(), f.end());
        ASSERT_EQ(0, Feed(session, f));
    }
    DataOver(session);
    ASSERT_TRUE(m_log.WaitDone(id));
    std::vector<DlEvent> finished = m_log.Of("finish");
    ASSERT_EQ(3u, finished.size());
    // The payloads are equally long, and so are the frames.
    const int64_t frameLength = int64_t(all.size() / 40);
    // 16 blocks reach 1 MiB; the cut comes at the first frame of the block that
    // reached it, so each file ends one frame before, and reports the count.
    EXPECT_EQ(m_dir.File("dev_A_cam_1_20240517134500_20240517134515_.zav"), finished[0].name);
    EXPECT_EQ(16 * frameLength, finished[0].b);
    EXPECT_EQ(begin, finished[0].begin);
    // The frame of second 15 makes the cut, and its time is both the end of this file and the
    // beginning of the next.
    EXPECT_EQ(begin + 15, finished[0].end);
    EXPECT_EQ(m_dir.File("dev_A_cam_1_20240517134515_20240517134531_.zav"), finished[1].name);
    EXPECT_EQ(16 * frameLength, finished[1].b);
    EXPECT_EQ(begin + 15, finished[1].begin);
    // No later frame closes the last file, so its name keeps the end that was asked for, one hour
    // after the beginning: 14:45:00.
    const std::string last = m_dir.File("dev_A_cam_1_20240517134531_20240517144500_.zav");
    EXPECT_EQ(last, finished[2].name) << "the rest under the last provisional name";
    EXPECT_EQ(8 * frameLength, finished[2].b);
    // The frames really written, against 16, 16 and 8 in the counts told. The frame that makes a
    // cut is counted with the file being closed but goes into the new one; both rows add up to 40.
    const size_t frames[] = {15, 16, 9};
    std::vector<uint8_t> joined;
    for (size_t k = 0; k < 3; ++k) {
        std::vector<uint8_t> part = player_test::ReadFile(finished[k].name);
        EXPECT_EQ(frames[k] * size_t(frameLength), part.size()) << finished[k].name;
        joined.insert(joined.end(), part.begin(), part.end());
    }
    EXPECT_EQ(all, joined) << "no byte lost or doubled across the cuts";
    EXPECT_EQ(3u, Files(m_dir.Path()).size()) << "no temporary file left";
}

// A cut whose next file cannot be made keeps writing the file it has; the cut
// comes with a later frame.
TEST_F(DownloadTest, ACutThatCannotMakeItsNextFileKeepsEverythingInTheCurrentOne)
{
    ASSERT_EQ(0, m_dl.SetCutFileSize(1));
    const int64_t begin = LocalSeconds(2024, 5, 17, 13, 45, 0);
    const std::string name = m_dir.File("cut.zav");
    // A folder where the first cut's next file would go.
    ASSERT_EQ(0, ::mkdir(GXM::PartName(m_dir.File("dev_A_cam_1_20240517134515_20240517144500_.zav")).c_str(),
                         0755));
    const int id = m_dl.DownloadDeviceStreamByTime("A$1", begin, begin + 3600, name.c_str(), 0, 0, &m_log, 1,
                                                   true, "cam/1", "dev:A", 0);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    std::vector<uint8_t> all;
    // Twenty frames reach 1 MiB once, after the sixteenth. The four that are left are too few for
    // another cut, hence two files below.
    for (int k = 0; k < 20; ++k) {
        std::vector<uint8_t> f = Frame(uint32_t(k + 1), k, std::vector<uint8_t>(65536, uint8_t(k)));
        all.insert(all.end(), f.begin(), f.end());
        ASSERT_EQ(0, Feed(session, f));
    }
    DataOver(session);
    ASSERT_TRUE(m_log.WaitDone(id));
    std::vector<DlEvent> finished = m_log.Of("finish");
    ASSERT_EQ(2u, finished.size());
    // The cut was due at second 15 but found the folder in its way. The next frame, at second 16,
    // asks for another name, which is free, so the first file ends there and holds 16 frames.
    EXPECT_EQ(m_dir.File("dev_A_cam_1_20240517134500_20240517134516_.zav"), finished[0].name)
        << "the frame that found no file went on into the first";
    EXPECT_EQ(begin + 16, finished[1].begin);
    std::vector<uint8_t> joined;
    for (const DlEvent& e : finished) {
        std::vector<uint8_t> part = player_test::ReadFile(e.name);
        joined.insert(joined.end(), part.begin(), part.end());
    }
    EXPECT_EQ(all, joined) << "no byte lost or doubled";
}

TEST_F(DownloadTest, ACentreDownloadCountsTheSeriesFilesOfItsWindow)
{
    GXM::QueryRecFileSet_t set;
    set.nSourceType = 3;
    GXM::QueryRecFileChannel channel;
    channel.nResult = 0;
    // The id of the query. The download below passes 700 to pick these records.
    channel.nSequence = 700;
    channel.strChannelId = "C$1";
    // Makes one record of the query's answer. mark goes into nValue6, and a record where it is 1
    // is left out of the download.
    auto file = [](int64_t b, int64_t e, int mark, const char* n) {
        RWSdk::RecordQueryItem f;
        f.nBeginTime = int32_t(b);
        f.nEndTime = int32_t(e);
        f.nValue1 = 1;
        f.nValue6 = mark;
        snprintf(f.szFileName, sizeof f.szFileName, "%s", n);
        return f;
    };
    // The window is 1500 to 3500. "one" and "three" overlap it, "marked" lies inside but is left
    // out, and "after" begins at 4000, too late. Two files remain.
    channel.records = {file(1000, 2000, 0, "one"), file(2000, 3000, 1, "marked"),
                       file(3000, 4000, 0, "three"), file(4000, 5000, 0, "after")};
    set.channels = {channel};
    // The records must be known to playback before the download starts, which looks them up by the
    // query's id.
    ASSERT_EQ(0, m_pb.SetCenterSeriesPlayFiles(&set));
    const std::string name = m_dir.File("centre.zav");
    const int id =
        m_dl.DownloadCenterStreamByTime("C$1", 1500, 3500, name.c_str(), 0, 0, &m_log, 700, false, "", "", 0);
    ASSERT_GE(id, 0);
    EXPECT_EQ(700, m_dl.GetDownloadQueryId(id));
    const std::vector<uint8_t> f1 = Frame(1, 0, std::vector<uint8_t>(400, 1));
    const std::vector<uint8_t> f2 = Frame(2, 1, std::vector<uint8_t>(400, 2));
    const int first = m_sessions.Nth(1);
    ASSERT_EQ(0, Feed(first, f1));
    // Ends the first file of the series. The download must not take this for its own end.
    DataOver(first);
    // The marked file is skipped: the second file of the count is "three", on a new session.
    const int second = m_sessions.Nth(2);
    ASSERT_GT(second, 0);
    ASSERT_NE(first, second);
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).size() >= 2u; },
        30000));
    // The last request to open a file names "three", so "marked" was passed over and not opened
    // first.
    EXPECT_STREQ(
        "three",
        Sent<RWSdk::StartPbByFileExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_FILE_EX).back().m_fileRecord.szFileName);
    EXPECT_TRUE(Exists(GXM::PartName(name))) << "one file for the whole series";
    ASSERT_TRUE(JobOnSession(id, second)) << "the job follows the series to its new session";
    ASSERT_EQ(0, Feed(second, f2));
    DataOver(second);
    ASSERT_TRUE(m_log.WaitDone(id));
    std::vector<uint8_t> want = f1;
    want.insert(want.end(), f2.begin(), f2.end());
    EXPECT_EQ(want, player_test::ReadFile(name));
}

TEST_F(DownloadTest, AFileThatCannotBeWrittenWholeIsNotReportedAsFinished)
{
    const std::string name = m_dir.File("full.zav");
    ASSERT_EQ(0, symlink("/dev/full", GXM::PartName(name).c_str()));  // every write fails: no space
    // Opening through the link works, so the download starts as usual, and the trouble appears
    // when data is written.
    const int id =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    // The stream is up before its data comes, as the platform's are.
    ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "result" && e.id == id && e.a == 0; }));
    ASSERT_EQ(0, Feed(session, Frame(1, 0, std::vector<uint8_t>(200000, 3))));
    DataOver(session);
    ASSERT_TRUE(m_log.WaitDone(id));
    // WaitDone has returned on this result; a full disk gives no progress of -1, which the loop
    // below makes sure of.
    EXPECT_EQ(GXM::kDownloadDiskFull, m_log.Of("result").back().a) << "told as a full disk";
    EXPECT_EQ(id, m_log.Of("result").back().id);
    for (const DlEvent& e : m_log.Of("progress"))
        EXPECT_NE(-1, e.a) << "no end reported";
    // The end of the data removes the empty part file after the full disk was told.
    for (int i = 0; i < 500 && Exists(GXM::PartName(name)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Exists follows the link to a device that is there, so it turns false when the link itself
    // has been removed.
    EXPECT_FALSE(Exists(GXM::PartName(name)));
    EXPECT_FALSE(Exists(name)) << "no frame was written, so no file is left";
}

TEST_F(DownloadTest, ARedownloadStartsAgainFromTheKeptRecordAndADeletedListenerEndsItsDownloads)
{
    const std::string name = m_dir.File("again.zav");
    const int first =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "result" && e.id == first; }));
    // The test enters the kept record itself, in place of a program that would have done so. Its
    // times are in milliseconds: 1000000 stands for second 1000.
    auto info = std::make_shared<GXM::PlayBackCtrl_DownLoad_Info>();
    info->nDownloadId = first;
    info->nSourceKind = 2;
    info->strCameraId = "A$1";
    info->strLocalName = name;
    info->nBeginMs = 1000000;
    info->nEndMs = 2000000;
    {
        GXM::DownloadInfoManager* manager = m_dl.GetDownloadInfoManager();
        // The records have their own recursive mutex, separate from the one that guards the jobs.
        std::lock_guard<std::recursive_mutex> lock(manager->m_infoMutex);
        manager->m_infos[first] = info;
    }
    ASSERT_EQ(-2, m_dl.ReDownload(first + 100, &m_log, 0));
    // info is shared with the manager's list, so setting the state here changes the very record
    // that ReDownload looks at.
    info->nState = GXM::PlayBackCtrl_DownLoad_Info::kPaused;
    ASSERT_EQ(-2, m_dl.ReDownload(first, &m_log, 0)) << "a paused download is continued instead";
    // The refused call must leave the record where it was.
    EXPECT_EQ(1u, m_dl.GetDownloadInfoList().count(first));
    info->nState = GXM::PlayBackCtrl_DownLoad_Info::kFinished;
    const int again = m_dl.ReDownload(first, &m_log, 0);
    // The new download gets a later id, and the record moves to it: the checks below find it under
    // the new id and no longer under the old.
    ASSERT_GT(again, first);
    ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "redownload"; }));
    EXPECT_EQ(first, m_log.Of("redownload")[0].a);
    EXPECT_EQ(again, m_log.Of("redownload")[0].id);
    ASSERT_EQ(1u, m_dl.GetDownloadInfoList().count(again));
    EXPECT_EQ(0u, m_dl.GetDownloadInfoList().count(first));
    EXPECT_EQ(0u, m_dl.GetDownloadInfos().count(first));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StartPbByTimeExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX).size() >= 2u; },
        30000));
    // The stream is opened with the record's begin time, turned back from 1000000 ms into seconds.
    EXPECT_EQ(1000, Sent<RWSdk::StartPbByTimeExMsg>(RWSdk::RWSDK_CMD_START_PB_BY_TIME_EX)[1].m_nBeginTime);

    ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "result" && e.id == again; }));
    // The listener goes: its download stops, its stream closes, its file goes.
    ASSERT_EQ(0, m_dl.DeleteListen(&m_log));
    EXPECT_TRUE(m_dl.GetDownloadInfos().empty());
    EXPECT_FALSE(Exists(GXM::PartName(name)));
    // Two streams were opened in this test, and a request to close is expected for each.
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return Sent<RWSdk::StopPlaybackMsg>(RWSdk::RWSDK_CMD_STOP_PLAYBACK_EX).size() >= 2u; }, 30000));
}

TEST_F(DownloadTest, AStreamSilentForAMinuteEndsItsDownloadAsIfItsDataWereOver)
{
    const std::string name = m_dir.File("silent.zav");
    const int id =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    const std::vector<uint8_t> f = Frame(1, 0, std::vector<uint8_t>(600, 5));
    ASSERT_EQ(0, Feed(session, f));
    // DataOver is never called here, so the time-out alone can end the download. Waiting up to 180
    // seconds leaves room for a slow machine; the test itself takes at least a minute.
    ASSERT_TRUE(m_log.WaitDone(id, 180000)) << "ended by the 60 s data time-out";
    // Found under the finished name, so what came before the silence is kept as a complete file.
    EXPECT_EQ(f, player_test::ReadFile(name));
    EXPECT_EQ(0, Feed(session, f)) << "later data is dropped";
}

// Save as AVI: the player records the maker's own stream; a carried
// transport stream gives no file.
TEST_F(DownloadTest, SavedAsAviTheRecordingIsTheFileAndACarriedStreamGivesNone)
{
    const std::vector<uint8_t> h264 = player_test::ReadFile(player_test::Media("h264.h264"));
    ASSERT_FALSE(h264.empty());
    const player_test::ProbeResult probe = player_test::Probe(player_test::Media("h264.h264"));
    struct Row {
        const char* what;
        uint16_t kind;
        bool file;
    } rows[] = {{"own stream", 0, true}, {"carried transport stream", 3, false}};
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string name = m_dir.File("avi" + std::to_string(n) + ".avi");
        const int id = m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1,
                                                       false, "", "", 1);
        ASSERT_GE(id, 0);
        // The number of the session equals the number of the row, since each row opens one stream.
        const int session = m_sessions.Nth(size_t(++n));
        uint32_t sequence = 1;
        // The raw H.264 file is cut without regard to its picture limits, so the receiving side
        // has to join the pieces again. The last piece is shorter.
        for (size_t at = 0; at < h264.size(); at += 4096, ++sequence) {
            std::vector<uint8_t> piece(h264.begin() + long(at),
                                       h264.begin() + long(std::min(h264.size(), at + 4096)));
            ASSERT_EQ(0, Feed(session,
                              row.kind ? Frame(sequence, 0, piece, row.kind, 0) : Frame(sequence, 0, piece)));
        }
        DataOver(session);
        if (!row.file) {
            // Told why, then let go: never reported as finished.
            ASSERT_TRUE(m_log.Wait([&](const DlEvent& e) { return e.kind == "cancel" && e.id == id; }));
            // The log keeps its history, so it does not matter which of the two events arrived
            // first.
            EXPECT_TRUE(m_log.Wait([&](const DlEvent& e) {
                return e.kind == "result" && e.id == id && e.a == GXM::kDownloadAviFailed;
            }));
            for (const DlEvent& e : m_log.Of("progress"))
                EXPECT_FALSE(e.id == id && e.a == -1);
            EXPECT_FALSE(Exists(GXM::PartName(name)));
            EXPECT_FALSE(Exists(name));
            continue;
        }
        // Waits for the end itself and not with WaitDone, which a failure would satisfy as well.
        ASSERT_TRUE(
            m_log.Wait([&](const DlEvent& e) { return e.kind == "progress" && e.id == id && e.a == -1; }));
        EXPECT_FALSE(Exists(GXM::PartName(name)));
        std::string out, errors;
        // ffprobe prints one line such as h264,640,360 for the first video stream.
        ASSERT_EQ(0,
                  kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                                        "stream=codec_name,width,height", "-of", "csv=p=0", name},
                                       &out, &errors))
            << errors;
        char codec[32] = {0};
        int width = 0, height = 0;
        // At most 31 characters are read, which leaves room for the closing zero. If the line does
        // not have this form, the sizes stay 0 and the checks below fail.
        std::sscanf(out.c_str(), "%31[^,],%d,%d", codec, &width, &height);
        EXPECT_STREQ("h264", codec) << out;
        EXPECT_EQ(probe.nWidth, width);
        EXPECT_EQ(probe.nHeight, height);
    }
}

// Another maker's stream saved as AVI is decoded, encoded again as H.264 and
// recorded: ffprobe reads the file with the served pictures' size and count.
TEST_F(DownloadTest, AnotherMakersStreamSavedAsAviIsEncodedAgain)
{
    const std::vector<uint8_t> ts = player_test::ReadFile(player_test::Media("h264_aac.ts"));
    ASSERT_FALSE(ts.empty());
    const player_test::ProbeResult probe = player_test::Probe(player_test::Media("h264_aac.ts"));
    struct Row {
        const char* what;
        uint16_t header;  // a private file header before the stream on the first frame
    } rows[] = {{"no file header", 0}, {"a 40-byte file header", 40}};
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string name = m_dir.File("other" + std::to_string(n) + ".avi");
        const int id = m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1,
                                                       false, "", "", 1);
        ASSERT_GE(id, 0);
        const int session = m_sessions.Nth(size_t(++n));
        uint32_t sequence = 1;
        for (size_t at = 0; at < ts.size(); at += 4136, ++sequence) {
            std::vector<uint8_t> piece(ts.begin() + long(at),
                                       ts.begin() + long(std::min(ts.size(), at + 4136)));
            uint16_t header = 0;
            // The header stands before the very first piece and nowhere else. The frame tells its
            // length, 40, so that it can be kept apart from the stream; later frames say 0.
            if (at == 0 && row.header > 0) {
                std::vector<uint8_t> fileHeader(row.header, 0);
                std::memcpy(fileHeader.data(), "IMKH", 4);
                piece.insert(piece.begin(), fileHeader.begin(), fileHeader.end());
                header = row.header;
            }
            ASSERT_EQ(0, Feed(session, Frame(sequence, 0, piece, 1, header)));
        }
        DataOver(session);
        ASSERT_TRUE(
            m_log.Wait([&](const DlEvent& e) { return e.kind == "progress" && e.id == id && e.a == -1; }));
        EXPECT_FALSE(Exists(GXM::PartName(name)));
        ASSERT_TRUE(Exists(name));
        std::string out, errors;
        // Decodes the file from beginning to end and throws the pictures away. With messages
        // limited to errors, an empty text means that nothing was found wrong.
        ASSERT_EQ(
            0, kva_test::RunProgram({"ffmpeg", "-v", "error", "-i", name, "-f", "null", "-"}, &out, &errors));
        EXPECT_EQ("", errors);
        const player_test::ProbeResult avi = player_test::Probe(name);
        EXPECT_EQ(probe.nWidth, avi.nWidth);
        EXPECT_EQ(probe.nHeight, avi.nHeight);
        // The decoder of the other stream may keep its last few pictures when the data ends.
        EXPECT_LE(avi.nFrames, probe.nFrames);
        EXPECT_GE(avi.nFrames, probe.nFrames - 4);
        // The text of the ffmpeg run is cleared, so that the comparison below sees the codec's
        // name alone.
        out.clear();
        kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name", "-of", "csv=p=0", name},
                             &out);
        EXPECT_EQ("h264\n", out);
    }
}

TEST_F(DownloadTest, ARecordingSavedAsAviIsCutIntoNamedAviFiles)
{
    ASSERT_EQ(0, m_dl.SetCutFileSize(1));
    const std::vector<uint8_t> h264 = player_test::ReadFile(player_test::Media("h264.h264"));
    ASSERT_FALSE(h264.empty());
    const int64_t begin = LocalSeconds(2024, 5, 17, 13, 45, 0);
    const std::string name = m_dir.File("cut.avi");
    const int id = m_dl.DownloadDeviceStreamByTime("A$1", begin, begin + 600, name.c_str(), 0, 0, &m_log, 1,
                                                   true, "ch", "dev", 1);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    // The stream over again until well past 1 MiB, 4 KiB a frame, a second each 64 frames.
    uint32_t sequence = 1;
    int64_t fed = 0;
    // 1500000 bytes lie between one cut size (1048576) and two (2097152), so one cut and two files
    // are expected. A round is always fed to its end, so the total goes somewhat past the mark.
    for (int round = 0; fed < 1500000; ++round) {
        for (size_t at = 0; at < h264.size(); at += 4096, ++sequence) {
            std::vector<uint8_t> piece(h264.begin() + long(at),
                                       h264.begin() + long(std::min(h264.size(), at + 4096)));
            // The sequence runs on across the rounds, and the time follows it: frame 128 is at
            // second 2.
            std::vector<uint8_t> f = Frame(sequence, int(sequence / 64), piece);
            fed += int64_t(f.size());
            ASSERT_EQ(0, Feed(session, f));
        }
    }
    DataOver(session);
    ASSERT_TRUE(m_log.WaitDone(id));
    std::vector<DlEvent> finished = m_log.Of("finish");
    ASSERT_EQ(2u, finished.size());
    // A name ends in 14 digits of time, an underscore and ".avi", 19 characters together, so this
    // takes the end time out of it. The second of the cut is read from the name because it depends
    // on how the recording grows.
    EXPECT_EQ(m_dir.File("dev_ch_20240517134500_" +
                         finished[0].name.substr(finished[0].name.size() - 19, 14) + "_.avi"),
              finished[0].name);
    // The same digits must stand as the beginning of the second name. Its end is the one asked
    // for, 600 seconds after 13:45:00.
    EXPECT_EQ(m_dir.File("dev_ch_" + finished[0].name.substr(finished[0].name.size() - 19, 14) +
                         "_20240517135500_.avi"),
              finished[1].name)
        << "the second file begins where the first ended";
    for (const DlEvent& e : finished) {
        std::string out;
        kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name", "-of", "csv=p=0", e.name},
                             &out);
        // An empty answer from ffprobe is compared as an empty text, so that no first line is read
        // from an empty list.
        EXPECT_EQ("h264", player_test::Lines(out).empty() ? "" : player_test::Lines(out)[0]) << e.name;
    }
    EXPECT_EQ(2u, Files(m_dir.Path()).size()) << "no temporary file left";
}

// A full backlog pauses every stream; once the workers drained it they go on at normal speed.
TEST_F(DownloadTest, AFullBacklogPausesTheStreamsUntilTheWorkersDrainedIt)
{
    const std::string name = m_dir.File("flow.zav");
    const int id =
        m_dl.DownloadDeviceStreamByTime("A$1", 1000, 2000, name.c_str(), 0, 0, &m_log, 1, false, "", "", 0);
    ASSERT_GE(id, 0);
    const int session = m_sessions.Nth(1);
    GXM::DownloadInfoManager* manager = m_dl.GetDownloadInfoManager();
    {
        // The limit is read by other threads, so it is checked and changed under the manager's
        // mutex. With 0 a single waiting block is already a full backlog, and 20000 blocks need
        // not be fed.
        std::lock_guard<std::mutex> lock(manager->m_mutex);
        EXPECT_EQ(20000, manager->m_nLimit);
        manager->m_nLimit = 0;  // any block fills it
    }
    ASSERT_EQ(0, Feed(session, Frame(1, 0, std::vector<uint8_t>(100, 1))));
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::PausePlaybackMsg>(RWSdk::RWSDK_CMD_PAUSE_PLAYBACK).empty(); }, 30000));
    // Nobody calls ContinueDownload here: the resume has to come from the component once the
    // workers have caught up.
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return !Sent<RWSdk::ResumePlaybackMsg>(RWSdk::RWSDK_CMD_RESUME_PLAYBACK).empty(); }, 30000));
    EXPECT_FLOAT_EQ(1.0f, Sent<RWSdk::ResumePlaybackMsg>(RWSdk::RWSDK_CMD_RESUME_PLAYBACK)[0].m_fSpeed);
    // The resume may go with one block still waiting; the worker then takes it.
    EXPECT_TRUE(player_test::PollUntil(
        [&] {
            // Locked for each look only, so that the worker can take the last block between two
            // tries.
            std::lock_guard<std::mutex> lock(manager->m_mutex);
            return manager->m_nBuffered == 0;
        },
        30000));
    std::lock_guard<std::mutex> lock(manager->m_mutex);
    // The common pause must be lifted too, not just the request sent.
    EXPECT_FALSE(manager->m_bAllPaused);
}

}  // namespace
