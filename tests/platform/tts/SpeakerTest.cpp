/*
 * Runs the text speakers against WAV files in place of a sound card and judges them by the files
 * that appear. A repeated text keeps sounding after Speak returns, so the tests poll with WaitFor
 * and then compare file sizes or playing time. The audio backend is a shared setting: a test
 * installs its own before it speaks, and the fixture clears it afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "audio/AudioBackend.h"
#include "audio/SilentBackend.h"
#include "audio/WavFile.h"
#include "audio/WavFileBackend.h"
#include "tts/Speaker.h"

namespace {

bool WaitFor(const std::function<bool()>& done, int nSeconds = 60)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    // The condition is tested before the clock, so it is tried at least once even with nSeconds at
    // 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

long FileSize(const std::string& strPath)
{
    struct stat st {};
    // A missing file gives -1, so waiting for a size > 0 covers both a missing and an empty file.
    return stat(strPath.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

// Seconds of sound in a finished WAV file; -1 when it cannot be read.
double Seconds(const std::string& strPath)
{
    zaudio::CWavReader reader;
    if (reader.Open(strPath) != 0)
        return -1;
    uint8_t buf[4096];
    long nBytes = 0;
    for (int n; (n = reader.Read(buf, sizeof buf)) > 0;)
        nBytes += n;
    // For example, 44100 bytes at 2 bytes per frame and 22050 frames per second make 1.0 second.
    return double(nBytes) / reader.Format().BytesPerFrame() / reader.Format().nSampleRate;
}

class Speaker : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_speaker = ztts::MakeEspeakSpeaker();
        if (!m_speaker)
            GTEST_SKIP() << "no espeak-ng voice on this machine";
    }
    void TearDown() override
    {
        // The speaker is released first, while the backend it may be playing through is still set.
        m_speaker.reset();
        zaudio::SetAudioBackend(nullptr);
    }
    std::string Path(const char* pszName) const { return ::testing::TempDir() + pszName; }

    std::shared_ptr<ztts::ISpeaker> m_speaker;
};

TEST(SilentSpeaker, IsNeverAvailable)
{
    auto speaker = ztts::MakeSilentSpeaker();
    EXPECT_FALSE(speaker->IsAvailable());
    speaker->Speak("text", true);
}

TEST_F(Speaker, NeedsASoundOutput)
{
    zaudio::SetAudioBackend(std::make_shared<zaudio::CSilentBackend>());
    EXPECT_FALSE(m_speaker->IsAvailable());
    // The same speaker object is asked again, so its answer has to follow the backend in force at
    // the time of the call.
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", Path("none.wav"), false));
    EXPECT_TRUE(m_speaker->IsAvailable());
}

TEST_F(Speaker, SpeaksATextOnceInEitherLanguage)
{
    for (const char* pszText : {"Channel Gate happen motion detection", "通道大门发生移动侦测"}) {
        const std::string strOut = Path("once.wav");
        // A file left by an earlier run or by the first text would satisfy the wait below at once.
        unlink(strOut.c_str());
        zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", strOut, false));
        m_speaker->Speak(pszText, false);
        ASSERT_TRUE(WaitFor([&] { return FileSize(strOut) > 0; })) << pszText;
        EXPECT_GT(Seconds(strOut), 0.5) << pszText;
    }
}

TEST_F(Speaker, ARepeatedTextGoesOnUntilAnEmptyTextStopsIt)
{
    const std::string strOnce = Path("one-pass.wav");
    unlink(strOnce.c_str());
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", strOnce, false));
    m_speaker->Speak("Alarm", false);
    ASSERT_TRUE(WaitFor([&] { return FileSize(strOnce) > 0; }));
    // One pass is the yardstick for the loop: if it took 40000 bytes, the loop would have to
    // exceed 120000 before the stop, and the text spoken afterwards stay under 80000.
    const long nOnce = FileSize(strOnce);

    const std::string strLoop = Path("loop.wav");
    unlink(strLoop.c_str());
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", strLoop, true));
    m_speaker->Speak("Alarm", true);
    // The running sound is looked for under the .part name; the plain name is waited for only
    // after the stop.
    ASSERT_TRUE(WaitFor([&] { return FileSize(strLoop + ".part") > 3 * nOnce; })) << "it repeats";
    m_speaker->Speak("", false);
    ASSERT_TRUE(WaitFor([&] { return FileSize(strLoop) > 0; })) << "the stop ends the sound";
    const long nStopped = FileSize(strLoop);
    EXPECT_GT(nStopped, 3 * nOnce);
    // A text spoken once behind the stop: once it is out, the loop would have gone on before it.
    const std::string strAfter = Path("after.wav");
    unlink(strAfter.c_str());
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", strAfter, false));
    m_speaker->Speak("Alarm", false);
    ASSERT_TRUE(WaitFor([&] { return FileSize(strAfter) > 0; }));
    EXPECT_EQ(-1, FileSize(strLoop + ".part")) << "nothing is spoken after the stop";
    EXPECT_EQ(nStopped, FileSize(strLoop));
    EXPECT_LT(FileSize(strAfter), 2 * nOnce) << "the text once, and no more of the loop";
}

}  // namespace
