// Alarm wave files: which paths a scheme may name, and playing once, in a
// loop and stopping, into the sound layer's file sink.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <thread>

#include "GuiTestSupport.h"
#include "audio/AudioBackend.h"
#include "audio/WavFile.h"
#include "audio/WavFileBackend.h"
#include "gui/common/AlarmWavePlayer.h"
#include "gui/common/QAppPaths.h"

namespace {

// Counts the bytes the reader hands out, so two recordings can be compared without their headers.
// Gives -1 when the file does not open as a wave file; a Read of zero or less ends the count.
int64_t SampleBytes(const std::string& strPath)
{
    zaudio::CWavReader reader;
    if (reader.Open(strPath) != 0)
        return -1;
    uint8_t buffer[4096];
    int64_t nTotal = 0;
    int n = 0;
    while ((n = reader.Read(buffer, sizeof buffer)) > 0)
        nTotal += n;
    return nTotal;
}

// Lays out one tone directly in Sound, one only in the language folder, one outside Sound, and a
// text file with a wave file's name.
class AlarmWavePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder of its own: test processes running side by side never share it.
        ASSERT_TRUE(m_program.isValid()) << m_program.errorString().toStdString();
        m_strProgram = m_program.path();
        ASSERT_TRUE(QDir().mkpath(m_strProgram + "/Sound/sound_zh"));
        GXM::QAppPaths::SetProgramDir(m_strProgram);
        ASSERT_EQ(0, GXM::WriteAlarmTone(Sound("motion.wav"), 990, 660, 100, 2));
        ASSERT_EQ(0, GXM::WriteAlarmTone(Sound("sound_zh/zh-only.wav"), 500, 500, 100, 1));
        ASSERT_EQ(0, GXM::WriteAlarmTone((m_strProgram + "/outside.wav").toStdString(), 500, 500, 100, 1));
        QFile text(m_strProgram + "/Sound/notes.wav");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a wave file");
    }
    void TearDown() override
    {
        // The backend is shared by the process and writes into this folder, which is deleted with
        // the fixture, so it is dropped first.
        zaudio::SetAudioBackend(nullptr);
        GXM::QAppPaths::SetProgramDir(QString());
    }
    std::string Sound(const char* pszName) const
    {
        return (m_strProgram + "/Sound/" + pszName).toStdString();
    }

    QTemporaryDir m_program{QString::fromStdString(::testing::TempDir()) + "wave-program-XXXXXX"};
    QString m_strProgram;
};

}  // namespace

TEST_F(AlarmWavePlayerTest, OnlyFilesBelowTheSoundFolderAreFound)
{
    // Results are compared as whole strings, so the expected folder has its symbolic links
    // resolved too.
    const QString strFolder = QFileInfo(m_strProgram + "/Sound").canonicalFilePath();
    // The rows cover a bare name, a ./Sound/ prefix with either slash, the fallback to sound_zh,
    // and absolute paths, which count only inside Sound. Climbing out, an empty name and a folder
    // are refused.
    const struct {
        std::string path;
        QString found;  // below the sound folder; empty: refused
    } cases[] = {
        {"motion.wav", "motion.wav"},
        {"./Sound/motion.wav", "motion.wav"},
        {".\\Sound\\motion.wav", "motion.wav"},
        {"zh-only.wav", "sound_zh/zh-only.wav"},
        {"./Sound/zh-only.wav", "sound_zh/zh-only.wav"},
        {"../outside.wav", ""},
        {"./outside.wav", ""},
        {(m_strProgram + "/outside.wav").toStdString(), ""},
        {(m_strProgram + "/Sound/motion.wav").toStdString(), "motion.wav"},
        {"sound_zh/../../outside.wav", ""},
        {"missing.wav", ""},
        {"", ""},
        {"sound_zh", ""},
    };
    for (const auto& c : cases) {
        const QString strExpected = c.found.isEmpty() ? QString() : strFolder + "/" + c.found;
        EXPECT_EQ(strExpected, GXM::ResolveAlarmSoundPath(c.path)) << c.path;
    }
}

TEST_F(AlarmWavePlayerTest, PlaysOnceOrLoopsUntilStopped)
{
    const int64_t nTone = SampleBytes(Sound("motion.wav"));
    ASSERT_GT(nTone, 0);
    const std::string strPlayed = (m_strProgram + "/played.wav").toStdString();
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", strPlayed, false));
    GXM::CAlarmWavePlayer player;
    EXPECT_FALSE(player.Play(Sound("notes.wav"), false)) << "not a wave file";
    EXPECT_FALSE(player.Play(Sound("missing.wav"), false));

    ASSERT_TRUE(player.Play(Sound("motion.wav"), false));
    // The sink is not in real time here, so the pass ends quickly; the file must then hold exactly
    // one pass.
    ASSERT_TRUE(guitest::WaitFor([&] { return !player.IsPlaying(); }, "the file's end", 60000));
    EXPECT_EQ(nTone, SampleBytes(strPlayed));

    // Real time, so the loop is still running when it is stopped.
    zaudio::SetAudioBackend(std::make_shared<zaudio::CWavFileBackend>("", strPlayed, true));
    ASSERT_TRUE(player.Play(Sound("motion.wav"), true));
    // Past the second pass of the file, or stopped on its own.
    const QString strPart = QString::fromStdString(strPlayed + ".part");
    // The recording grows under the .part name. 44 bytes of header and two passes must be there: a
    // tone of 3200 bytes would need 6444. The second condition ends the wait at once if the loop
    // dies, and the next check then reports it.
    ASSERT_TRUE(
        guitest::WaitFor([&] { return QFileInfo(strPart).size() >= 44 + 2 * nTone || !player.IsPlaying(); },
                         "the loop's second pass", 60000));
    EXPECT_TRUE(player.IsPlaying()) << "a loop goes on past the file's 200 ms";
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // played.wav still held the single pass from before, so this also shows that Stop has put the
    // new recording in its place by the time it returns. More than two passes are fine, as writing
    // goes on until the stop.
    EXPECT_GE(SampleBytes(strPlayed), 2 * nTone);
}
