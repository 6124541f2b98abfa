#include "audio/AmrNbEncoder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "AudioTestUtil.h"
#include "audio/AudioCapture.h"
#include "audio/G711.h"
#include "audio/WavFileBackend.h"

namespace {

using audio_test::Media;

TEST(AmrNbEncoder, RefusesBadSettings)
{
    zaudio::CAmrNbEncoder encoder;
    int16_t pcm[160] = {};
    uint8_t out[64];
    EXPECT_EQ(encoder.Encode(pcm, out, sizeof out), -1);
    const struct {
        int nMode;
        int nDtx;
        int nResult;
    } cases[] = {{-1, 0, -1}, {8, 0, -1}, {7, 2, -1}, {7, -1, -1}, {0, 0, 0}, {7, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(encoder.Open(c.nMode, c.nDtx), c.nResult) << c.nMode << "/" << c.nDtx;
    }
    ASSERT_TRUE(encoder.IsOpen());
    EXPECT_EQ(encoder.Encode(nullptr, out, sizeof out), -1);
    EXPECT_EQ(encoder.Encode(pcm, nullptr, sizeof out), -1);
    EXPECT_EQ(encoder.Encode(pcm, out, 31), -1);
}

TEST(AmrNbEncoder, HomingFrame)
{
    int16_t pcm[160];
    std::fill(pcm, pcm + 160, int16_t(8));
    EXPECT_TRUE(zaudio::CAmrNbEncoder::IsHomingFrame(pcm));
    pcm[159] = 9;
    EXPECT_FALSE(zaudio::CAmrNbEncoder::IsHomingFrame(pcm));
    EXPECT_FALSE(zaudio::CAmrNbEncoder::IsHomingFrame(nullptr));
}

// Storage frame sizes of RFC 4867 for every mode: what each frame's header says it is.
TEST(AmrNbEncoder, FramesHaveTheirModesSize)
{
    const int kBytes[8] = {13, 14, 16, 18, 20, 21, 27, 32};
    int16_t pcm[160];
    for (int i = 0; i < 160; ++i) {
        pcm[i] = int16_t(8000 * std::sin(2 * M_PI * 1000 * i / 8000.0));
    }
    for (int mode = 0; mode < 8; ++mode) {
        zaudio::CAmrNbEncoder encoder;
        ASSERT_EQ(encoder.Open(mode, 0), 0);
        uint8_t out[64];
        int n = encoder.Encode(pcm, out, sizeof out);
        EXPECT_EQ(n, kBytes[mode]) << "mode " << mode;
        EXPECT_EQ(out[0], uint8_t(mode << 3 | 0x04));
        EXPECT_EQ(zaudio::CAmrNbEncoder::StorageFrameBytes(mode), kBytes[mode]);
    }
}

struct Captured {
    std::mutex mutex;
    std::condition_variable cond;
    std::vector<int16_t> samples;
    static void OnBlock(const uint8_t* data, unsigned long length, void* user)
    {
        auto* self = static_cast<Captured*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        for (unsigned long i = 0; i + 1 < length; i += 2) {
            self->samples.push_back(int16_t(data[i] | data[i + 1] << 8));
        }
        self->cond.notify_all();
    }
};

// A tone captured through the file backend, encoded as talk audio is, comes
// out of ffmpeg's decoders as the same tone.
TEST(TalkEncoding, CapturedToneDecodesToTheSameTone)
{
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), "", false));
    Captured captured;
    zaudio::CAudioCapture capture;
    zaudio::AudioFormat format;
    ASSERT_EQ(capture.Open(format, 1280, Captured::OnBlock, &captured), 0);
    {
        std::unique_lock<std::mutex> lock(captured.mutex);
        ASSERT_TRUE(captured.cond.wait_for(lock, std::chrono::seconds(10),
                                           [&] { return captured.samples.size() >= 15360; }));
    }
    capture.Close();
    zaudio::SetAudioBackend(nullptr);
    ASSERT_NEAR(audio_test::DominantFrequency(captured.samples, 8000), 1000, 5);
    double inputRms = audio_test::Rms(captured.samples);

    kva_test::TempDir dir;
    struct Case {
        const char* szName;
        std::vector<std::string> input;
        // Share of the level the codec may lose: G.711 keeps a tone's level, a
        // speech coder at 12.2 kbit/s takes off a few dB.
        double fLevelTolerance;
    };
    // AMR-NB at 12.2 kbit/s with DTX, in the storage format after its magic.
    std::vector<uint8_t> amr{'#', '!', 'A', 'M', 'R', '\n'};
    zaudio::CAmrNbEncoder encoder;
    ASSERT_EQ(encoder.Open(7, 1), 0);
    for (size_t at = 0; at + 160 <= captured.samples.size(); at += 160) {
        uint8_t frame[zaudio::CAmrNbEncoder::kMaxFrameBytes];
        std::vector<int16_t> before(captured.samples.begin() + long(at),
                                    captured.samples.begin() + long(at) + 160);
        int n = encoder.Encode(&captured.samples[at], frame, sizeof frame);
        ASSERT_GT(n, 0);
        ASSERT_TRUE(std::equal(before.begin(), before.end(), captured.samples.begin() + long(at)));
        amr.insert(amr.end(), frame, frame + n);
    }
    ASSERT_TRUE(audio_test::WriteFile(dir.File("talk.amr"), amr));
    std::vector<uint8_t> alaw(captured.samples.size());
    std::vector<uint8_t> mulaw(captured.samples.size());
    zaudio::EncodeALaw(captured.samples.data(), captured.samples.size(), alaw.data());
    zaudio::EncodeMuLaw(captured.samples.data(), captured.samples.size(), mulaw.data());
    ASSERT_TRUE(audio_test::WriteFile(dir.File("talk.alaw"), alaw));
    ASSERT_TRUE(audio_test::WriteFile(dir.File("talk.mulaw"), mulaw));
    const Case cases[] = {
        {"AMR-NB", {"-f", "amr", "-i", dir.File("talk.amr")}, 0.5},
        {"G.711 A-law", {"-f", "alaw", "-ar", "8000", "-ac", "1", "-i", dir.File("talk.alaw")}, 0.03},
        {"G.711 mu-law", {"-f", "mulaw", "-ar", "8000", "-ac", "1", "-i", dir.File("talk.mulaw")}, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        std::vector<int16_t> decoded = audio_test::DecodeWithFfmpeg(c.input, 8000);
        ASSERT_GT(decoded.size(), 8000u);
        EXPECT_NEAR(audio_test::DominantFrequency(decoded, 8000), 1000, 10);
        // The codec's start-up frames aside.
        EXPECT_NEAR(audio_test::Rms(decoded, 800), inputRms, inputRms * c.fLevelTolerance);
    }
}

}  // namespace
