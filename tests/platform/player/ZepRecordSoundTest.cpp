// Recording a fed stream to AVI, sound out, and microphone capture.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <thread>

#include "PlayerTestUtil.h"
#include "audio/SoundMixer.h"
#include "audio/WavFileBackend.h"
#include "streamparser/ZravWriter.h"

namespace {

using player_test::DecodedLog;
using player_test::Media;

// Offers the bytes in pieces of up to 7000, so 15000 bytes go as 7000, 7000 and 1000. It blocks
// the calling thread until the last piece is taken, and it has no time limit: a player that keeps
// refusing keeps it looping.
void Feed(CZepPlayer& player, const std::vector<uint8_t>& bytes)
{
    size_t at = 0;
    while (at < bytes.size()) {
        size_t n = std::min<size_t>(7000, bytes.size() - at);
        if (player.inputData(bytes.data() + at, int(n)) == 1) {
            // The position moves only after a piece was accepted, so a refused one is offered
            // again from the same byte after a short sleep.
            at += n;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

// The zero and empty defaults stay in place when ffprobe prints nothing, so a recording that
// cannot be read fails the comparisons instead of passing on stray values.
struct Streams {
    int nVideoFrames = 0;
    std::string strVideoCodec;
    int nWidth = 0;
    int nHeight = 0;
    int nAudioStreams = 0;
};

Streams ProbeRecording(const std::string& path)
{
    Streams s;
    std::string out;
    // With -count_frames ffprobe decodes the stream and counts what it really read, rather than
    // trusting a count in the file's header. A line such as "h264,320,240,100" fills codec, width,
    // height and picture count in that order.
    kva_test::RunProgram(
        {"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
         "stream=codec_name,width,height,nb_read_frames", "-of", "csv=p=0", path},
        &out);
    // The width of 31 leaves room for the closing zero in the 32 bytes.
    char codec[32] = {0};
    std::sscanf(out.c_str(), "%31[^,],%d,%d,%d", codec, &s.nWidth, &s.nHeight, &s.nVideoFrames);
    s.strVideoCodec = codec;
    out.clear();
    kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "a", "-show_entries", "stream=index",
                          "-of", "csv=p=0", path},
                         &out);
    s.nAudioStreams = int(player_test::Lines(out).size());
    return s;
}

// A fed stream recorded as AVI holds every picture the player cut from it,
// from the first key frame on, and ffmpeg reads it without an error.
TEST(ZepRecord, FedStreamBecomesAnAviFile)
{
    struct Case {
        const char* szFile;
        const char* szCodec;
        int nAudioStreams;
        // How many pictures the recording may lack: with 2 and a source of 100 pictures, 98 to 100
        // pass.
        int nMaxHeld;
    };
    const Case cases[] = {
        {"h264.h264", "h264", 0, 1},
        {"h265.h265", "hevc", 0, 1},
        {"h264_aac.ts", "h264", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szFile);
        player_test::ProbeResult probe = player_test::Probe(Media(c.szFile));
        kva_test::TempDir dir;
        std::string avi = dir.File("record.avi");
        // Declared before the player and so destroyed after it: the decode callback holds a
        // pointer to this log.
        DecodedLog log;
        CZepPlayer player(2000, 1);
        ASSERT_EQ(player.setStreamOpenMode(1), 1);
        ASSERT_EQ(player.EnableLargePicAdjustment(false), 1);
        ASSERT_EQ(player.openStream(nullptr, 0, 2097152), 1);
        ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        ASSERT_EQ(player.play(0), 1);
        // Recording starts before the first byte is fed, so the stream's first key frame can still
        // reach the file.
        ASSERT_EQ(player.startRecord(avi.c_str(), 1), 1);
        EXPECT_EQ(player.startRecord(avi.c_str(), 1), 0);
        Feed(player, player_test::ReadFile(Media(c.szFile)));
        // The decoder can hold back its last pictures while the stream is open, so the wait is met
        // four short of the total: at 96 for 100 pictures.
        ASSERT_TRUE(
            log.waiter.WaitUntil([&] { return int(log.pictures.size()) + 4 >= probe.nFrames; }, 120000));
        // Stopping while fed bytes still wait in the source buffer would leave the end of the
        // stream out of the file and spoil the count below.
        ASSERT_TRUE(player_test::PollUntil([&] { return player.getSourceBufferRemain() == 0; }, 120000));
        ASSERT_EQ(player.stopRecord(), 1);
        EXPECT_EQ(player.stopRecord(), 0);
        player.stop();
        player.closeStream();
        std::string errors;
        std::string output;
        // Decodes the whole file and throws the result away. ffmpeg can report damage and still
        // exit with 0, which is why its error text must be empty as well.
        ASSERT_EQ(
            kva_test::RunProgram({"ffmpeg", "-v", "error", "-i", avi, "-f", "null", "-"}, &output, &errors),
            0)
            << errors;
        EXPECT_EQ(errors, "");
        Streams s = ProbeRecording(avi);
        EXPECT_EQ(s.strVideoCodec, c.szCodec);
        EXPECT_EQ(s.nWidth, probe.nWidth);
        EXPECT_EQ(s.nHeight, probe.nHeight);
        EXPECT_GE(s.nVideoFrames, probe.nFrames - c.nMaxHeld);
        EXPECT_LE(s.nVideoFrames, probe.nFrames);
        EXPECT_EQ(s.nAudioStreams, c.nAudioStreams);
    }
}

// The pictures of an elementary stream as ffprobe cuts them, each wrapped in
// one of the maker's own frames (codec, rate and size items on key frames).
std::vector<uint8_t> WrapInZravFrames(const std::string& path, uint8_t codec, int* pictures)
{
    std::string out;
    // Gives one line per packet with its size, byte offset and flags: "1200,0,K__" is a key
    // picture of 1200 bytes at the start of the file.
    kva_test::RunProgram({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries",
                          "packet=size,pos,flags", "-of", "csv=p=0", path},
                         &out);
    const std::vector<uint8_t> es = player_test::ReadFile(path);
    player_test::ProbeResult probe = player_test::Probe(path);
    std::vector<uint8_t> stream;
    uint32_t sequence = 1;
    *pictures = 0;
    for (const std::string& line : player_test::Lines(out)) {
        long pos = 0;
        long size = 0;
        char flags[8] = {0};
        // A line whose offset is not a number, or whose range runs past the file, is skipped
        // before it takes a sequence number or is counted. The check also keeps the payload copy
        // below inside es.
        if (std::sscanf(line.c_str(), "%ld,%ld,%7s", &size, &pos, flags) != 3 || pos < 0 ||
            size_t(pos + size) > es.size()) {
            continue;
        }
        const bool key = flags[0] == 'K';
        ZravFrameSpec frame;
        frame.type = key ? 0xFD : 0xFC;
        frame.sequence = sequence++;
        frame.packedTime = PackZravTime(2024, 5, 17, 13, 45, 30);
        if (key) {
            frame.items = {0x81, 0, codec, 25, 0x82, 0, 0, 0};
            // Sizes are split low byte first: a width of 320, which is 0x0140, goes in as 0x40 and
            // then 0x01.
            frame.items.push_back(uint8_t(probe.nWidth));
            frame.items.push_back(uint8_t(probe.nWidth >> 8));
            frame.items.push_back(uint8_t(probe.nHeight));
            frame.items.push_back(uint8_t(probe.nHeight >> 8));
        }
        frame.payload.assign(es.begin() + pos, es.begin() + pos + size);
        std::vector<uint8_t> bytes = MakeZravFrame(frame);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
        ++*pictures;
    }
    return stream;
}

// The maker's own stream is cut into its frames: the decoders and the AVI get
// the codec's pictures without the frames' headers and tails.
TEST(ZepRecord, MakersFramesAreRecordedAsPlainPictures)
{
    struct Case {
        const char* szFile;
        // The codec's number inside the wrapped frames; szCodec is the name ffprobe gives the same
        // codec in the recording.
        uint8_t nCodec;
        const char* szCodec;
    };
    const Case cases[] = {{"h264.h264", 8, "h264"}, {"h265.h265", 12, "hevc"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szFile);
        int pictures = 0;
        const std::vector<uint8_t> stream = WrapInZravFrames(Media(c.szFile), c.nCodec, &pictures);
        // With four pictures or fewer the wait below would be met before anything was decoded, so
        // a failed ffprobe run has to be caught here.
        ASSERT_GT(pictures, 10);
        kva_test::TempDir dir;
        const std::string avi = dir.File("record.avi");
        DecodedLog log;
        CZepPlayer player(2000, 1);
        ASSERT_EQ(player.setStreamOpenMode(1), 1);
        ASSERT_EQ(player.openStream(stream.data(), 0, 2097152), 1);
        ASSERT_EQ(player.SetDecCallBackEx(DecodedLog::OnDecoded, &log), 1);
        ASSERT_EQ(player.play(0), 1);
        ASSERT_EQ(player.startRecord(avi.c_str(), 1), 1);
        Feed(player, stream);
        // The decoder may hold back a few pictures it has not shown yet; the file gets every one.
        ASSERT_TRUE(log.waiter.WaitUntil([&] { return int(log.pictures.size()) + 4 >= pictures; }, 120000));
        ASSERT_TRUE(player_test::PollUntil([&] { return player.getSourceBufferRemain() == 0; }, 120000));
        ASSERT_EQ(player.stopRecord(), 1);
        player.stop();
        player.closeStream();
        Streams s = ProbeRecording(avi);
        EXPECT_EQ(s.strVideoCodec, c.szCodec);
        // Unlike the plain streams above, the count must match exactly, with no allowance for a
        // picture held back at the end.
        EXPECT_EQ(s.nVideoFrames, pictures);
        const std::vector<uint8_t> bytes = player_test::ReadFile(avi);
        // Built from the byte range and not from a C string, so zero bytes in the AVI do not cut
        // the search short.
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(text.find("ZRAV"), std::string::npos);
        EXPECT_EQ(text.find("zrav"), std::string::npos);
        std::string errors;
        std::string output;
        EXPECT_EQ(
            kva_test::RunProgram({"ffmpeg", "-v", "error", "-i", avi, "-f", "null", "-"}, &output, &errors),
            0);
        EXPECT_EQ(errors, "");
    }
}

// The refusals run from no open stream, through a null path, an empty path and a second argument
// of 2, to stopping when nothing was started.
TEST(ZepRecord, RefusesWhatItCannotRecord)
{
    CZepPlayer player(2001, 2);
    EXPECT_EQ(player.startRecord("/tmp/x.avi", 1), 0);
    ASSERT_EQ(player.openStream(nullptr, 40, 2097152), 1);
    EXPECT_EQ(player.startRecord(nullptr, 1), 0);
    EXPECT_EQ(player.startRecord("", 1), 0);
    EXPECT_EQ(player.startRecord("/tmp/x.avi", 2), 0);
    EXPECT_EQ(player.stopRecord(), 0);
    // A file that cannot be created: nothing is recorded, and stopping says so.
    ASSERT_EQ(player.play(0), 1);
    // startRecord returns 1 even for this path, so a caller learns of the failure from the result
    // of stopRecord and not from the start.
    ASSERT_EQ(player.startRecord("/nonexistent/folder/x.avi", 1), 1);
    std::vector<uint8_t> bytes = player_test::ReadFile(Media("h264.h264"));
    Feed(player, bytes);
    ASSERT_TRUE(player_test::PollUntil([&] { return player.getSourceBufferRemain() == 0; }, 120000));
    EXPECT_EQ(player.stopRecord(), 0);
}

class ZepSoundTest : public ::testing::Test {
protected:
    // The backend is set for the whole process, so it must not carry over into the next test. This
    // runs once the test's local players are gone and while m_dir still exists.
    void TearDown() override { zaudio::SetAudioBackend(nullptr); }
    kva_test::TempDir m_dir;
};

// The sound of a file reaches the device (a WAV file here) as the same tone.
TEST_F(ZepSoundTest, FileSoundIsPlayed)
{
    std::string played = m_dir.File("played.wav");
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", played, true));
    player_test::TestSurface surface(32, 24);
    DecodedLog ends;
    CZepPlayer player(3200, 1);
    ASSERT_EQ(player.openSound(), 1);
    // 65535 is accepted as a volume and must read back unchanged; 70000 lies beyond the 16-bit
    // range and is refused.
    ASSERT_EQ(player.setVolume(65535), 1);
    EXPECT_EQ(player.getVolume(), 65535);
    EXPECT_EQ(player.setVolume(70000), 0);
    ASSERT_EQ(player.setFileEndCallBack(DecodedLog::OnFileEnd, &ends), 1);
    ASSERT_EQ(player.openFile(Media("h265_alaw.mkv").c_str()), 1);
    ASSERT_EQ(player.play(surface.Handle()), 1);
    ASSERT_TRUE(ends.waiter.WaitUntil([&] { return ends.bEnded; }, 120000));
    player.closeFile();
    ASSERT_EQ(player.closeSound(), 1);
    // The mixer has to be finished with the device before ffmpeg reads the WAV file, or its end
    // could be missing.
    ASSERT_TRUE(zaudio::CSoundMixer::Instance().WaitStopped(5000));
    std::string out;
    std::string raw = m_dir.File("played.raw");
    // Converting to 16-bit mono at 8000 samples a second fixes the unit for the arithmetic below,
    // whatever format the WAV file has.
    ASSERT_EQ(kva_test::RunProgram({"ffmpeg", "-v", "error", "-y", "-i", played, "-f", "s16le", "-ac", "1",
                                    "-ar", "8000", raw},
                                   &out),
              0);
    std::vector<uint8_t> bytes = player_test::ReadFile(raw);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // About the clip's 4 s were played, as a 440 Hz tone.
    ASSERT_GT(samples.size(), 8000u * 3);
    int crossings = 0;
    int first = -1;
    int last = -1;
    std::vector<int> periods;
    for (size_t i = 1; i < samples.size(); ++i) {
        // Counts upward passes through zero. The sum of both sides must exceed 200, so a step from
        // -300 to 400 counts while faint noise from -3 to 5 does not.
        if (samples[i - 1] <= 0 && samples[i] > 0 && std::abs(samples[i]) + std::abs(samples[i - 1]) > 200) {
            if (first < 0) {
                // The first crossing has no predecessor to measure from, so there is one period
                // fewer than there are crossings.
                first = int(i);
            } else {
                periods.push_back(int(i) - last);
            }
            last = int(i);
            ++crossings;
        }
    }
    // This also guarantees at least 100 periods, without which taking the middle element below
    // would read an empty vector.
    ASSERT_GT(crossings, 100);
    // The tone's pitch from its typical period: a block the output had to fill with
    // silence on a busy machine makes one long period, not a lower tone.
    std::nth_element(periods.begin(), periods.begin() + periods.size() / 2, periods.end());
    int64_t sum = 0;
    int counted = 0;
    const int median = periods[periods.size() / 2];
    for (int period : periods) {
        // A 440 Hz tone has 18.18 samples to a period, so periods come out as 18 or 19 and the
        // median is 18. Those above 20 are left out as gaps.
        if (period <= median + 2) {
            sum += period;
            ++counted;
        }
    }
    ASSERT_GT(counted, 100);
    // Nine periods of 18 samples and two of 19 make 200 samples, and 8000 * 11 / 200 is 440.
    EXPECT_NEAR(8000.0 * counted / double(sum), 440, 5);
    // The span from first to last crossing includes any gaps, so it checks the playing time: 3.5
    // to 4.5 s pass.
    EXPECT_NEAR(double(last - first) / 8000, 4.0, 0.5);
}

// Microphone capture hands over blocks of exactly the length asked for.
TEST_F(ZepSoundTest, AudioRecordDeliversExactBlocks)
{
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), "", false));
    struct Blocks {
        player_test::Waiter waiter;
        std::vector<unsigned long> lengths;
        static void OnBlock(uint8_t*, unsigned long length, void* user)
        {
            auto* self = static_cast<Blocks*>(user);
            {
                // Blocks arrive while the test is waiting on this same list, so the length is
                // added under the waiter's mutex, which is released before Notify.
                std::lock_guard<std::mutex> lock(self->waiter.Mutex());
                self->lengths.push_back(length);
            }
            self->waiter.Notify();
        }
    };
    for (int frameLength : {320, 1280, 1920}) {
        SCOPED_TRACE(frameLength);
        Blocks blocks;
        CZepPlayer player(99, 1);
        // The two refused calls must leave nothing open, since the valid call after them has to
        // succeed. A further open during capture is refused too.
        EXPECT_EQ(player.OpenAudioRecord(Blocks::OnBlock, 16, 8000, frameLength, frameLength + 2, &blocks),
                  0);
        EXPECT_EQ(player.OpenAudioRecord(nullptr, 16, 8000, frameLength, frameLength, &blocks), 0);
        ASSERT_EQ(player.OpenAudioRecord(Blocks::OnBlock, 16, 8000, frameLength, frameLength, &blocks), 1);
        EXPECT_EQ(player.OpenAudioRecord(Blocks::OnBlock, 16, 8000, frameLength, frameLength, &blocks), 0);
        // 32000 bytes are 2 s of 16-bit mono sound at 8000 samples a second: 100, 25 and, rounded
        // down, 16 blocks for the three lengths.
        size_t whole = size_t(32000 / frameLength);
        ASSERT_TRUE(blocks.waiter.WaitUntil([&] { return blocks.lengths.size() >= whole; }, 120000));
        // The loop below reads the lengths without the mutex, so it relies on capture having ended
        // here.
        ASSERT_EQ(player.CloseAudioRecord(), 1);
        EXPECT_EQ(player.CloseAudioRecord(), 0);
        for (unsigned long length : blocks.lengths) {
            EXPECT_EQ(length, (unsigned long)frameLength);
        }
    }
    CZepPlayer player(99, 1);
    // The same lengths of 320 were accepted above at 8000 samples a second; at 16000 the call is
    // refused.
    EXPECT_EQ(player.OpenAudioRecord(Blocks::OnBlock, 16, 16000, 320, 320, nullptr), 0);
}

}  // namespace
