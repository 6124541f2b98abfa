// Local recordings end to end: names from the organisation, files written by
// the record sessions, rows in the database read back by sqlite3, extensions
// corrected from the stream, empty recordings removed.
#include <gtest/gtest.h>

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

namespace {

const char* kOrg =
    R"(<Organization><Department coding="001"><Device id="1000001"/></Department><Devices>
  <Device id="1000001" name="north gate" status="1" type="65537"><UnitNodes type="1">
    <Channel id="1000001$1$0$0" name="Gate 1" channelType="1" rights="1"/>
    <Channel id="1000001$1$0$1" name="Cam: a/b" channelType="1" rights="1"/>
  </UnitNodes></Device>
</Devices></Organization>)";

std::string Sql(const std::string& db, const std::string& statement)
{
    std::string out;
    kva_test::RunProgram({"sqlite3", db, statement}, &out);
    return out;
}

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

class RecordAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_entity.Init());
        std::string text = kOrg;
        ASSERT_EQ(0, m_entity.GetGroupParser(2)->LoadBuffer(text.data(), text.size(), 0));
        m_devInfo = m_holder.GetComponent();
        ASSERT_EQ(0, m_devInfo->SetIRWSDKEntity(&m_entity));
        // The organisation's answer, as the SDK delivers it.
        GXM::CDeviceInfo& worker = static_cast<GXM::CDeviceInfoOper*>(m_devInfo)->Worker();
        RWSdk::GetGroupMsg answer;
        answer.m_nKind = 1;
        ASSERT_EQ(0, GXM::CDeviceInfo::RWSDKCallback(0, &answer, &worker));
        worker.WaitIdle();
        GXM::ChannelInfo probe;
        ASSERT_EQ(0, m_devInfo->GetChannelBaseInfo("1000001$1$0$0", probe)) << "the organisation is there";
        m_folder = m_dir.Path() + "/records/";
        ASSERT_EQ(0, m_db.Open(m_dir.Path().c_str(), "server1"));
        ASSERT_EQ(0, m_access.SetDBHandler(&m_db));
        ASSERT_EQ(0, m_access.SetDevInfoComponent(m_devInfo));
        ASSERT_EQ(0, m_access.AddListener(&m_all, -1));
    }
    void TearDown() override
    {
        m_access.DetachComponent();
        m_devInfo->UnInit();
    }
    // Feeds a file's bytes to the record data callback as the stream of playId.
    void Feed(int playId, const std::string& file, size_t limit = SIZE_MAX)
    {
        RWSdk::fMediaDataCallBack cb = m_access.GetRecordDataCallback();
        std::vector<uint8_t> bytes = player_test::ReadFile(file);
        bytes.resize(std::min(bytes.size(), limit));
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
    std::string OnlyFile()
    {
        std::vector<std::string> names;
        std::string out;
        kva_test::RunProgram({"ls", m_folder}, &out);
        return player_test::Lines(out).empty() ? "" : player_test::Lines(out)[0];
    }

    kva_test::TempDir m_dir;
    RWSdk::RWSDKEntityImpl m_entity{1};
    GXM::CDeviceInfoImp m_holder;
    GXM::IDeviceInfoComponent* m_devInfo = nullptr;
    std::string m_folder;
    GXM::CDBHandler m_db;
    Notices m_all;
    GXM::CRecordAccess m_access;
};

TEST(RecordAccessNames, NamesFromTheTimeTheChannelAndTheProvider)
{
    struct tm t {};
    t.tm_year = 2015 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 5;
    t.tm_min = 6;
    t.tm_sec = 7;
    t.tm_isdst = -1;
    const time_t when = mktime(&t);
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
    EXPECT_EQ(255u, longName.size());
    EXPECT_EQ(".hav", longName.substr(251));
}

TEST_F(RecordAccess, ATransportStreamIsRecordedIndexedAndRenamed)
{
    EXPECT_EQ(-1, m_access.CreateRecordSession(7, nullptr, m_folder.c_str(), 5, 1, false));
    const int id = m_access.CreateRecordSession(7, "1000001$1$0$0", m_folder.c_str(), 5, 1, false);
    ASSERT_GT(id, 0);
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
    ASSERT_EQ(0, m_access.StopRecordSession(id));

    const std::string name = OnlyFile();
    EXPECT_EQ(created.substr(0, created.size() - 4) + ".ts", name) << "the stream's own extension";
    const std::string file = m_folder + name;
    EXPECT_EQ(player_test::Probe(file).nFrames,
              player_test::Probe(player_test::Media("h264_aac.ts")).nFrames);
    const std::string db = m_dir.Path() + "/server1.db";
    const std::string size = std::to_string(player_test::ReadFile(file).size());
    EXPECT_EQ(
        "1|1000001$1$0$0|Gate 1|1000001|north gate|" + name + "|" + m_folder + "|" + size + "\n",
        Sql(db,
            "SELECT nProvider, szChnlID, szChnlTitle, szDevID, szDevTitle, szFileName, szFilePath, nLenth "
            "FROM LocalRec;"));
    // The row can delete its file: the record folder is allowed.
    EXPECT_EQ(0, m_access.DeleteLocalRecord(1));
    EXPECT_EQ("", OnlyFile());
}

TEST_F(RecordAccess, AnEmptyRecordingLeavesNoFileAndNoRow)
{
    const int id = m_access.CreateRecordSession(9, "1000001$1$0$1", m_folder.c_str(), 5, 2, false);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(std::regex_match(OnlyFile(), std::regex(R"(.*_Cam_ a_b_1000001\$1\$0\$1\.hav)")))
        << OnlyFile();
    ASSERT_EQ(0, m_access.StartRecordSession(id));
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    EXPECT_EQ("", OnlyFile());
    EXPECT_EQ("0\n", Sql(m_dir.Path() + "/server1.db", "SELECT COUNT(*) FROM LocalRec;"));
    EXPECT_EQ(-1, m_access.StartRecordSession(12345));
    EXPECT_EQ(-1, m_access.StopRecordSession(12345));
    EXPECT_EQ(-1, m_access.GetRecordStatus(12345, nullptr));
}

TEST_F(RecordAccess, NoticesReachTheListenersOfTheirKey)
{
    Notices five;
    Notices six;
    ASSERT_EQ(0, m_access.AddListener(&five, 5));
    ASSERT_EQ(0, m_access.AddListener(&six, 6));
    EXPECT_EQ(-1, m_access.AddListener(nullptr, 1));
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
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    EXPECT_EQ(0, m_access.DelListener(&five));
    EXPECT_EQ(0, m_access.DelListener(&six));
    std::lock_guard<std::mutex> lock(six.waiter.Mutex());
    EXPECT_TRUE(six.results.empty());
    EXPECT_TRUE(six.statuses.empty());
}

// A transport stream that is not carried in the maker's frames is cut into
// frames by the parser and recorded frame by frame; the frame the parser still
// holds when the recording stops belongs to the file as well.
TEST_F(RecordAccess, AParsedStreamKeepsEveryFrameToTheEnd)
{
    const int id = m_access.CreateRecordSession(21, "1000001$1$0$0", m_folder.c_str(), 5, 1, false);
    ASSERT_GT(id, 0);
    ASSERT_EQ(0, m_access.StartRecordSession(id));
    Feed(21, player_test::Media("h264_aac.ts"));
    ASSERT_EQ(0, m_access.StopRecordSession(id));
    const std::string name = OnlyFile();
    ASSERT_FALSE(name.empty());
    const player_test::ProbeResult source = player_test::Probe(player_test::Media("h264_aac.ts"));
    const player_test::ProbeResult recorded = player_test::Probe(m_folder + name);
    EXPECT_EQ(source.nFrames, recorded.nFrames);
    EXPECT_EQ(source.nWidth, recorded.nWidth);
    EXPECT_EQ(source.nHeight, recorded.nHeight);
}

}  // namespace
