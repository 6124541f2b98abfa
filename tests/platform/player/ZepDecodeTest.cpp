// Decoding: files and fed streams of every kind the player takes, against ffprobe.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "PlayerTestUtil.h"
#include "player/ZepFFmpegLog.h"
#include "player/ZepSession.h"
#include "wbl/log/DPrintLog.h"

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/log.h>
}

// FFmpeg's libraries are not built for the thread checker: a frame thread of
// the decoder hands its picture over with atomics it does not see, so the
// buffers allocated there and freed on the decoding thread read as races.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:libavutil.so\nrace:libavcodec.so\n";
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

// The pictures of a file decode to ffprobe's count and size, 40 ms apart at 25 frames a second.
void ExpectFfprobesFrames(const std::string& path, bool audio)
{
    player_test::ProbeResult probe = player_test::Probe(path);
    ASSERT_GT(probe.nFrames, 0);
    DecodedLog log;
    DecodeFile(path, &log);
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
    EXPECT_EQ(log.nAudioBlocks > 0, audio);
}

TEST(ZepDecode, FileFramesAreFfprobes)
{
    for (const MediaCase& c : kFiles) {
        SCOPED_TRACE(c.szFile);
        ExpectFfprobesFrames(Media(c.szFile), c.bAudio);
    }
}

// An H.264 program stream as cameras send it: a map naming the stream, then
// each picture in a PES packet of its own, 40 ms apart. But the start code of
// picture `split` ends the packet before it, and the packet it runs into
// carries the times of the picture after it, the first to begin there.
// Empty when the stream has too few pictures or one too large for a packet.
std::vector<uint8_t> ProgramStreamWithSplitStartCode(const std::vector<uint8_t>& es, size_t split)
{
    const uint8_t kDelimiter[] = {0, 0, 0, 1, 9};
    std::vector<size_t> starts;
    for (auto it = es.begin();
         (it = std::search(it, es.end(), std::begin(kDelimiter), std::end(kDelimiter))) != es.end(); ++it) {
        starts.push_back(size_t(it - es.begin()));
    }
    starts.push_back(es.size());
    struct Unit {
        std::vector<uint8_t> bytes;
        int64_t nPts;
    };
    std::vector<Unit> units;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        units.push_back(
            {{es.begin() + long(starts[i]), es.begin() + long(starts[i + 1])}, 90000 + int64_t(i) * 3600});
    }
    if (split == 0 || split + 1 >= units.size()) {
        return {};
    }
    units[split - 1].bytes.insert(units[split - 1].bytes.end(), units[split].bytes.begin(),
                                  units[split].bytes.begin() + 4);
    units[split].bytes.erase(units[split].bytes.begin(), units[split].bytes.begin() + 4);
    units[split].bytes.insert(units[split].bytes.end(), units[split + 1].bytes.begin(),
                              units[split + 1].bytes.end());
    units[split].nPts = units[split + 1].nPts;
    units.erase(units.begin() + long(split) + 1);

    const uint8_t kPack[] = {0, 0, 1, 0xba, 0x44, 0, 4, 0, 4, 1, 0x43, 0x38, 0xdb, 0xf8};
    // Stream type 0x1b (H.264) for stream 0xe0; the demuxer does not check the CRC.
    const uint8_t kMap[] = {0, 0, 1, 0xbc, 0, 14, 0xe0, 0xff, 0, 0, 0, 4, 0x1b, 0xe0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> ps;
    for (const Unit& u : units) {
        size_t length = 8 + u.bytes.size();
        if (length > 0xffff) {
            return {};
        }
        int64_t t = u.nPts;
        const uint8_t header[] = {0, 0, 1, 0xe0, uint8_t(length >> 8), uint8_t(length), 0x80, 0x80, 5,
                                  // The time's 33 bits in five bytes, with marker bits.
                                  uint8_t(0x21 | ((t >> 29) & 0x0e)), uint8_t(t >> 22),
                                  uint8_t((t >> 14) | 1), uint8_t(t >> 7), uint8_t((t << 1) | 1)};
        ps.insert(ps.end(), std::begin(kPack), std::end(kPack));
        if (&u == &units.front()) {
            ps.insert(ps.end(), std::begin(kMap), std::end(kMap));
        }
        ps.insert(ps.end(), std::begin(header), std::end(header));
        ps.insert(ps.end(), u.bytes.begin(), u.bytes.end());
    }
    const uint8_t kEnd[] = {0, 0, 1, 0xb9};
    ps.insert(ps.end(), std::begin(kEnd), std::end(kEnd));
    return ps;
}

// libavcodec's parser gives such a picture the times of the packet it runs
// into; the picture keeps its own time all the same.
TEST(ZepDecode, PictureWhoseStartCodeEndsAPackKeepsItsTime)
{
    kva_test::TempDir dir;
    std::string es = dir.File("delimited.h264");
    std::string text;
    const std::string clip = "testsrc2=size=160x120:rate=25:duration=2";
    int r = kva_test::RunProgram(
        {"ffmpeg", "-nostdin",     "-v",      "error",    "-y",        "-f",  "lavfi", "-i",
         clip,     "-c:v",         "libx264", "-preset",  "ultrafast", "-bf", "0",     "-g",
         "25",     "-x264-params", "aud=1",   "-pix_fmt", "yuv420p",   "-f",  "h264",  es},
        &text);
    ASSERT_EQ(r, 0) << text;
    std::vector<uint8_t> ps = ProgramStreamWithSplitStartCode(player_test::ReadFile(es), 10);
    ASSERT_FALSE(ps.empty());
    std::string path = dir.File("split.ps");
    ASSERT_TRUE(std::ofstream(path, std::ios::binary)
                    .write(reinterpret_cast<const char*>(ps.data()), std::streamsize(ps.size())));
    ExpectFfprobesFrames(path, false);
}

// Feeds a file's bytes as a stream in chunks of the given sizes, retrying
// refused chunks; the player never waits, so refusals are how it says "full".
void FeedStream(CZepPlayer& player, const std::vector<uint8_t>& bytes,
                const std::function<size_t()>& chunkSize)
{
    size_t at = 0;
    while (at < bytes.size()) {
        size_t n = std::min(chunkSize(), bytes.size() - at);
        int accepted = player.inputData(bytes.data() + at, int(n));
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

TEST(ZepDecode, DecodingThreadsFollowThePictureSizeTheMachineAndTheSetting)
{
    const struct {
        int setting, width, height;
        unsigned cores;
        int threads;
    } rows[] = {
        // clang-format off
        {0, 0, 0, 8, 1},          // size not known yet
        {0, 352, 288, 8, 1},      // a sub stream
        {0, 1920, 1080, 8, 1},    // 1080p: one thread keeps up, and a grid holds many
        {0, 2560, 1440, 8, 2},    // 4 megapixels
        {0, 3840, 2160, 8, 3},    // 4K
        {0, 4000, 3000, 8, 3},    // 12 megapixels
        {0, 3840, 2160, 4, 3},    // four cores: one is left to the presenter
        {0, 3840, 2160, 3, 3},
        {0, 3840, 2160, 2, 2},    // no more than the machine runs at once
        {0, 3840, 2160, 1, 1},
        {0, 3840, 2160, 0, 1},    // the machine does not say
        {0, -3840, 2160, 8, 1},   // a nonsense size
        {3, 352, 288, 8, 3},      // set: that many, whatever the size
        {64, 3840, 2160, 8, 16},  // set too high: the cap
        // clang-format on
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.threads, zep::DecodeThreads::For(r.setting, r.width, r.height, r.cores))
            << r.setting << " " << r.width << "x" << r.height << " on " << r.cores;
    for (const auto& set :
         {std::make_pair(-1, 0), std::make_pair(5, 5), std::make_pair(99, 16), std::make_pair(0, 0)}) {
        CZepPlayer::SetDecodeThreads(set.first);
        EXPECT_EQ(set.second, zep::DecodeThreads::Setting()) << set.first;
    }
}

// Where the first picture that is no key frame begins (a slice of a
// reference picture: H.264 type 1, H.265 TRAIL_R).
size_t FirstNonKeyPicture(const std::vector<uint8_t>& s, bool hevc)
{
    for (size_t i = 0; i + 3 < s.size(); ++i) {
        if (s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1 &&
            (hevc ? (s[i + 3] >> 1) & 0x3f : s[i + 3] & 0x1f) == 1)
            return i > 0 && s[i - 1] == 0 ? i - 1 : i;
    }
    return 0;
}

// A fed stream's demuxer knows no picture size: the decoder opens for the size
// its parameter sets give, with the threads of that size, also when the
// stream is joined between key frames and the parameter sets come later.
TEST(ZepDecode, AFedStreamGetsTheDecodingThreadsOfItsPictureSize)
{
    for (const char* file : {"large.h264", "large.h265"}) {
        for (const bool joined : {false, true}) {
            SCOPED_TRACE(std::string(file) + (joined ? ", joined after its first picture" : ""));
            std::vector<uint8_t> bytes = player_test::ReadFile(Media(file));
            if (joined) {
                const size_t at = FirstNonKeyPicture(bytes, std::string(file).back() == '5');
                ASSERT_GT(at, 0u);
                bytes.erase(bytes.begin(), bytes.begin() + long(at));
            }
            DecodedLog log;
            CZepPlayer player(3004, 1);
            ASSERT_EQ(player.setStreamOpenMode(0), 1);
            ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
            ASSERT_EQ(player.openStream(nullptr, 0, 2097152), 1);
            ASSERT_EQ(player.play(0), 1);
            FeedStream(player, bytes, [] { return size_t(1400); });
            ASSERT_TRUE(log.waiter.WaitUntil([&] { return !log.pictures.empty(); }, 60000));
            int width = 0;
            int height = 0;
            int threads = 0;
            ASSERT_TRUE(player.Session()->VideoDecoderChoice(&width, &height, &threads));
            EXPECT_EQ(2720, width);
            EXPECT_EQ(1536, height);
            EXPECT_EQ(zep::DecodeThreads::For(0, 2720, 1536, unsigned(av_cpu_count())), threads);
            EXPECT_EQ(2720, log.Copy()[0].nWidth);
            player.closeStream();
        }
    }
}

// Frame threads give the pictures one thread gives, in order; a fed stream
// holds one more picture a thread at its end.
TEST(ZepDecode, SeveralDecodingThreadsGiveTheSamePictures)
{
    struct Reset {
        ~Reset() { CZepPlayer::SetDecodeThreads(0); }
    } reset;
    const int kThreads = 4;
    for (const StreamCase& c : {kStreams[0], kStreams[1]}) {
        SCOPED_TRACE(c.szFile);
        CZepPlayer::SetDecodeThreads(1);
        DecodedLog oneLog;
        DecodeFile(Media(c.szFile), &oneLog);
        const auto expected = oneLog.Copy();
        ASSERT_FALSE(expected.empty());
        CZepPlayer::SetDecodeThreads(kThreads);
        DecodedLog fileLog;
        DecodeFile(Media(c.szFile), &fileLog);
        const auto fromFile = fileLog.Copy();
        ASSERT_EQ(expected.size(), fromFile.size());
        for (size_t i = 0; i < fromFile.size(); ++i) {
            ASSERT_EQ(expected[i].nHash, fromFile[i].nHash) << "file picture " << i;
            ASSERT_EQ(expected[i].nStamp, fromFile[i].nStamp) << "file picture " << i;
        }

        DecodedLog log;
        CZepPlayer player(3002, 1);
        ASSERT_EQ(player.setStreamOpenMode(0), 1);
        ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        ASSERT_EQ(player.openStream(nullptr, 0, 2097152), 1);
        ASSERT_EQ(player.play(0), 1);
        const std::vector<uint8_t> bytes = player_test::ReadFile(Media(c.szFile));
        FeedStream(player, bytes, [] { return size_t(4096); });
        const size_t held = c.nHeldAtTheEnd + kThreads - 1;
        ASSERT_TRUE(
            log.waiter.WaitUntil([&] { return log.pictures.size() + held >= expected.size(); }, 120000))
            << log.Count() << " of " << expected.size();
        player.closeStream();
        const auto got = log.Copy();
        ASSERT_LE(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i].nHash, expected[i].nHash) << "stream picture " << i;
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
    // Not playing yet: nothing is taken out, so the level is the sum of what was accepted,
    // and a call that waited for room would never return: the full buffer's refusals show
    // that input never waits.
    size_t accepted = 0;
    size_t at = 0;
    int refused = 0;
    while (at < bytes.size() && refused < 3) {
        size_t n = 5000;
        int r = player.inputData(bytes.data() + at, int(n));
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
