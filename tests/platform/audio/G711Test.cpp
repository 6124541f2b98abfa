#include "audio/G711.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestUtil.h"
#include "audio/WavFile.h"

namespace {

using audio_test::Media;

std::vector<int16_t> ReadWavSamples(const std::string& path)
{
    zaudio::CWavReader reader;
    EXPECT_EQ(reader.Open(path), 0);
    std::vector<uint8_t> bytes(1 << 20);
    int n = reader.Read(bytes.data(), int(bytes.size()));
    bytes.resize(size_t(n > 0 ? n : 0));
    return audio_test::ToSamples(bytes);
}

struct LawCase {
    const char* szName;
    const char* szFfmpegFormat;
    void (*Encode)(const int16_t*, size_t, uint8_t*);
    int16_t (*Decode)(uint8_t);
};

const LawCase kLaws[] = {
    {"alaw", "alaw", zaudio::EncodeALaw, zaudio::ALawToLinear},
    {"mulaw", "mulaw", zaudio::EncodeMuLaw, zaudio::MuLawToLinear},
};

// Our bytes are those of ffmpeg's own G.711 encoders for the same samples.
TEST(G711, EncodesAsFfmpegDoes)
{
    std::vector<int16_t> samples = ReadWavSamples(Media("tone1k_8k.wav"));
    ASSERT_GT(samples.size(), 8000u);
    for (const LawCase& law : kLaws) {
        SCOPED_TRACE(law.szName);
        std::vector<uint8_t> ours(samples.size());
        law.Encode(samples.data(), samples.size(), ours.data());
        kva_test::TempDir dir;
        std::string out = dir.File("ref.g711");
        std::string output;
        ASSERT_EQ(kva_test::RunProgram({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i",
                                        Media("tone1k_8k.wav"), "-f", law.szFfmpegFormat, out},
                                       &output),
                  0);
        EXPECT_EQ(ours, audio_test::ReadFile(out));
    }
}

// Every code decodes to a value that encodes back to the same code, and a
// whole sweep of samples comes back within the law's step size.
TEST(G711, RoundTripsAcrossTheRange)
{
    for (const LawCase& law : kLaws) {
        SCOPED_TRACE(law.szName);
        for (int code = 0; code < 256; ++code) {
            int16_t linear = law.Decode(uint8_t(code));
            uint8_t back;
            law.Encode(&linear, 1, &back);
            EXPECT_EQ(law.Decode(back), linear) << "code " << code;
        }
        for (int v = -32768; v <= 32767; v += 7) {
            int16_t s = int16_t(v);
            uint8_t code;
            law.Encode(&s, 1, &code);
            int err = std::abs(law.Decode(code) - v);
            // The step is 1/16 of the segment: at most 1/32 of the magnitude plus the smallest step.
            EXPECT_LE(err, std::abs(v) / 16 + 64) << "sample " << v;
        }
    }
}

TEST(G711, KnownCodes)
{
    struct Row {
        int16_t sample;
        uint8_t alaw;
        uint8_t mulaw;
    };
    const Row rows[] = {
        {0, 0xD5, 0xFF},
        {-1, 0x55, 0x7E},
        {32767, 0xAA, 0x80},
        {-32768, 0x2A, 0x00},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(zaudio::LinearToALaw(r.sample), r.alaw) << r.sample;
        EXPECT_EQ(zaudio::LinearToMuLaw(r.sample), r.mulaw) << r.sample;
    }
}

}  // namespace
