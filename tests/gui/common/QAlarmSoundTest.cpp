/*
 * Puts a recording speaker in place of the real one and checks which calls QAlarmSound passes on
 * to it. The speaker is installed through ztts::SetSpeaker before the sound object is made, and
 * the fixture takes it out again after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/common/QAlarmSound.h"
#include "tts/Speaker.h"

namespace {

// Keeps the calls in order with their repeat flag, so a test can compare the whole sequence at
// once.
class RecordingSpeaker : public ztts::ISpeaker {
public:
    explicit RecordingSpeaker(bool bAvailable) : m_bAvailable(bAvailable) {}
    bool IsAvailable() override { return m_bAvailable; }
    void Speak(const std::string& strUtf8, bool bRepeat) override { m_calls.emplace_back(strUtf8, bRepeat); }

    bool m_bAvailable;
    std::vector<std::pair<std::string, bool>> m_calls;
};

class AlarmSound : public ::testing::Test {
protected:
    // The speaker is shared by the whole process, so without this a later test would still talk to
    // the recording one.
    void TearDown() override { ztts::SetSpeaker(ztts::MakeSilentSpeaker()); }
};

TEST_F(AlarmSound, SpeaksOnceOrRepeatsAndAnEmptyTextStops)
{
    auto speaker = std::make_shared<RecordingSpeaker>(true);
    ztts::SetSpeaker(speaker);
    GXM::QAlarmSound sound;
    EXPECT_FALSE(sound.isVisible());
    sound.PlayTTS("Channel Gate happen Motion", false);
    sound.PlayTTS("通道 大门 发生", true);
    sound.PlayTTS("", false);
    // Stopping arrives at the speaker as an empty text without repeat, the same call that playing
    // "" makes; hence two equal entries in the expected list.
    sound.StopTTS();
    // The byte FF never occurs in valid UTF-8. It reaches the speaker as the replacement character
    // U+FFFD, the bytes EF BF BD.
    sound.PlayTTS("bad \xff byte", false);
    using Call = std::pair<std::string, bool>;
    const std::vector<Call> expected = {{"Channel Gate happen Motion", false},
                                        {"通道 大门 发生", true},
                                        {"", false},
                                        {"", false},
                                        {"bad \xEF\xBF\xBD byte", false}};
    EXPECT_EQ(expected, speaker->m_calls);
}

TEST_F(AlarmSound, WithoutAVoiceNothingIsSpoken)
{
    auto speaker = std::make_shared<RecordingSpeaker>(false);
    ztts::SetSpeaker(speaker);
    GXM::QAlarmSound sound;
    sound.PlayTTS("text", true);
    sound.StopTTS();
    EXPECT_TRUE(speaker->m_calls.empty());
}

}  // namespace
