// Decoding: files and fed streams of every kind the player takes, against ffprobe.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "PlayerTestUtil.h"
#include "player/ZepFFmpegLog.h"
#include "wbl/log/DPrintLog.h"

extern "C" {
#include <libavutil/log.h>
}

namespace {

using player_test::DecodedLog;
using player_test::Media;

struct MediaCase {
    const char* szFile;
    bool bAudio;
};

const MediaCase kFiles[] = {
    {"h264_aac.mp4", true}, {"h265_alaw.mkv", true}, {"h264_aac.ts", true}, {"h264_mp2.ps", true},
    {"h264.h264", false},   {"h265.h265", false},    {"mpeg4.m4v", false},
};

// Decodes a whole file without a window; returns what the decode callback saw.
void DecodeFile(const std::string& path, DecodedLog* log)
{
    CZepPlayer player(3000, 1);
    ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, log), 1);
    ASSERT_EQ(player.setFileEndCallBack(DecodedLog::OnFileEnd, log), 1);
    ASSERT_EQ(player.openFile(path.c_str()), 1);
    ASSERT_EQ(player.play(0), 1);
    ASSERT_TRUE(log->waiter.WaitUntil([&] { return log->bEnded; }, 120000));
    player.closeFile();
}

TEST(ZepDecode, FileFramesAreFfprobes)
{
    for (const MediaCase& c : kFiles) {
        SCOPED_TRACE(c.szFile);
        player_test::ProbeResult probe = player_test::Probe(Media(c.szFile));
        ASSERT_GT(probe.nFrames, 0);
        DecodedLog log;
        DecodeFile(Media(c.szFile), &log);
        auto pictures = log.Copy();
        EXPECT_EQ(int(pictures.size()), probe.nFrames);
        for (const auto& p : pictures) {
            ASSERT_EQ(p.nWidth, probe.nWidth);
            ASSERT_EQ(p.nHeight, probe.nHeight);
        }
        // Pictures come in presentation order, 40 ms apart at 25 frames a second.
        for (size_t i = 1; i < pictures.size(); ++i) {
            ASSERT_NEAR(pictures[i].nStamp - pictures[i - 1].nStamp, 40, 1) << "picture " << i;
        }
        EXPECT_EQ(log.nAudioBlocks > 0, c.bAudio);
    }
}

// Feeds a file's bytes as a stream in chunks of the given sizes, retrying
// refused chunks; the player never waits, so refusals are how it says "full".
void FeedStream(CZepPlayer& player, const std::vector<uint8_t>& bytes,
                const std::function<size_t()>& chunkSize)
{
    size_t at = 0;
    while (at < bytes.size()) {
        size_t n = std::min(chunkSize(), bytes.size() - at);
        auto start = std::chrono::steady_clock::now();
        int accepted = player.inputData(bytes.data() + at, int(n));
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
        if (accepted == 1) {
            at += n;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

// Pictures of a fed stream that wait for what follows them: the parser's last
// one, the decoder's reordering depth (two B pictures from these encoders)
// and in a container the packet still being joined.
struct StreamCase {
    const char* szFile;
    size_t nHeldAtTheEnd;
};
const StreamCase kStreams[] = {
    {"h264.h264", 3}, {"h265.h265", 3}, {"mpeg4.m4v", 2}, {"h264_aac.ts", 4}, {"h264_mp2.ps", 4},
};

// A stream cut into random pieces decodes to the same pictures as the file,
// but for the ones still held at its end.
TEST(ZepDecode, StreamInRandomChunksDecodesTheSamePictures)
{
    std::mt19937 random(1234);
    for (const StreamCase& c : kStreams) {
        SCOPED_TRACE(c.szFile);
        DecodedLog fileLog;
        DecodeFile(Media(c.szFile), &fileLog);
        auto expected = fileLog.Copy();
        ASSERT_FALSE(expected.empty());

        std::vector<uint8_t> bytes = player_test::ReadFile(Media(c.szFile));
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "random chunks" : "188-byte packets");
            DecodedLog log;
            CZepPlayer player(3001, round == 0 ? 1 : 3);
            ASSERT_EQ(player.setStreamOpenMode(0), 1);
            ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
            ASSERT_EQ(player.openStream(nullptr, 0, 2097152), 1);
            ASSERT_EQ(player.play(0), 1);
            std::uniform_int_distribution<size_t> size(1, 20000);
            FeedStream(player, bytes, [&] { return round == 0 ? size(random) : size_t(188); });
            ASSERT_TRUE(log.waiter.WaitUntil(
                [&] { return log.pictures.size() + c.nHeldAtTheEnd >= expected.size(); }, 120000))
                << log.Count() << " of " << expected.size();
            player.closeStream();
            auto got = log.Copy();
            ASSERT_LE(got.size(), expected.size());
            for (size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].nHash, expected[i].nHash) << "picture " << i;
            }
        }
    }
}

// Input never waits, and the level the player reports is what it holds.
TEST(ZepDecode, InputNeverBlocksAndTheLevelIsTrue)
{
    std::vector<uint8_t> bytes = player_test::ReadFile(Media("h264.h264"));
    ASSERT_GT(bytes.size(), 100000u);
    const int kBuffer = 65536;
    // Outlives the player, whose decoding thread calls into it until the player goes.
    DecodedLog log;
    CZepPlayer player(3002, 1);
    ASSERT_EQ(player.openStream(nullptr, 0, kBuffer), 1);
    // Not playing yet: nothing is taken out, so the level is the sum of what was accepted.
    size_t accepted = 0;
    size_t at = 0;
    int refused = 0;
    while (at < bytes.size() && refused < 3) {
        size_t n = 5000;
        auto start = std::chrono::steady_clock::now();
        int r = player.inputData(bytes.data() + at, int(n));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));
        if (r == 1) {
            accepted += n;
            at += n;
            EXPECT_EQ(player.getSourceBufferRemain(), int(accepted));
        } else {
            ++refused;
        }
    }
    EXPECT_EQ(accepted, size_t(kBuffer / 5000 * 5000));
    EXPECT_EQ(player.getBufferValue(1), int(accepted));
    EXPECT_EQ(player.getBufferValue(3), 0);
    EXPECT_EQ(player.inputData(nullptr, 10), 0);
    EXPECT_EQ(player.inputData(bytes.data(), 0), 0);
    EXPECT_EQ(player.getBufferValue(9), -1);

    // Playing without a window decodes all that can be decoded.
    player.SetDecCallBackEx(DecodedLog::OnDecoded, &log);
    ASSERT_EQ(player.play(0), 1);
    EXPECT_TRUE(player_test::PollUntil([&] { return player.getSourceBufferRemain() == 0; }, 120000));
    EXPECT_GT(log.Count(), 0u);

    // Dropped input is gone from the count at once.
    ASSERT_EQ(player.inputData(bytes.data() + at, 4000), 1);
    ASSERT_EQ(player.ResetSourceBuffer(), 1);
    EXPECT_EQ(player.getSourceBufferRemain(), 0);
}

// A paused player decodes until its display buffer is full; the rest stays in the source buffer.
TEST(ZepDecode, PausedPlayerHoldsItsDisplayBuffer)
{
    std::vector<uint8_t> bytes = player_test::ReadFile(Media("h264.h264"));
    player_test::TestSurface surface(160, 120);
    CZepPlayer player(3003, 1);
    ASSERT_EQ(player.setStreamOpenMode(1), 1);
    ASSERT_EQ(player.openStream(nullptr, 0, 5242880), 1);
    ASSERT_EQ(player.SetDisplayBuf(6), 1);
    ASSERT_EQ(player.play(surface.Handle()), 1);
    ASSERT_EQ(player.Pause(true), 1);
    ASSERT_EQ(player.inputData(bytes.data(), int(bytes.size())), 1);
    EXPECT_TRUE(player_test::PollUntil([&] { return player.getBufferValue(3) == 6; }, 120000));
    int remain = player.getSourceBufferRemain();
    EXPECT_GT(remain, 0);
    EXPECT_LT(remain, int(bytes.size()));
    ASSERT_EQ(player.Pause(false), 1);
    EXPECT_TRUE(surface.WaitFrames(10, 10000));
}

// Bytes that are no stream at all give no picture and do no harm.
TEST(ZepDecode, GarbageStreamGivesNoPictures)
{
    std::mt19937 random(99);
    std::vector<uint8_t> garbage(300000);
    for (auto& b : garbage) {
        b = uint8_t(random());
    }
    DecodedLog log;
    CZepPlayer player(3004, 1);
    ASSERT_EQ(player.openStream(nullptr, 0, 2097152), 1);
    player.SetDecCallBackEx(DecodedLog::OnDecoded, &log);
    ASSERT_EQ(player.play(0), 1);
    ASSERT_EQ(player.inputData(garbage.data(), int(garbage.size())), 1);
    // The noise is looked at and dropped, all but the last window that may yet begin a stream.
    EXPECT_TRUE(player_test::PollUntil([&] { return player.getSourceBufferRemain() <= 65536; }, 120000));
    EXPECT_EQ(log.Count(), 0u);
    // A real stream after the garbage still plays.
    std::vector<uint8_t> bytes = player_test::ReadFile(Media("h264.h264"));
    FeedStream(player, bytes, [] { return size_t(4096); });
    EXPECT_TRUE(log.waiter.WaitUntil([&] { return !log.pictures.empty(); }, 120000));
    player.closeStream();
}

TEST(ZepDecode, FilesThatCannotBePlayed)
{
    kva_test::TempDir dir;
    std::vector<uint8_t> mp4 = player_test::ReadFile(Media("h264_aac.mp4"));
    struct Case {
        const char* szName;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> head(mp4.begin(), mp4.begin() + 100);
    const Case cases[] = {{"empty", {}}, {"text", {'h', 'e', 'l', 'l', 'o'}}, {"cut mp4", head}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        std::string path = dir.File("bad.mp4");
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
        std::fclose(f);
        CZepPlayer player(3005, 1);
        EXPECT_EQ(player.openFile(path.c_str()), 0);
        EXPECT_EQ(player.play(0), 0);
    }
    CZepPlayer player(3005, 1);
    EXPECT_EQ(player.openFile(dir.File("missing.mp4").c_str()), 0);
    EXPECT_EQ(player.openFile(nullptr), 0);
    EXPECT_EQ(player.openFile(""), 0);
}

// A live start between key frames makes the decoder complain on every picture
// until the next one: those lines are the log's debug lines, not its errors.
TEST(ZepDecode, FFmpegMessagesReachTheProcessLogAtTheirWeight)
{
    zep::RouteFFmpegLog();
    wbl::DPrintLog& log = wbl::DPrintLog::instance();
    const int nLevel = log.GetLevel();
    std::vector<std::pair<int, std::string>> lines;
    std::mutex mutex;
    log.SetHook([&](int level, const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex);
        if (line.find("[FFMPEG]") != std::string::npos)
            lines.emplace_back(level, line);
    });
    log.SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
    av_log(nullptr, AV_LOG_ERROR, "non-existing PPS %d referenced\n", 0);
    av_log(nullptr, AV_LOG_FATAL, "out of memory\n");
    av_log(nullptr, AV_LOG_INFO, "stream info\n");
    log.SetLevel(wbl::DPrintLog::LEVEL_INFO);
    av_log(nullptr, AV_LOG_ERROR, "hidden at the usual level\n");
    log.SetHook(nullptr);
    log.SetLevel(nLevel);

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, wbl::DPrintLog::LEVEL_DEBUG);
    EXPECT_NE(lines[0].second.find("non-existing PPS 0 referenced"), std::string::npos) << lines[0].second;
    EXPECT_EQ(lines[0].second.back(), 'd') << "no line feed of its own";
    EXPECT_EQ(lines[1].first, wbl::DPrintLog::LEVEL_ERROR);
    EXPECT_NE(lines[1].second.find("out of memory"), std::string::npos);
}

}  // namespace
