#include "audio/SoundMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "AudioTestUtil.h"
#include "audio/SilentBackend.h"
#include "audio/WavFileBackend.h"

namespace {

constexpr int kRate = zaudio::CSoundMixer::kSampleRate;

std::vector<int16_t> StereoTone(double hz, double seconds, double amplitude)
{
    size_t frames = size_t(seconds * kRate);
    std::vector<int16_t> s(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        auto v = int16_t(amplitude * std::sin(2 * M_PI * hz * double(i) / kRate));
        s[2 * i] = v;
        s[2 * i + 1] = v;
    }
    return s;
}

// Waits until a voice has handed all its samples to the mixer.
bool Drained(const std::shared_ptr<zaudio::CSoundVoice>& voice)
{
    for (int i = 0; i < 1000 && voice->BufferedFrames() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return voice->BufferedFrames() == 0;
}

class SoundMixerTest : public ::testing::Test {
protected:
    void UsePlaybackFile()
    {
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", m_dir.File("out.wav"), true));
    }
    // Everything the device got, as mono samples at 48000 Hz.
    std::vector<int16_t> Played()
    {
        EXPECT_TRUE(zaudio::CSoundMixer::Instance().WaitStopped(5000));
        return audio_test::DecodeWithFfmpeg({"-i", m_dir.File("out.wav")}, kRate);
    }
    void TearDown() override
    {
        zaudio::CSoundMixer::Instance().SetVolume(65535);
        zaudio::SetAudioBackend(nullptr);
    }
    kva_test::TempDir m_dir;
};

TEST_F(SoundMixerTest, PlaysAVoiceAtTheApplicationVolume)
{
    struct Case {
        int nVolume;
        double fRms;
    };
    // A sine of amplitude A has an RMS of A / sqrt(2).
    const Case cases[] = {{65535, 8000 / std::sqrt(2.0)}, {32768, 4000 / std::sqrt(2.0)}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nVolume);
        UsePlaybackFile();
        zaudio::CSoundMixer::Instance().SetVolume(c.nVolume);
        EXPECT_EQ(zaudio::CSoundMixer::Instance().GetVolume(), c.nVolume);
        auto voice = zaudio::CSoundMixer::Instance().OpenVoice(false);
        std::vector<int16_t> tone = StereoTone(1000, 0.3, 8000);
        ASSERT_EQ(voice->Write(tone.data(), int(tone.size() / 2)), int(tone.size() / 2));
        ASSERT_TRUE(Drained(voice));
        zaudio::CSoundMixer::Instance().CloseVoice(voice);
        std::vector<int16_t> played = Played();
        ASSERT_GE(played.size(), tone.size() / 2);
        // The mixer may start with a period of silence before the voice's samples.
        double rms = 0;
        for (size_t at = 0; at + 4800 <= played.size(); at += 480) {
            std::vector<int16_t> window(played.begin() + long(at), played.begin() + long(at + 4800));
            rms = std::max(rms, audio_test::Rms(window));
        }
        EXPECT_NEAR(rms, c.fRms, 100);
        if (c.nVolume > 0) {
            EXPECT_NEAR(audio_test::DominantFrequency(played, kRate), 1000, 10);
        }
    }
}

// Of two exclusive voices only the later one is heard; a shared voice always is.
TEST_F(SoundMixerTest, ExclusiveVoiceReplacesTheEarlierOne)
{
    UsePlaybackFile();
    zaudio::CSoundMixer& mixer = zaudio::CSoundMixer::Instance();
    auto first = mixer.OpenVoice(true);
    auto second = mixer.OpenVoice(true);
    auto shared = mixer.OpenVoice(false);
    EXPECT_FALSE(mixer.IsAudible(first));
    EXPECT_TRUE(mixer.IsAudible(second));
    EXPECT_TRUE(mixer.IsAudible(shared));
    std::vector<int16_t> loud = StereoTone(1000, 0.3, 12000);
    first->Write(loud.data(), int(loud.size() / 2));
    ASSERT_TRUE(Drained(first));
    mixer.CloseVoice(first);
    mixer.CloseVoice(second);
    mixer.CloseVoice(shared);
    std::vector<int16_t> played = Played();
    EXPECT_LT(audio_test::Rms(played), 1.0);
}

// A voice never waits: what does not fit in its second is refused.
TEST_F(SoundMixerTest, VoiceRefusesWhatDoesNotFit)
{
    zaudio::CSoundVoice voice(false);
    std::vector<int16_t> two = StereoTone(440, 2.0, 1000);
    EXPECT_EQ(voice.Write(two.data(), int(two.size() / 2)), kRate);
    EXPECT_EQ(voice.Write(two.data(), 10), 0);
    EXPECT_EQ(voice.BufferedFrames(), kRate);
    voice.Clear();
    EXPECT_EQ(voice.BufferedFrames(), 0);
    EXPECT_EQ(voice.Write(nullptr, 10), 0);
}

// With the silent backend the mixer drains voices at the real rate: 0.2 s of sound are gone
// only once the output's clock (the case's, here) has passed most of them.
TEST_F(SoundMixerTest, SilentBackendDrainsAtTheRealRate)
{
    audio_test::ManualPace pace;
    zaudio::SetAudioBackend(std::make_shared<zaudio::CSilentBackend>(pace.Clock()));
    auto voice = zaudio::CSoundMixer::Instance().OpenVoice(false);
    std::vector<int16_t> tone = StereoTone(440, 0.2, 1000);
    voice->Write(tone.data(), int(tone.size() / 2));
    ASSERT_TRUE(Drained(voice));
    EXPECT_GE(pace.Now().time_since_epoch(), std::chrono::milliseconds(150));
    zaudio::CSoundMixer::Instance().CloseVoice(voice);
    EXPECT_TRUE(zaudio::CSoundMixer::Instance().WaitStopped(5000));
}

}  // namespace
