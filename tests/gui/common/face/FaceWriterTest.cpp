// The face writer: the block pool's limits and recycling, and the files and
// reports a face alarm's picture blob gives, through its own thread.
#include <gtest/gtest.h>

#include "gui/common/face/CIVSAlarmPicThread.h"
#include "gui/common/face/CIvsPicBlockPool.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace GXM;

// The pool is tested on its own here, without a writer, so the block counts come from these calls
// alone. PutData returns a handle, GetData trades the handle for the bytes and gives the blocks
// back.
TEST(FaceBlockPool, BlobsTakeWholeBlocksHandlesCountUpAndAFetchFreesTheBlocks)
{
    CIvsPicBlockPool pool;
    struct Row {
        int nLength;
        int nBlocks;  // created after it was stored
    };
    // nBlocks is a running total. 10240 bytes fill one block, 10241 spill into a second of their
    // own (1 + 2 = 3), an empty blob takes none, and a single byte takes a whole one (4). The row
    // index doubles as the expected handle.
    const Row rows[] = {{10240, 1}, {10241, 3}, {0, 3}, {1, 4}};
    std::vector<char> data(20480, 'x');
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
        EXPECT_EQ(pool.PutData(rows[i].nLength, data.data()), int(i)) << rows[i].nLength;
        EXPECT_EQ(pool.BlocksCreated(), rows[i].nBlocks) << rows[i].nLength;
    }
    std::vector<char> out(20480);
    EXPECT_EQ(pool.GetData(1, out.data(), int(out.size())), 10241);
    EXPECT_EQ(pool.GetData(1, out.data(), int(out.size())), -1) << "a handle is fetched once";
    EXPECT_EQ(pool.GetData(2, out.data(), int(out.size())), 0) << "an empty blob";
    EXPECT_EQ(pool.GetData(9, out.data(), int(out.size())), -1);
    // The two free blocks are those of the 10241-byte blob. The blobs under handles 0 and 3 were
    // not fetched, so their two blocks stay in use.
    EXPECT_EQ(pool.FreeBlocks(), 2);
    // Freed blocks serve the next blob; handles are never reused.
    EXPECT_EQ(pool.PutData(20480, data.data()), 4);
    // 20480 bytes need exactly two blocks, which are the two just freed, so the total stays at 4.
    EXPECT_EQ(pool.BlocksCreated(), 4);
    // A blob longer than the reader's room is dropped, its blocks freed.
    EXPECT_EQ(pool.GetData(4, out.data(), 100), -1);
    EXPECT_EQ(pool.FreeBlocks(), 2);
    // A negative length with no data still yields the next handle, not the -1 of a refusal.
    EXPECT_EQ(pool.PutData(-5, nullptr), 5);
}

TEST(FaceBlockPool, ThePoolRefusesWhatWouldPassTwoThousandFiveHundredAndSixtyBlocks)
{
    CIvsPicBlockPool pool;
    // 2559 whole blocks of 10240 bytes come to 26204160, which still fits the int lengths that
    // PutData and GetData take.
    std::vector<char> data(size_t(2559) * CIvsPicBlockPool::kBlockBytes, 'y');
    ASSERT_EQ(pool.PutData(int(data.size()), data.data()), 0);
    EXPECT_EQ(pool.BlocksCreated(), 2559);
    // One byte would need a block number 2560, and the pool does not make it.
    EXPECT_EQ(pool.PutData(1, data.data()), -1) << "2559 made and none free";
    std::vector<char> out(data.size());
    EXPECT_EQ(pool.GetData(0, out.data(), int(out.size())), int(data.size()));
    // The handle is 1, directly after 0, so the refused blob used up no number.
    EXPECT_EQ(pool.PutData(1, data.data()), 1) << "freed blocks serve again";
}

// A face alarm's picture blob and event record as a device sends them.
struct FaceAlarm {
    std::vector<char> blob;
    // The record is reference counted: the constructor takes one reference and the destructor
    // drops it. A record that was posted can therefore outlive its FaceAlarm as long as somebody
    // else holds a reference.
    AddIvsPicInfo* pInfo = new AddIvsPicInfo;

    // Lays the pictures one after another behind a fixed header and notes each one's range in the
    // record. With two candidates "detected face" lies at offset 0 with 13 bytes, "candidate 0" at
    // 13 with 11 bytes and "candidate 1" at 24.
    FaceAlarm(int nCandidates, const char* pszChannel = "DEV1$1$0$1")
    {
        pInfo->addref();
        pInfo->strChannelId = pszChannel;
        pInfo->strDeviceName = "Gate encoder";
        pInfo->strChannelName = "Gate";
        pInfo->nAlarmType = FaceEvent::kFaceAlarm;
        pInfo->nAlarmTime = 1700000000;
        blob.assign(FaceEvent::kPictureHeader, '\0');
        std::memcpy(blob.data(), "IVSPIC", 6);
        Picture(FaceEvent::kDetectOffset, "detected face");
        Put(FaceEvent::kCandidateCount, nCandidates);
        // The count was stored as given, but at most seven entries are filled, whatever the caller
        // asks for.
        for (int i = 0; i < nCandidates && i < 7; ++i) {
            const int nEntry = FaceEvent::kCandidates + i * FaceEvent::kCandidateBytes;
            std::snprintf(&pInfo->eventArea[size_t(nEntry)], 20, "person %d", i);
            std::snprintf(&pInfo->eventArea[size_t(nEntry + FaceEvent::kIdCode)], 33, "ID%d", i);
            // Just the first candidate gets the value 1, which the match report is expected to
            // show as "woman".
            pInfo->eventArea[size_t(nEntry + FaceEvent::kSex)] = char(i == 0 ? 1 : 0);
            // The similarity falls by one per candidate, so a swapped order would show in the
            // report.
            pInfo->eventArea[size_t(nEntry + FaceEvent::kSimilarity)] = char(90 - i);
            Picture(nEntry + FaceEvent::kPictureOffset, ("candidate " + std::to_string(i)).c_str());
        }
    }
    ~FaceAlarm() { pInfo->release(); }
    // The field is copied as four raw bytes, so nAt need not be aligned for an int32_t.
    void Put(int nAt, int32_t nValue) { std::memcpy(&pInfo->eventArea[size_t(nAt)], &nValue, 4); }
    // The picture's bytes after the others, its range in the event record.
    void Picture(int nField, const char* pszBytes)
    {
        // Offsets count from the end of the header, so the first picture is at 0. The offset has
        // to be taken before the insert, which moves the end of the blob.
        const int nOffset = int(blob.size()) - FaceEvent::kPictureHeader;
        blob.insert(blob.end(), pszBytes, pszBytes + std::strlen(pszBytes));
        Put(nField, nOffset);
        Put(nField + 4, int32_t(std::strlen(pszBytes)));
    }
};

// Keeps what the writer tells. The calls come on the test's thread when Write is used and on the
// writer's thread for posted alarms, so the lists are filled under a mutex.
class Reports : public CIvsAlarmListen {
public:
    int IvsFaceNotify(const char* pszChannelId, const char* pszPath) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Channel and path are joined by one space. The channel ids used here contain none, so a
        // test gets the path back by cutting at the first space.
        m_faces.push_back(std::string(pszChannelId) + " " + pszPath);
        return 0;
    }
    int IvsMatchNotify(MatchPicInfo* pMatch) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_matches.push_back(*pMatch);
        return 0;
    }
    // Takes the lock because it is polled while the writer's thread may still be adding reports.
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_faces.size() + m_matches.size();
    }
    std::mutex m_mutex;
    std::vector<std::string> m_faces;
    std::vector<MatchPicInfo> m_matches;
};

QString Contents(const QByteArray& path)
{
    // A file that cannot be opened gives "(missing)", so a failed comparison tells a lost file
    // from an empty one.
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString("(missing)");
}

int FilesUnder(const QString& strFolder)
{
    int n = 0;
    for (QDirIterator it(strFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

class FaceWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_pWriter = new CIVSAlarmPicThread(m_dir.path());
        m_pWriter->addref();
        ASSERT_EQ(m_pWriter->SetListener(&m_reports), 0);
        // A null listener is refused, and the refusal must leave the first listener in place,
        // since the tests still expect their reports in m_reports.
        ASSERT_EQ(m_pWriter->SetListener(nullptr), -1);
    }
    void TearDown() override
    {
        // Shutdown comes before the release and before m_reports is destroyed, because the writer
        // reports into that member. One test has already shut the writer down, so a second call
        // must do no harm.
        m_pWriter->Shutdown();
        m_pWriter->release();
    }
    // Parses on the calling thread, without the pool, the queue or Start, so the reports can be
    // read as soon as it returns.
    int Write(FaceAlarm& alarm)
    {
        return m_pWriter->ParseIvsPic(*alarm.pInfo, alarm.blob.data(), int(alarm.blob.size()));
    }

    QTemporaryDir m_dir;
    Reports m_reports;
    CIVSAlarmPicThread* m_pWriter = nullptr;
};

TEST_F(FaceWriter, AFaceWithoutCandidatesWritesTheSnapshotOnlyAndAMatchWritesFiveCandidates)
{
    FaceAlarm face(0);
    EXPECT_EQ(Write(face), 0);
    ASSERT_EQ(m_reports.m_faces.size(), 1u);
    EXPECT_TRUE(m_reports.m_matches.empty());
    const QString strFace = QString::fromStdString(m_reports.m_faces[0]);
    EXPECT_TRUE(strFace.startsWith("DEV1$1$0$1 " + m_dir.path() + "/FaceDetect/DEV1$1$0$1/1/["))
        << strFace.toStdString();
    // The last bracket is 0 for a face without candidates. The match below gives 1 in the same
    // place.
    EXPECT_TRUE(strFace.endsWith("]_[279]_[0].jpg")) << strFace.toStdString();
    EXPECT_EQ(Contents(strFace.section(' ', 1).toUtf8()), "detected face");
    EXPECT_FALSE(QDir(m_dir.path() + "/FaceRecognition").exists());

    // Seven candidates are offered, but five are to be written, which also bounds the similarity
    // list compared below.
    FaceAlarm match(7);
    EXPECT_EQ(Write(match), 0);
    ASSERT_EQ(m_reports.m_matches.size(), 1u);
    const MatchPicInfo& m = m_reports.m_matches[0];
    EXPECT_EQ(Contents(m.detectPicPath), "detected face");
    EXPECT_TRUE(m.detectPicPath.endsWith("]_[279]_[1]_Detect.jpg")) << m.detectPicPath.constData();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Contents(m.candidatePicPaths[i]), QString("candidate %1").arg(i));
    EXPECT_EQ(m.idCode, "ID0");
    EXPECT_EQ(m.name, "person 0");
    EXPECT_EQ(m.sex, "woman");
    EXPECT_EQ(m.deviceName, "Gate encoder");
    EXPECT_EQ(m.channelName, "Gate");
    EXPECT_EQ(m.channelId, "DEV1$1$0$1");
    EXPECT_EQ(m.nAlarmTime, 1700000000);
    EXPECT_EQ(std::vector<int>(m.similarity, m.similarity + 5), (std::vector<int>{90, 89, 88, 87, 86}));
    EXPECT_EQ(FilesUnder(m_dir.path() + "/FaceRecognition"), 6) << "the detected face and five candidates";
    // The match leaves a snapshot in this folder too, so the two alarms make two files.
    EXPECT_EQ(FilesUnder(m_dir.path() + "/FaceDetect"), 2);
}

TEST_F(FaceWriter, BadBlobsAndRecordsWriteNothingAndAChannelIdStaysOneFolder)
{
    struct Row {
        const char* pszWhat;
        std::function<void(FaceAlarm&)> spoil;
        int nResult;
        size_t nReports;
    };
    // The first five rows fail before anything is told. The last two also return -1 but give one
    // report, because their detected face is intact and just the candidate data is spoilt.
    const Row rows[] = {
        {"no mark", [](FaceAlarm& a) { a.blob[0] = 'X'; }, -1, 0},
        {"another alarm", [](FaceAlarm& a) { a.pInfo->nAlarmType = 578; }, -1, 0},
        {"header only", [](FaceAlarm& a) { a.blob.resize(FaceEvent::kPictureHeader); }, -1, 0},
        {"face past the data", [](FaceAlarm& a) { a.Put(FaceEvent::kDetectOffset + 4, 1 << 30); }, -1, 0},
        {"negative offset", [](FaceAlarm& a) { a.Put(FaceEvent::kDetectOffset, -4); }, -1, 0},
        {"a candidate past the data",
         [](FaceAlarm& a) { a.Put(FaceEvent::kCandidates + FaceEvent::kPictureOffset, 1 << 30); }, -1, 1},
        {"a huge candidate count", [](FaceAlarm& a) { a.Put(FaceEvent::kCandidateCount, 1 << 30); }, -1, 1},
    };
    for (const Row& row : rows) {
        // Each row spoils a fresh alarm with one candidate, so no damage carries over and the
        // candidate row has an entry to spoil.
        FaceAlarm alarm(1);
        row.spoil(alarm);
        m_reports.m_faces.clear();
        m_reports.m_matches.clear();
        EXPECT_EQ(Write(alarm), row.nResult) << row.pszWhat;
        EXPECT_EQ(m_reports.Count(), row.nReports) << row.pszWhat;
    }
    FaceAlarm escape(0, "../../etc$1");
    m_reports.m_faces.clear();
    EXPECT_EQ(Write(escape), 0);
    ASSERT_EQ(m_reports.m_faces.size(), 1u);
    // The six characters of "../../" each become an underscore while the "$" stays, so the id
    // cannot lead out of the FaceDetect folder.
    EXPECT_NE(m_reports.m_faces[0].find(m_dir.path().toStdString() + "/FaceDetect/______etc$1/1/"),
              std::string::npos)
        << m_reports.m_faces[0];
}

TEST_F(FaceWriter, PostedAlarmsAreWrittenInOrderOnTheWritersThreadAndTheirBlocksFreed)
{
    ASSERT_EQ(m_pWriter->Start(), 0);
    for (int i = 0; i < 3; ++i) {
        // Just the middle alarm has candidates, so three faces and one match make the four reports
        // waited for below.
        FaceAlarm alarm(i == 1 ? 2 : 0, ("DEV1$1$0$" + std::to_string(i)).c_str());
        // The handle is the one link between the record and its picture bytes, so the blob goes
        // into the pool before the record is posted.
        alarm.pInfo->nHandle = m_pWriter->AddPicData(alarm.blob.data(), int(alarm.blob.size()));
        ASSERT_EQ(alarm.pInfo->nHandle, i);
        ASSERT_EQ(m_pWriter->PushMsg(alarm.pInfo), 0);
    }
    // Three faces and their match told, a minute at most.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         m_reports.Count() < 4 && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(m_reports.m_faces.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_reports.m_faces[size_t(i)].substr(0, 10), "DEV1$1$0$" + std::to_string(i));
    ASSERT_EQ(m_reports.m_matches.size(), 1u);
    EXPECT_EQ(m_reports.m_matches[0].channelId, "DEV1$1$0$1");
    // Equal counts mean that each posted blob was fetched and its blocks returned.
    EXPECT_EQ(m_pWriter->Pool()->FreeBlocks(), m_pWriter->Pool()->BlocksCreated());
    // After the shutdown nothing more is told: it has joined the writing thread and let
    // go of the listener, so a later push has no one to run it or to tell.
    m_pWriter->Shutdown();
    FaceAlarm late(0);
    late.pInfo->nHandle = m_pWriter->AddPicData(late.blob.data(), int(late.blob.size()));
    m_pWriter->PushMsg(late.pInfo);
    EXPECT_EQ(m_reports.Count(), 4u);
}

}  // namespace
