/*
 * Checks the WAV reader and writer against ffmpeg from both sides: a clip from the media directory
 * goes through the reader, and the writer's output is decoded by ffmpeg. The refusal and
 * short-file cases change or cut that same clip in memory and write it to a temporary directory
 * before opening it. Their byte offsets count on the clip's samples starting at byte 44.
 */
#include "audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "AudioTestUtil.h"

namespace {

using audio_test::Media;

TEST(WavFile, ReadsWhatFfmpegWrote)
{
    zaudio::CWavReader reader;
    ASSERT_EQ(reader.Open(Media("tone1k_8k.wav")), 0);
    EXPECT_EQ(reader.Format().nSampleRate, 8000);
    EXPECT_EQ(reader.Format().nChannels, 1);
    EXPECT_EQ(reader.Format().nBitsPerSample, 16);
    std::vector<uint8_t> all;
    // An odd size, so a full buffer would split a 16-bit sample: each read has to stop at 998
    // bytes or fewer.
    uint8_t buf[999];
    int n;
    while ((n = reader.Read(buf, sizeof buf)) > 0) {
        EXPECT_EQ(n % 2, 0);
        all.insert(all.end(), buf, buf + n);
    }
    // 16000 samples of two bytes, which is two seconds at 8000 Hz.
    EXPECT_EQ(all.size(), 32000u);
    EXPECT_NEAR(audio_test::DominantFrequency(audio_test::ToSamples(all), 8000), 1000, 5);
}

// What we write, ffmpeg reads back sample for sample; nothing is left under the temporary name.
TEST(WavFile, WritesWhatFfmpegReads)
{
    kva_test::TempDir dir;
    std::string path = dir.File("out.wav");
    zaudio::AudioFormat format;
    format.nSampleRate = 8000;
    std::vector<int16_t> samples(4000);
    for (size_t i = 0; i < samples.size(); ++i) {
        // A sawtooth from -10000 up in steps of 37: sample 540 is 9980, sample 541 wraps to -9983.
        // A lost or shifted sample therefore breaks the comparison.
        samples[i] = int16_t(int(i * 37) % 20000 - 10000);
    }
    zaudio::CWavWriter writer;
    ASSERT_EQ(writer.Open(path, format), 0);
    ASSERT_EQ(writer.Write(reinterpret_cast<const uint8_t*>(samples.data()), int(samples.size() * 2)),
              int(samples.size() * 2));
    ASSERT_EQ(writer.Close(), 0);
    EXPECT_TRUE(audio_test::ReadFile(path + ".part").empty());
    EXPECT_EQ(audio_test::DecodeWithFfmpeg({"-i", path}, 8000), samples);
}

TEST(WavFile, RefusesWhatIsNotPcmWave)
{
    std::vector<uint8_t> good = audio_test::ReadFile(Media("tone1k_8k.wav"));
    ASSERT_GT(good.size(), 44u);
    struct Case {
        const char* szName;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> notRiff = good;
    notRiff[0] = 'X';
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'X';
    std::vector<uint8_t> compressed = good;
    compressed[20] = 2;  // ADPCM
    std::vector<uint8_t> oddBits = good;
    oddBits[34] = 12;
    std::vector<uint8_t> hugeFmt = good;
    // The low bytes of the fmt chunk's little-endian length: 16 becomes 65535, more than the chunk
    // can hold here.
    hugeFmt[16] = 0xFF;
    hugeFmt[17] = 0xFF;
    // Ends inside the fmt chunk, whose 16-byte body starts at byte 20.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 30);
    const Case cases[] = {
        {"empty", {}},       {"not RIFF", notRiff}, {"not WAVE", notWave},    {"compressed", compressed},
        {"12-bit", oddBits}, {"huge fmt", hugeFmt}, {"truncated", truncated},
    };
    kva_test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        std::string path = dir.File("bad.wav");
        ASSERT_TRUE(audio_test::WriteFile(path, c.bytes));
        zaudio::CWavReader reader;
        // -2 means the file opened but its content was refused; a missing file gives -1, as
        // checked below.
        EXPECT_EQ(reader.Open(path), -2);
        uint8_t buf[16];
        EXPECT_EQ(reader.Read(buf, sizeof buf), 0);
    }
    zaudio::CWavReader reader;
    EXPECT_EQ(reader.Open(dir.File("missing.wav")), -1);
}

// A data chunk that claims more than the file holds ends at the file's end.
TEST(WavFile, DataChunkLongerThanTheFile)
{
    std::vector<uint8_t> bytes = audio_test::ReadFile(Media("tone1k_8k.wav"));
    // 50 whole samples and one odd byte, with the header still claiming the full length. The read
    // gives 100 bytes and drops the half sample.
    bytes.resize(44 + 101);
    kva_test::TempDir dir;
    std::string path = dir.File("short.wav");
    ASSERT_TRUE(audio_test::WriteFile(path, bytes));
    zaudio::CWavReader reader;
    ASSERT_EQ(reader.Open(path), 0);
    uint8_t buf[4096];
    EXPECT_EQ(reader.Read(buf, sizeof buf), 100);
    EXPECT_EQ(reader.Read(buf, sizeof buf), 0);
}

}  // namespace
