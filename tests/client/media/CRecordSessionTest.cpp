// Local recording sessions: the block queue, the writer thread, the time limit and the pool.
#include <gtest/gtest.h>

#include "client/media/CRecordSessionMgr.h"
#include "platform/player/PlayerTestUtil.h"
#include "streamparser/ZravWriter.h"

namespace {

using player_test::Media;

// Keeps what the session manager reports until a test reads it. The timer calls in from outside
// the test's thread, so both vectors are guarded by the waiter's mutex, and a test holds that
// mutex while it reads them.
struct Listen : GXM::IRecordAccessListen {
    player_test::Waiter waiter;
    std::vector<GXM::Record_Result_t> results;
    std::vector<GXM::Record_Status_t> statuses;
    void OnRecordResult(int, const GXM::Record_Result_t& result) override
    {
        {
            // The inner block ends the lock before Notify, so a thread woken by it does not run
            // straight into a mutex still held here.
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            results.push_back(result);
        }
        waiter.Notify();
    }
    void OnRecordStatus(int, const GXM::Record_Status_t& status) override
    {
        {
            std::lock_guard<std::mutex> lock(waiter.Mutex());
            statuses.push_back(status);
        }
        waiter.Notify();
    }
};

TEST(RecordBlockQueue, CutsIntoBlocksAndRefusesWhatDoesNotFitWhole)
{
    GXM::RecordBlockQueue queue;
    std::vector<uint8_t> bytes(20000, 7);
    // 20000 bytes become two full blocks of 8192 and a last one of 3616, so the short block shows
    // that the rest is kept as it is and not padded.
    ASSERT_TRUE(queue.Append(bytes.data(), 20000));
    EXPECT_EQ(queue.BlockLengths(), (std::vector<int>{8192, 8192, 3616}));
    EXPECT_EQ(queue.Pending(), 20000);
    std::vector<uint8_t> front;
    ASSERT_TRUE(queue.Front(&front));
    EXPECT_EQ(front.size(), 8192u);
    queue.ReleaseFront();
    EXPECT_EQ(queue.Pending(), 20000 - 8192);
    // This is the whole capacity of the queue. Two blocks (8192 and 3616 bytes) are still waiting,
    // so it cannot fit, and the refusal must leave those two untouched: a part of the data is
    // never taken.
    std::vector<uint8_t> big(size_t(GXM::RecordBlockQueue::kMaxBlocks) * 8192, 1);
    EXPECT_FALSE(queue.Append(big.data(), int(big.size())));
    EXPECT_EQ(queue.Blocks(), 2u);
    queue.Reset();
    EXPECT_EQ(queue.Pending(), 0);
    // Once the queue is empty the exact capacity is accepted, and after that a single byte is one
    // too many.
    EXPECT_TRUE(queue.Append(big.data(), int(big.size())));
    EXPECT_FALSE(queue.Append(bytes.data(), 1));
}

// Records a file's bytes as a stream and returns the written file.
std::string RecordStream(GXM::CRecordSessionMgr& mgr, const std::string& source, bool raw,
                         const std::string& out, int* fileType)
{
    // The helper hands f to the session and does not close it. Callers read the file right after
    // this function returns, so DeleteSession must have written out the queue by then.
    FILE* f = std::fopen(out.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    int id = mgr.CreateSession(77, f, 3, 1, raw);
    EXPECT_GT(id, 0);
    EXPECT_EQ(mgr.StartRecordSession(id), 0);
    std::vector<uint8_t> bytes = player_test::ReadFile(source);
    // The data arrives in pieces of 1316 bytes; the last piece is whatever remains, and std::min
    // keeps it from reading past the end of the vector.
    for (size_t at = 0; at < bytes.size(); at += 1316) {
        mgr.OnRecordData(77, bytes.data() + at, int(std::min<size_t>(1316, bytes.size() - at)));
    }
    mgr.OnRecordData(78, bytes.data(), 100);  // another stream: not ours
    // Asked before DeleteSession, while the id still belongs to a session.
    mgr.GetSessionFileType(id, fileType);
    EXPECT_EQ(mgr.DeleteSession(id), 0);
    return out;
}

TEST(CRecordSession, RawStreamIsWrittenAsReceived)
{
    Listen listen;
    GXM::CRecordSessionMgr mgr(&listen);
    kva_test::TempDir dir;
    int type = -1;
    std::string out = RecordStream(mgr, Media("h264_aac.ts"), true, dir.File("rec.ts"), &type);
    EXPECT_EQ(player_test::ReadFile(out), player_test::ReadFile(Media("h264_aac.ts")));
    EXPECT_EQ(player_test::Probe(out).nFrames, player_test::Probe(Media("h264_aac.ts")).nFrames);
    EXPECT_EQ(type, 0);
    // A session with a usable file that its owner deletes reports no result, so the listener stays
    // empty.
    std::lock_guard<std::mutex> lock(listen.waiter.Mutex());
    EXPECT_TRUE(listen.results.empty());
}

// The maker's own stream is written frame by frame, headers included (type 1);
// damaged frames are skipped only while the type is not known yet.
TEST(CRecordSession, DamagedFramesAreSkippedUntilTheStreamIsKnown)
{
    Listen listen;
    GXM::CRecordSessionMgr mgr(&listen);
    kva_test::TempDir dir;
    std::vector<std::vector<uint8_t>> frames;
    // Frames 1, 2 and 4 have a broken tail and frame 3 alone has type 0xFD. Frames 1 and 2 are
    // dropped, frame 3 settles the stream type, and from there on frame 4 is written although
    // damaged, followed by frame 5.
    for (uint32_t k = 1; k <= 5; ++k) {
        ZravFrameSpec s;
        s.type = k == 3 ? 0xFD : 0xFC;
        s.sequence = k;
        s.payload.assign(200, uint8_t(k));
        s.breakTail = k == 1 || k == 2 || k == 4;
        frames.push_back(MakeZravFrame(s));
    }
    FILE* f = std::fopen(dir.File("own.zav").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const int id = mgr.CreateSession(9, f, 1, 1, false);
    ASSERT_GT(id, 0);
    ASSERT_EQ(mgr.StartRecordSession(id), 0);
    for (const auto& frame : frames)
        mgr.OnRecordData(9, frame.data(), int(frame.size()));
    int type = -1;
    // Read straight after the last frame without waiting, so the type must be settled inside
    // OnRecordData and not later by the writer.
    ASSERT_EQ(mgr.GetSessionFileType(id, &type), 0);
    EXPECT_EQ(type, 1);
    ASSERT_EQ(mgr.DeleteSession(id), 0);
    std::vector<uint8_t> expected;
    // Index 2 is frame 3, the first one that counts.
    for (size_t k = 2; k < frames.size(); ++k)
        expected.insert(expected.end(), frames[k].begin(), frames[k].end());
    EXPECT_EQ(player_test::ReadFile(dir.File("own.zav")), expected)
        << "from the first sound frame on, the damaged fourth included";
}

TEST(CRecordSession, ASessionWithoutFileTellsSoAtItsStart)
{
    Listen listen;
    GXM::CRecordSessionMgr mgr(&listen);
    const int id = mgr.CreateSession(1, nullptr, 4, 1, true);
    ASSERT_GT(id, 0);
    const uint8_t bytes[3] = {1, 2, 3};
    mgr.OnRecordData(1, bytes, 3);  // inactive: taken by nobody
    // The start itself succeeds; the missing file is told through the listener with code 2. The
    // test looks at the results without waiting, so that callback has to come before
    // StartRecordSession returns.
    EXPECT_EQ(mgr.StartRecordSession(id), 0);
    {
        std::lock_guard<std::mutex> lock(listen.waiter.Mutex());
        ASSERT_EQ(listen.results.size(), 1u);
        EXPECT_EQ(listen.results[0].nCode, 2);
        EXPECT_EQ(listen.results[0].nSessionId, id);
        EXPECT_EQ(listen.results[0].nPlayId, 1);
        EXPECT_EQ(listen.results[0].nKey, 4);
    }
    // Still zero bytes: the three bytes given before the start were not counted.
    GXM::Record_Status_t idle;
    ASSERT_EQ(mgr.GetRecordSession(id, &idle), 0);
    EXPECT_EQ(idle.nBytes, 0);
    EXPECT_EQ(mgr.DeleteSession(id), 0);
    // 99 was never handed out as an id. Each call must answer -1 for it, and a null status pointer
    // must not be written through.
    EXPECT_EQ(mgr.StartRecordSession(99), -1);
    EXPECT_EQ(mgr.DeleteSession(99), -1);
    EXPECT_EQ(mgr.SetSessionCallbackFlag(99, true), -1);
    GXM::Record_Status_t status;
    EXPECT_EQ(mgr.GetRecordSession(99, &status), -1);
    EXPECT_EQ(mgr.GetRecordSession(99, nullptr), -1);
}

TEST(CRecordSession, TimeLimitEndsAcceptanceAndStatusesCount)
{
    Listen listen;
    GXM::CRecordSessionMgr mgr(&listen);
    // The limit of 3 seconds is set before the session is created and started.
    mgr.SetRecordTime(3);
    kva_test::TempDir dir;
    FILE* f = std::fopen(dir.File("limit.bin").c_str(), "wb");
    int id = mgr.CreateSession(5, f, 9, 1, true);
    ASSERT_GT(id, 0);
    ASSERT_EQ(mgr.SetSessionCallbackFlag(id, true), 0);
    ASSERT_EQ(mgr.StartRecordSession(id), 0);
    EXPECT_TRUE(mgr.TimerRunning());
    std::vector<uint8_t> block(1000, 1);
    // Data is fed outside the listener's lock: the timer calls the listener under the manager's.
    ASSERT_TRUE(player_test::PollUntil(
        [&] {
            mgr.OnRecordData(5, block.data(), int(block.size()));
            std::lock_guard<std::mutex> lock(listen.waiter.Mutex());
            return !listen.results.empty();
        },
        60000));
    {
        std::lock_guard<std::mutex> lock(listen.waiter.Mutex());
        EXPECT_EQ(listen.results[0].nCode, 0);
        EXPECT_EQ(listen.results[0].nKey, 9);
        // One status a tick; a loaded machine may delay a tick, never reorder them.
        ASSERT_FALSE(listen.statuses.empty());
        // Seconds must grow strictly from one status to the next, while bytes may stand still when
        // nothing new was written between two ticks.
        for (size_t i = 1; i < listen.statuses.size(); ++i) {
            EXPECT_GT(listen.statuses[i].nSeconds, listen.statuses[i - 1].nSeconds);
            EXPECT_GE(listen.statuses[i].nBytes, listen.statuses[i - 1].nBytes);
        }
        EXPECT_GE(listen.statuses.back().nSeconds, 3);
        // Three ticks for the three seconds, with one more allowed at the edge of the limit.
        EXPECT_LE(listen.statuses.size(), 3u + 1u);
    }
    GXM::Record_Status_t before;
    ASSERT_EQ(mgr.GetRecordSession(id, &before), 0);
    mgr.OnRecordData(5, block.data(), int(block.size()));
    EXPECT_EQ(mgr.DeleteSession(id), 0);
    EXPECT_FALSE(mgr.TimerRunning());
    // What was queued before the limit is still written.
    EXPECT_GE(int64_t(player_test::ReadFile(dir.File("limit.bin")).size()), before.nBytes);
}

TEST(CRecordSession, StoppedSessionsArePooledAndReusedWithNewIds)
{
    Listen listen;
    GXM::CRecordSessionMgr mgr(&listen);
    kva_test::TempDir dir;
    std::vector<int> ids;
    // Six sessions live at the same time, so the ids run from 1 to 6. Deleting them leaves five in
    // the pool: the sixth is over its bound and is not kept.
    for (int i = 0; i < 6; ++i) {
        FILE* f = std::fopen(dir.File("p" + std::to_string(i)).c_str(), "wb");
        ids.push_back(mgr.CreateSession(100 + i, f, i, 1, true));
        ASSERT_EQ(mgr.StartRecordSession(ids.back()), 0);
    }
    EXPECT_EQ(ids.back(), 6);
    for (int id : ids) {
        ASSERT_EQ(mgr.DeleteSession(id), 0);
    }
    EXPECT_EQ(mgr.PoolSize(), 5u);
    EXPECT_FALSE(mgr.TimerRunning());
    FILE* f = std::fopen(dir.File("again").c_str(), "wb");
    int id = mgr.CreateSession(200, f, 0, 1, true);
    // The pool shrinks from 5 to 4, which shows that a pooled session was reused, yet the id goes
    // on to 7. An old id therefore cannot reach the session's new use.
    EXPECT_EQ(id, 7);
    EXPECT_EQ(mgr.PoolSize(), 4u);
    ASSERT_EQ(mgr.StartRecordSession(id), 0);
    EXPECT_TRUE(mgr.TimerRunning());
    const uint8_t bytes[3] = {1, 2, 3};
    mgr.OnRecordData(200, bytes, 3);
    EXPECT_EQ(mgr.DeleteSession(id), 0);
    // Exactly the three new bytes: nothing of the session's earlier recording may leak into the
    // next file.
    EXPECT_EQ(player_test::ReadFile(dir.File("again")), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
