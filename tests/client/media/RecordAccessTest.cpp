// Local recordings end to end: names from the organisation, files written by
// the record sessions, rows in the database read back by sqlite3, extensions
// corrected from the stream, empty recordings removed.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <functional>
#include <regex>

#include "DGP/DGroupParser.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/GetGroupMsg.h"
#include "client/data/DeviceInfo/CDeviceInfoImp.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CDBHandler.h"
#include "client/media/CRecordAccess.h"
#include "platform/player/PlayerTestUtil.h"
#include "streamparser/ZravWriter.h"
#include "support/WaitUntil.h"

namespace {

// Both channels sit on device 1000001. The second channel's name carries ':' and '/', two
// characters that must not reach a file name, so the tests can see them replaced.
const char* kOrg =
    R"(<Organization><Department coding="001"><Device id="1000001"/></Department><Devices>
  <Device id="1000001" name="north gate" status="1" type="65537"><UnitNodes type="1">
    <Channel id="1000001$1$0$0" name="Gate 1" channelType="1" rights="1"/>
    <Channel id="1000001$1$0$1" name="Cam: a/b" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

// Runs the sqlite3 program as its own process, so it sees what has reached the database file
// rather than what CDBHandler would report. The text comes back with columns joined by '|' and a
// newline after every row, such as "cut.zav|-2\n". The exit status is dropped: a failed query
// shows up as a mismatch in the caller's comparison.
std::string Sql(const std::string& db, const std::string& statement)
{
    std::string out;
    kva_test::RunProgram({"sqlite3", db, statement}, &out);
    return out;
}

// Keeps copies of what the component reports. Each callback appends under the waiter's mutex and
// notifies only after releasing it, so a woken test does not at once block on that mutex. Tests
// that read the vectors outside a wait take the same mutex while the session may still report.
struct Notices : GXM::IRecordAccessListen {
    void OnRecordResult(int, const GXM::Record_Result_t& r) override
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            results.push_back(r);
        }
        waiter.Notify();
    }
    void OnRecordStatus(int, const GXM::Record_Status_t& s) override
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            statuses.push_back(s);
        }
        waiter.Notify();
    }
    player_test::Waiter waiter;
    std::vector<GXM::Record_Result_t> results;
    std::vector<GXM::Record_Status_t> statuses;
};

// A component wired to its own database, organisation and folder. The root may be handed in so
// that a second fixture can be built over the files a first one left behind, which is how a
// restart of the program is played out.
class RecordAccess : public ::testing::Test {
protected:
    // root: the folder of the database and the recordings; a new one by default.
    explicit RecordAccess(const std::string& root = std::string())
        : m_root(root.empty() ? m_dir.Path() : root)
    {
    }
    // The order matters: the organisation has to be loaded before the component is given the
    // device information, because recordings take their channel and device names from it by
    // channel id.
    void SetUp() override
    {
        ASSERT_EQ(0, m_entity.Init());
        std::string text = kOrg;
        ASSERT_EQ(0, m_entity.GetGroupParser(2)->LoadBuffer(text.data(), text.size(), 0));
        m_devInfo = m_holder.GetComponent();
        ASSERT_EQ(0, m_devInfo->SetIRWSDKEntity(&m_entity));
        // The organisation's answer, as the SDK delivers it.
        GXM::CDeviceInfo& worker = static_cast<GXM::CDeviceInfoOper*>(m_devInfo)->Worker();
        // The answer is handed straight to the callback with no server behind it. WaitIdle then
        // lets the worker finish with it, so the probe below cannot run before the channels are
        // known.
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        ASSERT_EQ(0, GXM::CDeviceInfo::RWSDKCallback(0, &answer, &worker));
        worker.WaitIdle();
        // Checked here so that a broken organisation fails the setup with a clear message, not
        // later as a wrong file name in some test.
        GXM::ChannelInfo probe;
        ASSERT_EQ(0, m_devInfo->GetChannelBaseInfo("1000001$1$0$0", probe)) << "the organisation is there";
        m_folder = m_root + "/records/";
        // The handler is opened before the component receives it. SetDBHandler is the moment when
        // rows left unfinished by an earlier run are looked at, and it needs an open database to
        // find them; the restart tests depend on this order.
        ASSERT_EQ(0, m_db.Open(m_root.c_str(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(m_devInfo));
        // Under key -1 this listener also hears sessions created with key 5, which the time limit
        // test relies on.
        ASSERT_EQ(0, m_access.AddListener(&m_all, -1));
    }
    void TearDown() override
    {
        // The component lets go first, while the device information and the database it uses still
        // exist; only then is the device information shut down.
        m_access.DetachComponent();
        m_devInfo->UnInit();
    }
    // Feeds a file's bytes to the record data callback as the stream of playId.
    void Feed(int playId, const std::string& file, size_t limit = SIZE_MAX)
    {
        RWSdk::fMediaDataCallBack cb = m_access.GetRecordDataCallback();
        std::vector<uint8_t> bytes = player_test::ReadFile(file);
        // The default limit keeps the whole file; a smaller one cuts the stream at that byte,
        // wherever it falls in a frame.
        bytes.resize(std::min(bytes.size(), limit));
        // Blocks are 1316 bytes, seven transport packets of 188, and the last one is whatever
        // remains. With a limit of 5000 the callback gets 1316, 1316, 1316 and 1052 bytes.
        for (size_t at = 0; at < bytes.size(); at += 1316)
            cb(playId, 1, nullptr, 0, bytes.data() + at, int(std::min<size_t>(1316, bytes.size() - at)),
               &m_access);
    }
    // Feeds a file's bytes as the maker's own stream carrying it (kind 3, a
    // transport stream), one ZRAV frame of 1316 bytes at a time.
    void FeedCarried(int playId, const std::string& file)
    {
        RWSdk::fMediaDataCallBack cb = m_access.GetRecordDataCallback();
        std::vector<uint8_t> bytes = player_test::ReadFile(file);
        // Numbers rise by one per frame and start again at 1 with every call, so a test that feeds
        // the same file in a loop also repeats the numbers. All frames carry the same packed time.
        uint32_t sequence = 1;
        for (size_t at = 0; at < bytes.size(); at += 1316, ++sequence) {
            ZravFrameSpec frame;
            frame.type = 0xFD;
            frame.sequence = sequence;
            frame.packedTime = PackZravTime(2024, 5, 17, 13, 45, 30);
            frame.items = {0x92, 0, 3, 0, 0, 0, 0, 0};
            frame.payload.assign(bytes.begin() + long(at),
                                 bytes.begin() + long(std::min(bytes.size(), at + 1316)));
            std::vector<uint8_t> block = MakeZravFrame(frame);
            cb(playId, 1, nullptr, 0, block.data(), int(block.size()), &m_access);
        }
    }
    // Gives the first name that ls prints, or an empty string when it prints nothing. It names the
    // recording only while the folder holds a single one, so tests with several files ask the
    // database instead.
    std::string OnlyFile()
    {
        std::vector<std::string> names;
        std::string out;
        kva_test::RunProgram({"ls", m_folder}, &out);
        return player_test::Lines(out).empty() ? "" : player_test::Lines(out)[0];
    }

    // The declaration order is relied on: m_root is initialised from m_dir, so m_dir has to come
    // first. Destruction runs backwards, so m_access goes before the listener, the database
    // handler and the device information it was given, and the folder goes last.
    kva_test::TempDir m_dir;
    const std::string m_root;
    RWSdk::RWSDKEntityImpl m_entity{1};
    GXM::CDeviceInfoImp m_holder;
    GXM::IDeviceInfoComponent* m_devInfo = nullptr;
    std::string m_folder;
    GXM::CDBHandler m_db;
    Notices m_all;
    GXM::CRecordAccess m_access;
};

// One run of the program over the database and recordings in root.
class RecordingRun : public RecordAccess {
public:
    // Ties setup and teardown to the object's lifetime, so that constructing one is starting the
    // program and destroying one is ending it in order. A process killed with SIGKILL never
    // reaches the destructor, which is exactly the crash the tests need.
    explicit RecordingRun(const std::string& root) : RecordAccess(root) { SetUp(); }
    ~RecordingRun() override { TearDown(); }
    // Test declares this pure virtual, so it needs a body before the class can be constructed by
    // hand. The using lines below open the protected members to tests that hold such an object
    // from outside.
    void TestBody() override {}
    using RecordAccess::Feed;
    using RecordAccess::FeedCarried;
    using RecordAccess::m_access;
    using RecordAccess::m_db;
    using RecordAccess::m_folder;
};

TEST(RecordAccessNames, NamesFromTheTimeTheChannelAndTheProvider)
{
    struct tm t {};
    t.tm_year = 2015 - 1900;
    // Months count from 0 in struct tm, so 2 is March and prints as "03".
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 5;
    t.tm_min = 6;
    t.tm_sec = 7;
    // A negative value lets mktime work out whether daylight saving applies, so the local hour
    // stays 5 in whatever time zone the test runs.
    t.tm_isdst = -1;
    const time_t when = mktime(&t);
    // Provider 1 gives ".zav" and provider 2 ".hav". In names a colon, a slash and a dot each
    // become one underscore while spaces stay: "../../etc" turns into six underscores and "etc",
    // and with the separator before it seven appear in a row.
    struct Row {
        std::string name;
        int provider;
        std::string want;
    } rows[] = {
        {"Gate 1", 1, "2015-03-04-05-06-07_Gate 1_1000001$1$0$0.zav"},
        {"Gate 1", 2, "2015-03-04-05-06-07_Gate 1_1000001$1$0$0.hav"},
        {"Cam: a/b", 1, "2015-03-04-05-06-07_Cam_ a_b_1000001$1$0$0.zav"},
        {"../../etc", 1, "2015-03-04-05-06-07_______etc_1000001$1$0$0.zav"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, GXM::CRecordAccess::RecordFileName(row.name, "1000001$1$0$0", row.provider, when))
            << row.name;
    // A name too long for one path component keeps its extension.
    const std::string longName = GXM::CRecordAccess::RecordFileName(std::string(400, 'x'), "id", 2, when);
    // 255 bytes is the usual limit for one path component. The 400 letters are cut so that 251
    // characters and the four of ".hav" fill it exactly.
    EXPECT_EQ(255u, longName.size());
    EXPECT_EQ(".hav", longName.substr(251));
}

TEST_F(RecordAccess, ATransportStreamIsRecordedIndexedAndRenamed)
{
    // A missing channel id is refused with -1, and the check for a single file after the next call
    // also shows that the refusal left nothing behind.
    EXPECT_EQ(-1, m_access.CreateRecordSession(7, nullptr, m_folder.c_str(), 5, 1, false));
    // The arguments used here are the play id 7, which selects the data that belongs to the
    // session, the listener key 5, provider 1, and false for a stream that is parsed rather than
    // written as it comes.
    const int id = m_access.CreateRecordSession(7, "1000001$1$0$0", m_folder.c_str(), 5, 1, false);
    ASSERT_GT(id, 0);
    // The file exists as soon as the session is created, before it is started. Its first name can
    // only use the provider's extension, since no data has told the real format yet.
    const std::string created = OnlyFile();
    EXPECT_TRUE(std::regex_match(
        created, std::regex(R"(\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d_Gate 1_1000001\$1\$0\$0\.zav)")))
        << created;
    ASSERT_EQ(0, m_access.StartRecordSession(id));
    ASSERT_EQ(0, m_access.StartRecordStatus(id));
    FeedCarried(7, player_test::Media("h264_aac.ts"));
    Feed(8, player_test::Media("h264_aac.ts"), 5000);  // another stream: not recorded
    GXM::Record_Status_t status;
    ASSERT_EQ(0, m_access.GetRecordStatus(id, &status));
    EXPECT_EQ(7, status.nPlayId);
    // Entered for a crash's sake, the running recording is no row to read yet.
    const std::string db = m_dir.Path() + "/server1.db";
    // A length of -1 marks a row whose recording has not been completed. The next start searches
    // for this mark, while the queries below leave such rows out.
    EXPECT_EQ("-1\n", Sql(db, "SELECT nLenth FROM LocalRec;"));
    GXM::LocalResQueryCond cond;
    cond.nBegin = 0;
    cond.nEnd = INT64_MAX;
    cond.ids = {"1000001$1$0$0"};
    GXM::RecordInfoSet rows;
    ASSERT_EQ(0, m_access.QueryLocalRecord(cond, rows));
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(0, m_db.ListLocalRecords(rows));
    EXPECT_TRUE(rows.empty());
    GXM::RecordInfo one;
    // The call succeeds even though there is nothing to return; an nID of 0 is how the caller
    // learns that no finished row was found.
    ASSERT_EQ(0, m_access.GetLocalRecordByFile(m_folder.c_str(), created.c_str(), one));
    EXPECT_EQ(0, one.nID);
    EXPECT_EQ(0, m_access.CountLocalRecordBySerial(""));
    // Stopping returns only after the file has its final name and the row its length, which is why
    // everything below is read without waiting.
    ASSERT_EQ(0, m_access.StopRecordSession(id));

    const std::string name = OnlyFile();
    EXPECT_EQ(created.substr(0, created.size() - 4) + ".ts", name) << "the stream's own extension";
    const std::string file = m_folder + name;
    // The feed was cut at fixed sizes with no regard to pictures, so an equal number of frames
    // shows that none was lost between the carrying frames and the file.
    EXPECT_EQ(player_test::Probe(file).nFrames,
              player_test::Probe(player_test::Media("h264_aac.ts")).nFrames);
    const std::string size = std::to_string(player_test::ReadFile(file).size());
    EXPECT_EQ(
        "1|1000001$1$0$0|Gate 1|1000001|north gate|" + name + "|" + m_folder + "|" + size + "\n",
        Sql(db,
            "SELECT nProvider, szChnlID, szChnlTitle, szDevID, szDevTitle, szFileName, szFilePath, nLenth "
            "FROM LocalRec;"));
    ASSERT_EQ(0, m_access.QueryLocalRecord(cond, rows));
    ASSERT_EQ(1u, rows.size());
    // The set is keyed by position from 0, not by the row's database id, which is 1 for this first
    // row in a new database.
    EXPECT_EQ(name, rows[0].szFileName);
    // The row can delete its file: the record folder is allowed.
    EXPECT_EQ(0, m_access.DeleteLocalRecord(1));
    EXPECT_EQ("", OnlyFile());
}

TEST_F(RecordAccess, AnEmptyRecordingLeavesNoFileAndNoRow)
{
    // This session uses the second channel and provider 2, so one name check covers both the
    // replaced characters and the ".hav" extension.
    const int id = m_access.CreateRecordSession(9, "1000001$1$0$1", m_folder.c_str(), 5, 2, false);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(std::regex_match(OnlyFile(), std::regex(R"(.*_Cam_ a_b_1000001\$1\$0\$1\.hav)")))
        << OnlyFile();
    ASSERT_EQ(0, m_access.StartRecordSession(id));
    // Nothing was fed between start and stop. The file made at creation and the row are both
    // removed, so no recording of zero bytes is ever offered to the user.
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    EXPECT_EQ("", OnlyFile());
    EXPECT_EQ("0\n", Sql(m_dir.Path() + "/server1.db", "SELECT COUNT(*) FROM LocalRec;"));
    // Unknown session ids are refused with -1 by all three calls, and the status call does so even
    // with no place to put a status.
    EXPECT_EQ(-1, m_access.StartRecordSession(12345));
    EXPECT_EQ(-1, m_access.StopRecordSession(12345));
    EXPECT_EQ(-1, m_access.GetRecordStatus(12345, nullptr));
}

TEST_F(RecordAccess, NoticesReachTheListenersOfTheirKey)
{
    // The session below is created with key 5, so one of these should hear it and the other should
    // stay empty. Both are locals, so they have to be unregistered before the test returns.
    Notices five;
    Notices six;
    ASSERT_EQ(0, m_access.AddListener(&five, 5));
    ASSERT_EQ(0, m_access.AddListener(&six, 6));
    EXPECT_EQ(-1, m_access.AddListener(nullptr, 1));
    // Shortens the recording limit before the session is made, so that the recording ends by
    // itself within the waits below.
    m_access.SetRecordTime(1);
    const int id = m_access.CreateRecordSession(3, "1000001$1$0$0", m_folder.c_str(), 5, 1, true);
    ASSERT_GT(id, 0);
    ASSERT_EQ(0, m_access.StartRecordStatus(id));
    ASSERT_EQ(0, m_access.StartRecordSession(id));
    Feed(3, player_test::Media("h264_aac.ts"), 20000);
    // The time limit ends the recording: result 0 to the key's listeners.
    ASSERT_TRUE(m_all.waiter.WaitUntil([&] { return !m_all.results.empty(); }, 60000));
    ASSERT_TRUE(five.waiter.WaitUntil([&] { return !five.results.empty(); }, 30000));
    {
        std::lock_guard<std::mutex> lock(five.waiter.Mutex());
        EXPECT_EQ(0, five.results[0].nCode);
        EXPECT_EQ(id, five.results[0].nSessionId);
        EXPECT_EQ(3, five.results[0].nPlayId);
        EXPECT_EQ(0, five.results[0].nKey) << "listeners see the key as 0";
    }
    // The time limit ended the recording but not the session: its id is still valid and has to be
    // stopped by its owner.
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    EXPECT_EQ(0, m_access.DelListener(&five));
    EXPECT_EQ(0, m_access.DelListener(&six));
    std::lock_guard<std::mutex> lock(six.waiter.Mutex());
    EXPECT_TRUE(six.results.empty());
    EXPECT_TRUE(six.statuses.empty());
}

// Data that finds the session's queue full is dropped, and the listeners hear
// it as a result (code 3), never as a status.
TEST_F(RecordAccess, DroppedDataReachesTheListenersAsAResult)
{
    Notices five;
    ASSERT_EQ(0, m_access.AddListener(&five, 5));
    // The last argument is true, so the blocks are taken as they come and need not hold a stream
    // that can be parsed.
    const int id = m_access.CreateRecordSession(4, "1000001$1$0$0", m_folder.c_str(), 5, 1, true);
    ASSERT_GT(id, 0);
    // Not started: nothing drains the queue, which holds about 16 MB.
    RWSdk::fMediaDataCallBack cb = m_access.GetRecordDataCallback();
    const std::vector<uint8_t> block(65536, 0x47);
    // 300 blocks of 65536 bytes are 19,660,800 bytes. A queue of 16 MB is full after 256 of them,
    // so dozens of blocks are dropped, and still only one result may arrive.
    for (int i = 0; i < 300; ++i)
        cb(4, 1, nullptr, 0, block.data(), int(block.size()), &m_access);
    ASSERT_TRUE(five.waiter.WaitUntil([&] { return !five.results.empty(); }, 30000));
    {
        std::lock_guard<std::mutex> lock(five.waiter.Mutex());
        ASSERT_EQ(1u, five.results.size()) << "told once";
        EXPECT_EQ(3, five.results[0].nCode);
        EXPECT_EQ(id, five.results[0].nSessionId);
        EXPECT_EQ(4, five.results[0].nPlayId);
        EXPECT_TRUE(five.statuses.empty());
    }
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    EXPECT_EQ(0, m_access.DelListener(&five));
}

// A transport stream that is not carried in the maker's frames is cut into
// frames by the parser and recorded frame by frame; the frame the parser still
// holds when the recording stops belongs to the file as well.
TEST_F(RecordAccess, AParsedStreamKeepsEveryFrameToTheEnd)
{
    const int id = m_access.CreateRecordSession(21, "1000001$1$0$0", m_folder.c_str(), 5, 1, false);
    ASSERT_GT(id, 0);
    ASSERT_EQ(0, m_access.StartRecordSession(id));
    // The bare file goes in, without the maker's frames around it, so the parser has to find the
    // pictures by itself across the 1316 byte cuts.
    Feed(21, player_test::Media("h264_aac.ts"));
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    const std::string name = OnlyFile();
    ASSERT_FALSE(name.empty());
    const player_test::ProbeResult source = player_test::Probe(player_test::Media("h264_aac.ts"));
    const player_test::ProbeResult recorded = player_test::Probe(m_folder + name);
    // If stopping did not flush the parser, the recording would be one frame short here.
    EXPECT_EQ(source.nFrames, recorded.nFrames);
    EXPECT_EQ(source.nWidth, recorded.nWidth);
    EXPECT_EQ(source.nHeight, recorded.nHeight);
}

}  // namespace

// A transport stream carried in the maker's frames is completed under its own
// extension; a camera's bare H.264 stream, recorded as it comes, keeps its name.
TEST(RecordAccessAfterACrash, ARecordingKilledMidwayIsEnteredAndPlayableAtTheNextStart)
{
    const struct {
        const char* what;
        const char* media;
        bool raw;
        const char* ext;  // the file's extension once completed
    } cases[] = {
        {"carried transport stream", "h264_aac.ts", false, ".ts"},
        {"bare H.264", "h264.h264", true, ".zav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder and database, so the query without a WHERE clause can
        // expect exactly one row.
        kva_test::TempDir dir;
        const std::string folder = dir.Path() + "/records/";
        const std::string db = dir.Path() + "/server1.db";
        // The child plays the program that crashes. It must never return into the test runner, or
        // the remaining tests would run twice, so it leaves only through _exit or the kill below.
        const pid_t child = fork();
        if (child == 0) {
            RecordingRun run(dir.Path());
            const int id = run.m_access.CreateRecordSession(7, "1000001$1$0$0", folder.c_str(), 5, 1, c.raw);
            if (id <= 0 || run.m_access.StartRecordSession(id) != 0)
                _exit(1);
            // Feeds without end, so the kill is certain to land in the middle of a recording.
            for (;;) {
                if (c.raw)
                    run.Feed(7, player_test::Media(c.media));
                else
                    run.FeedCarried(7, player_test::Media(c.media));
            }
        }
        ASSERT_GT(child, 0);
        // Killed once the file holds part of the stream.
        std::string name;
        // Polls every 10 ms for a file above 100 KB, enough of the stream to hold whole pictures.
        // find prints the folder in front of the name and the folder ends with a slash, so cutting
        // folder.size() characters leaves the bare name.
        kva_test::WaitUntil(
            [&] {
                std::string out;
                kva_test::RunProgram({"find", folder, "-type", "f", "-size", "+100k"}, &out);
                if (!player_test::Lines(out).empty())
                    name = player_test::Lines(out)[0].substr(folder.size());
                return !name.empty();
            },
            60000, 10);
        // SIGKILL cannot be caught, so nothing in the child is flushed, renamed or closed by its
        // own code. The kill comes before the check of the name so that a failed wait does not
        // leave the child running, and waitpid makes sure it is gone before its database is read.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_FALSE(name.empty()) << "the recording never wrote its file";
        EXPECT_EQ(name + "|-1|0\n", Sql(db, "SELECT szFileName, nLenth, nEndTime FROM LocalRec;"))
            << "entered when it started";

        // The constructor opens the same database and hands it to a new component, and the repair
        // is finished by the time it returns.
        RecordingRun again(dir.Path());  // the program started again
        // Swaps the four characters of ".zav" for the extension of the case; for bare H.264 the
        // result is the same name as before.
        const std::string completed = name.substr(0, name.size() - 4) + c.ext;
        const std::string size = std::to_string(player_test::ReadFile(folder + completed).size());
        // The last column is a comparison that sqlite prints as 1 when the end is not before the
        // start and the start is set. The real times depend on the clock and could not be written
        // here.
        EXPECT_EQ(
            completed + "|" + size + "|1\n",
            Sql(db, "SELECT szFileName, nLenth, nEndTime >= nStartTime AND nStartTime > 0 FROM LocalRec;"))
            << "completed";
        EXPECT_GT(player_test::Probe(folder + completed).nFrames, 0) << "playable";
        GXM::RecordInfoSet rows;
        GXM::LocalResQueryCond all;
        all.nEnd = INT64_MAX;
        all.ids = {"1000001$1$0$0"};
        ASSERT_EQ(0, again.m_access.QueryLocalRecord(all, rows));
        ASSERT_EQ(1u, rows.size());
        EXPECT_EQ(completed, rows.begin()->second.szFileName);
    }
}

TEST_F(RecordAccess, AtStartUnfinishedRecordingsAreCompletedMarkedOrRemoved)
{
    const std::string garbage(5000, 'g');
    ASSERT_EQ(0, GXM::CFileSave::CheckDirWithUnicode(m_folder));
    // A camera's bare stream as the recording wrote it, cut where a crash cut it.
    auto writeCut = [&](const char* name, const std::string& source, size_t keep) {
        std::vector<uint8_t> bytes = player_test::ReadFile(player_test::Media(source));
        ASSERT_GT(bytes.size(), keep) << source;
        bytes.resize(keep);
        std::ofstream(m_folder + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), long(keep));
    };
    {
        // Each stream is a temporary, closed at the end of its own statement, so the bytes are on
        // disk before the component looks at them.
        std::ofstream(m_folder + "cut.zav", std::ios::binary) << garbage;
        std::ofstream(m_folder + "empty.zav", std::ios::binary);
    }
    writeCut("raw264.zav", "h264.h264", 60000);
    writeCut("raw265.hav", "h265.h265", 60000);
    writeCut("rawhead.zav", "h264.h264", 900);  // its key frame cut short: nothing whole to show
    struct Row {
        const char* name;
        // A length of -1 is an unfinished row, and 77 a finished one. Neither gone.zav nor
        // done.zav has a file: the first row is removed for it, the second stays, because finished
        // rows are not looked at.
        int64_t length;
    } rows[] = {{"cut.zav", -1},    {"empty.zav", -1},  {"gone.zav", -1},   {"done.zav", 77},
                {"raw264.zav", -1}, {"raw265.hav", -1}, {"rawhead.zav", -1}};
    // The last run's database, which this process has not opened yet.
    GXM::CDBHandler last;
    // The fixture's own database is server1, already looked at by this process. A second name
    // gives one that is still to be examined.
    ASSERT_EQ(0, last.Open(m_root.c_str(), "server2"));
    for (const Row& r : rows) {
        GXM::RecordInfo row;
        row.szChnlID = "1000001$1$0$0";
        row.szFilePath = m_folder;
        row.szFileName = r.name;
        row.nStartTime = 100;
        row.nEndTime = r.length < 0 ? 0 : 200;
        row.nLenth = r.length;
        ASSERT_EQ(0, last.InsertLocalRecord(row));
    }
    GXM::CRecordAccess next;  // the next start's component
    // The whole repair happens inside this call. Afterwards a length of -2 marks a damaged
    // recording, and completed ones carry the real size of their file, here 60000.
    ASSERT_EQ(0, next.SetDBHandler(&last));
    EXPECT_EQ("cut.zav|-2\ndone.zav|77\nraw264.zav|60000\nraw265.hav|60000\nrawhead.zav|-2\n",
              Sql(m_root + "/server2.db", "SELECT szFileName, nLenth FROM LocalRec ORDER BY szFileName;"))
        << "no frame: marked damaged and kept; empty or missing: removed; complete: left alone; a bare "
           "stream with a whole key frame: completed under its name";
    GXM::RecordInfoSet listed;
    ASSERT_EQ(0, last.ListLocalRecords(listed));
    std::string names;
    for (const auto& row : listed)
        names += row.second.szFileName + " ";
    EXPECT_EQ("done.zav raw264.zav raw265.hav ", names) << "damaged recordings are not listed";
    // A damaged recording is only marked; its 5000 bytes must be the same as before.
    const std::vector<uint8_t> kept = player_test::ReadFile(m_folder + "cut.zav");
    EXPECT_EQ(garbage, std::string(kept.begin(), kept.end()));
    EXPECT_FALSE(std::ifstream(m_folder + "empty.zav").good());
    next.DetachComponent();
}

// Recordings of this run, one still empty and one growing, while another
// component (a page's own) is given the same database: the database already
// looked at this run, or first opened by the other component.
TEST_F(RecordAccess, RecordingsOfThisRunAreLeftAloneByAnotherComponentOnTheirDatabase)
{
    // Gives -1 for a missing file, so that a recording that is empty but present, size 0, can be
    // told from one that was removed.
    const auto size = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : int64_t(-1);
    };
    const auto waitFor = [](const std::function<bool()>& done) {
        return kva_test::WaitUntil(done, 30000, 10);
    };
    // Two recordings and one leftover row are pending in each case. Where the run has already
    // looked at the database all three stay at -1; where the other component is the first to look,
    // the leftover goes and two remain.
    const struct {
        const char* what;
        const char* db;
        bool recovered;     // the recording's own component looked at the database at its start
        const char* after;  // the rows' lengths once the other component has its database
    } cases[] = {
        {"database looked at this run", "server1", true, "-1\n-1\n-1\n"},
        {"database new to the run: a crash's row of a missing file goes", "server3", false, "-1\n-1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GXM::CDBHandler own;
        GXM::CRecordAccess recorder;
        GXM::IRecordAccessComponent* pRecorder = &m_access;
        if (!c.recovered) {
            // Opened behind its component's back: no start-up look at its rows.
            ASSERT_EQ(0, recorder.SetDBHandler(&own));
            ASSERT_EQ(0, own.Open(m_root.c_str(), c.db));
            ASSERT_EQ(0, recorder.SetDevInfoComponent(m_devInfo));
            pRecorder = &recorder;
        }
        const std::string db = m_root + "/" + c.db + ".db";
        const std::string folder = m_folder + c.db + "/";
        const int empty = pRecorder->CreateRecordSession(21, "1000001$1$0$0", folder.c_str(), 5, 1, true);
        const int growing = pRecorder->CreateRecordSession(22, "1000001$1$0$1", folder.c_str(), 5, 1, true);
        ASSERT_GT(empty, 0);
        ASSERT_GT(growing, 0);
        ASSERT_EQ(0, pRecorder->StartRecordSession(empty));
        ASSERT_EQ(0, pRecorder->StartRecordSession(growing));
        // Inserted after both sessions have started, so its nID is the highest and it comes last
        // in any listing by nID. No file of this name exists in the folder.
        GXM::RecordInfo left;  // a crash's leftover, whose file is gone
        left.szChnlID = "1000001$1$0$0";
        left.szFilePath = folder;
        left.szFileName = "left.zav";
        left.nLenth = -1;
        ASSERT_EQ(0, (c.recovered ? m_db : own).InsertLocalRecord(left));
        // Ordered by nID the names follow the order of starting: files[0] is the recording that
        // stays empty and files[1] the growing one.
        const std::string names =
            Sql(db, "SELECT szFileName FROM LocalRec WHERE szFileName != 'left.zav' ORDER BY nID;");
        const std::vector<std::string> files = player_test::Lines(names);
        ASSERT_EQ(2u, files.size()) << names;
        const RWSdk::fMediaDataCallBack cb = pRecorder->GetRecordDataCallback();
        const std::vector<uint8_t> bytes = player_test::ReadFile(player_test::Media("h264.h264"));
        const auto feed = [&](size_t from, size_t to) {
            for (size_t at = from; at < to; at += 1316)
                cb(22, 1, nullptr, 0, bytes.data() + at, int(std::min<size_t>(1316, to - at)), pRecorder);
        };
        feed(0, bytes.size() / 2);
        // Data is written some time after the callback, so the test waits for the first bytes
        // before the other component comes in.
        ASSERT_TRUE(waitFor([&] { return size(folder + files[1]) > 0; }));

        // A separate handler and component on the same database file. If they took the pending
        // rows for a crash's leftovers, they would remove the empty recording and complete the
        // other while it is still being written.
        GXM::CDBHandler pages;
        ASSERT_EQ(0, pages.Open(m_root.c_str(), c.db));
        GXM::CRecordAccess page;
        ASSERT_EQ(0, page.SetDBHandler(&pages));
        ASSERT_EQ(0, page.OpenDB(c.db));
        EXPECT_EQ(c.after, Sql(db, "SELECT nLenth FROM LocalRec ORDER BY nID;")) << "both still pending";
        EXPECT_EQ(0, size(folder + files[0])) << "the empty recording is still there";
        const int64_t before = size(folder + files[1]);
        EXPECT_GT(before, 0) << "the growing one keeps its name";
        feed(bytes.size() / 2, bytes.size());
        EXPECT_TRUE(waitFor([&] { return size(folder + files[1]) > before; })) << "and grows";

        // Stopping the empty recording removes its row, so the query below finds only the other
        // one. That one was recorded as it came, so its length is the size of the source file.
        ASSERT_EQ(0, pRecorder->StopRecordSession(empty));
        ASSERT_EQ(0, pRecorder->StopRecordSession(growing));
        EXPECT_EQ(files[1] + "|" + std::to_string(bytes.size()) + "\n",
                  Sql(db, "SELECT szFileName, nLenth FROM LocalRec WHERE szFileName != 'left.zav';"))
            << "completed by its own component";
        page.DetachComponent();
        recorder.DetachComponent();
    }
}
