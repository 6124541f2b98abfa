#include "audio/AudioCapture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "AudioTestUtil.h"
#include "audio/SilentBackend.h"
#include "audio/WavFile.h"
#include "audio/WavFileBackend.h"

namespace {

using audio_test::Media;

// Collects what a capture delivers and lets a test wait for it.
struct Collector {
    std::mutex mutex;
    std::condition_variable cond;
    std::vector<std::vector<uint8_t>> blocks;

    static void OnBlock(const uint8_t* data, unsigned long length, void* user)
    {
        auto* self = static_cast<Collector*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->blocks.emplace_back(data, data + length);
        self->cond.notify_all();
    }
    bool WaitFor(size_t count, int ms)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return cond.wait_for(lock, std::chrono::milliseconds(ms), [&] { return blocks.size() >= count; });
    }
};

zaudio::AudioFormat Format(int rate, int bits)
{
    zaudio::AudioFormat f;
    f.nSampleRate = rate;
    f.nChannels = 1;
    f.nBitsPerSample = bits;
    return f;
}

class AudioCaptureTest : public ::testing::Test {
protected:
    void TearDown() override { zaudio::SetAudioBackend(nullptr); }
};

// Blocks have exactly the length asked for, and joined they are the file's samples.
TEST_F(AudioCaptureTest, FileBackendDeliversExactBlocks)
{
    zaudio::CWavReader reader;
    ASSERT_EQ(reader.Open(Media("tone1k_8k.wav")), 0);
    std::vector<uint8_t> expected(64000);
    expected.resize(size_t(reader.Read(expected.data(), int(expected.size()))));
    for (int frameLength : {320, 1280, 1920, 1024, 4000}) {
        SCOPED_TRACE(frameLength);
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), "", false));
        Collector collector;
        zaudio::CAudioCapture capture;
        ASSERT_EQ(capture.Open(Format(8000, 16), frameLength, Collector::OnBlock, &collector), 0);
        size_t whole = expected.size() / size_t(frameLength);
        ASSERT_TRUE(collector.WaitFor(whole, 10000));
        // The end of the file ends the capture by itself.
        for (int i = 0; i < 1000 && !capture.IsEnded(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(capture.IsEnded());
        capture.Close();
        ASSERT_EQ(collector.blocks.size(), whole);
        std::vector<uint8_t> joined;
        for (auto& b : collector.blocks) {
            ASSERT_EQ(b.size(), size_t(frameLength));
            joined.insert(joined.end(), b.begin(), b.end());
        }
        EXPECT_TRUE(std::equal(joined.begin(), joined.end(), expected.begin()));
    }
}

TEST_F(AudioCaptureTest, RefusesBadRequests)
{
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>(Media("tone1k_8k.wav"), "", false));
    struct Case {
        const char* szName;
        zaudio::AudioFormat format;
        int nFrameLength;
        bool bCallback;
        int nResult;
    };
    const Case cases[] = {
        {"no callback", Format(8000, 16), 320, false, -1},
        {"zero length", Format(8000, 16), 0, true, -1},
        {"half a sample", Format(8000, 16), 321, true, -1},
        {"over 65528", Format(8000, 16), 65530, true, -1},
        {"12 bits", Format(8000, 12), 320, true, -1},
        {"rate 0", Format(0, 16), 320, true, -1},
        {"file at another rate", Format(16000, 16), 320, true, -2},
        {"file at another width", Format(8000, 8), 320, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        Collector collector;
        zaudio::CAudioCapture capture;
        EXPECT_EQ(
            capture.Open(c.format, c.nFrameLength, c.bCallback ? Collector::OnBlock : nullptr, &collector),
            c.nResult);
        EXPECT_FALSE(capture.IsOpen());
    }
    Collector collector;
    zaudio::CAudioCapture capture;
    ASSERT_EQ(capture.Open(Format(8000, 16), 320, Collector::OnBlock, &collector), 0);
    EXPECT_EQ(capture.Open(Format(8000, 16), 320, Collector::OnBlock, &collector), -1);
}

// The silent backend captures silence at the real rate (each read waits until its clock has
// caught up with the frames read, on a clock the case drives): 8-bit silence is 0x80.
TEST_F(AudioCaptureTest, SilentBackendCapturesSilence)
{
    for (int bits : {16, 8}) {
        audio_test::ManualPace pace;
        zaudio::SetAudioBackend(std::make_shared<zaudio::CSilentBackend>(pace.Clock()));
        Collector collector;
        zaudio::CAudioCapture capture;
        ASSERT_EQ(capture.Open(Format(8000, bits), 320, Collector::OnBlock, &collector), 0);
        ASSERT_TRUE(collector.WaitFor(5, 30000));
        capture.Close();
        // A read takes at most a fiftieth of a second (160 frames): each waits until the
        // frames read so far have passed. Five blocks of 320 bytes are then 100 ms (16 bits)
        // or 200 ms (8 bits) of sound.
        const std::vector<audio_test::ManualPace::TimePoint> waits = pace.Waits();
        const size_t nReads = bits == 16 ? 5 : 10;
        ASSERT_GE(waits.size(), nReads);
        for (size_t n = 0; n < waits.size(); ++n)
            ASSERT_EQ(std::chrono::milliseconds(20 * (n + 1)), waits[n].time_since_epoch()) << "read " << n;
        EXPECT_EQ(std::chrono::milliseconds(bits == 16 ? 100 : 200), waits[nReads - 1].time_since_epoch());
        for (auto& b : collector.blocks) {
            for (uint8_t v : b) {
                ASSERT_EQ(v, bits == 8 ? 0x80 : 0x00);
            }
        }
    }
}

// The default backend opens on a machine without a sound device too.
TEST_F(AudioCaptureTest, DefaultBackendWorksWithoutADevice)
{
    zaudio::SetAudioBackend(nullptr);
    Collector collector;
    zaudio::CAudioCapture capture;
    ASSERT_EQ(capture.Open(Format(8000, 16), 320, Collector::OnBlock, &collector), 0);
    EXPECT_TRUE(collector.WaitFor(2, 30000));
    capture.Close();
}

}  // namespace
