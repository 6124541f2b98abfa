// The talk page's mixer over scripted mixer devices (sound cards with their
// own control ranges), and the audio bar that drives it.
#include <gtest/gtest.h>

#include "audio/MixerDevices.h"
#include "gui/modules/talk/CMixer.h"
#include "gui/modules/talk/QTalkMonitorBar.h"

#include <QCheckBox>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolTip>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using GXM::CMixer;
using zaudio::MixerLine;

// Each card: per line a volume control of its own range (none when the maximum is 0) and a mute switch.
class ScriptedCards : public zaudio::IMixerDevices {
public:
    struct Control {
        long nMax = 0;
        long nValue = 0;
        bool bHasMute = true;
        bool bMuted = false;
    };
    std::vector<std::map<MixerLine, Control>> cards;
    std::vector<std::pair<int, long>> speakerWrites;

    int Count() override { return int(cards.size()); }
    bool GetVolume(int d, MixerLine line, long& value, long& max) override
    {
        const Control* c = Find(d, line);
        if (!c || c->nMax <= 0)
            return false;
        value = c->nValue;
        max = c->nMax;
        return true;
    }
    bool SetVolume(int d, MixerLine line, long value) override
    {
        Control* c = Find(d, line);
        if (!c || c->nMax <= 0)
            return false;
        c->nValue = value;
        if (line == MixerLine::kSpeaker)
            speakerWrites.emplace_back(d, value);
        return true;
    }
    bool GetMute(int d, MixerLine line, bool& muted) override
    {
        const Control* c = Find(d, line);
        if (!c || !c->bHasMute)
            return false;
        muted = c->bMuted;
        return true;
    }
    bool SetMute(int d, MixerLine line, bool muted) override
    {
        Control* c = Find(d, line);
        if (!c || !c->bHasMute)
            return false;
        c->bMuted = muted;
        return true;
    }

private:
    Control* Find(int d, MixerLine line)
    {
        if (d < 0 || d >= int(cards.size()))
            return nullptr;
        auto it = cards[size_t(d)].find(line);
        return it == cards[size_t(d)].end() ? nullptr : &it->second;
    }
};

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { zaudio::SetMixerDevices(m_pCards); }
    void TearDown() override { zaudio::SetMixerDevices(nullptr); }
    std::shared_ptr<ScriptedCards> m_pCards = std::make_shared<ScriptedCards>();
};

TEST_F(MixerTest, NoDeviceHasNoVolumeAndTakesNone)
{
    const CMixer mixer;
    EXPECT_EQ(0u, mixer.GetVolume(CMixer::kLineSpeakers));
    EXPECT_FALSE(mixer.SetVolume(CMixer::kLineSpeakers, 50));
    EXPECT_FALSE(mixer.GetMute(CMixer::kLineSpeakers));
    EXPECT_FALSE(mixer.SetMute(CMixer::kLineMicrophone, true));
}

TEST_F(MixerTest, VolumesAreScaledToTheCallersRangeRoundingHalfUp)
{
    struct Case {
        long nMax, nValue;
        int nScale;
        unsigned nExpected;
    };
    const Case cases[] = {
        {65535, 32768, 100, 50},  // 50.0008 rounds down
        {65535, 32440, 100, 50},  // 49.5003 rounds up
        {65535, 65535, 100, 100}, {65535, 0, 100, 0}, {255, 100, 100, 39}, {100, 70, 255, 179},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nValue);
        m_pCards->cards = {{{MixerLine::kSpeaker, {c.nMax, c.nValue}}}};
        EXPECT_EQ(c.nExpected, CMixer(c.nScale).GetVolume(CMixer::kLineSpeakers));
    }
}

TEST_F(MixerTest, EveryCardTakesTheVolumeOnItsOwnRangeAndTheLastOneIsRead)
{
    m_pCards->cards = {{{MixerLine::kSpeaker, {65535, 0}}},
                       {{MixerLine::kMicrophone, {31, 3}}},
                       {{MixerLine::kSpeaker, {255, 0}}}};
    const CMixer mixer;
    ASSERT_TRUE(mixer.SetVolume(CMixer::kLineSpeakers, 50));
    // Truncated on each card's own range; the card without a speaker control is left alone.
    const std::vector<std::pair<int, long>> expected = {{0, 32767}, {2, 127}};
    EXPECT_EQ(expected, m_pCards->speakerWrites);
    EXPECT_EQ(50u, mixer.GetVolume(CMixer::kLineSpeakers));
    // The microphone of the second card alone; the other line codes have no control here.
    EXPECT_EQ(10u, mixer.GetVolume(CMixer::kLineMicrophone));
    EXPECT_EQ(0u, mixer.GetVolume(9));
    EXPECT_FALSE(mixer.SetVolume(3, 50));
    // Mute is the first card's only: it has no microphone.
    EXPECT_FALSE(mixer.GetMute(CMixer::kLineMicrophone));
    EXPECT_TRUE(mixer.SetMute(CMixer::kLineSpeakers, true));
    EXPECT_TRUE(mixer.GetMute(CMixer::kLineSpeakers));
    EXPECT_FALSE(m_pCards->cards[2][MixerLine::kSpeaker].bMuted);
}

TEST_F(MixerTest, TheBarSwitchesALineOffThroughItsVolumeAndBack)
{
    m_pCards->cards = {{{MixerLine::kSpeaker, {100, 70}}, {MixerLine::kMicrophone, {100, 40}}}};
    GXM::QTalkMonitorBar bar;
    EXPECT_TRUE(bar.SoundButton()->isChecked());
    EXPECT_EQ(70, bar.SoundSlider()->value());
    EXPECT_TRUE(m_pCards->speakerWrites.empty()) << "reading the mixer writes nothing back";

    QTest::mouseClick(bar.SoundButton(), Qt::LeftButton);
    EXPECT_FALSE(bar.SoundButton()->isChecked());
    EXPECT_FALSE(bar.SoundSlider()->isEnabled());
    EXPECT_EQ(0, m_pCards->cards[0][MixerLine::kSpeaker].nValue);
    QTest::mouseClick(bar.SoundButton(), Qt::LeftButton);
    EXPECT_TRUE(bar.SoundSlider()->isEnabled());
    EXPECT_EQ(70, bar.SoundSlider()->value());
    EXPECT_EQ(70, m_pCards->cards[0][MixerLine::kSpeaker].nValue);

    // The microphone the same way; the mute switch itself is never touched.
    QTest::mouseClick(bar.MicButton(), Qt::LeftButton);
    EXPECT_EQ(0, m_pCards->cards[0][MixerLine::kMicrophone].nValue);
    QTest::mouseClick(bar.MicButton(), Qt::LeftButton);
    EXPECT_EQ(40, m_pCards->cards[0][MixerLine::kMicrophone].nValue);
    EXPECT_FALSE(m_pCards->cards[0][MixerLine::kMicrophone].bMuted);

    // Disabled and enabled again (a lost and regained connection): the volumes stay where they were,
    // even on a range the slider's steps do not divide.
    m_pCards->cards[0][MixerLine::kSpeaker] = {255, 100};
    bar.SetBarEnabled(false);
    bar.SetBarEnabled(true);
    EXPECT_EQ(39, bar.SoundSlider()->value());
    EXPECT_EQ(100, m_pCards->cards[0][MixerLine::kSpeaker].nValue);
}

TEST_F(MixerTest, AMutedLineStartsSwitchedOffShowingItsVolume)
{
    ScriptedCards::Control speaker{100, 60};
    speaker.bMuted = true;
    m_pCards->cards = {{{MixerLine::kSpeaker, speaker}}};
    GXM::QTalkMonitorBar bar;
    EXPECT_FALSE(bar.SoundButton()->isChecked());
    EXPECT_FALSE(bar.SoundSlider()->isEnabled());
    EXPECT_EQ(60, bar.SoundSlider()->value());
    // Switched on, it starts from the volume shown.
    QTest::mouseClick(bar.SoundButton(), Qt::LeftButton);
    EXPECT_TRUE(bar.SoundSlider()->isEnabled());
    EXPECT_EQ(60, bar.SoundSlider()->value());
}

TEST_F(MixerTest, TheSliderTipShowsTheValueOnlyNearTheHandle)
{
    m_pCards->cards = {{{MixerLine::kSpeaker, {100, 50}}}};
    GXM::QTalkMonitorBar bar;
    bar.show();
    QSlider* pSlider = bar.SoundSlider();
    struct Case {
        int nValueAtMouse;
        bool bShown;
    };
    for (const Case& c : {Case{55, true}, Case{41, true}, Case{62, false}, Case{30, false}}) {
        SCOPED_TRACE(c.nValueAtMouse);
        const QPoint at(c.nValueAtMouse * pSlider->width() / 100, 5);
        QHelpEvent event(QEvent::ToolTip, at, pSlider->mapToGlobal(at));
        QCoreApplication::sendEvent(pSlider, &event);
        // A hidden tip fades out, after a moment.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() == c.bShown; }, 2000));
        if (c.bShown) {
            EXPECT_EQ("50", QToolTip::text().toStdString());
        }
    }
}

// The big talk and broadcast buttons share one place: one shows, for the
// side shown. A check set by the page does not come back as a click; a
// disabled bar has both up.
TEST_F(MixerTest, TheBigButtonsShowOneAtATimeAndOnlyClicksReachThePage)
{
    GXM::QTalkMonitorBar bar;
    bar.show();
    QCheckBox* pTalk = bar.TalkButton();
    QCheckBox* pBroadcast = bar.BroadcastButton();
    EXPECT_EQ("SoundTalk", pTalk->toolTip().toStdString());
    EXPECT_EQ("BroadCast", pBroadcast->toolTip().toStdString());
    EXPECT_TRUE(pBroadcast->isVisible()) << "the page opens on its broadcast side";
    EXPECT_FALSE(pTalk->isVisible());
    QSignalSpy talks(&bar, &GXM::QTalkMonitorBar::sgnBnClickedCheckStartTalk);
    QSignalSpy broadcasts(&bar, &GXM::QTalkMonitorBar::sgnBnClickedCheckStartBroadcast);

    bar.ShowTalkBtn();
    EXPECT_TRUE(pTalk->isVisible());
    EXPECT_FALSE(pBroadcast->isVisible());
    bar.SetTalkChecked(true);
    EXPECT_TRUE(pTalk->isChecked());
    QTest::mouseClick(pTalk, Qt::LeftButton);
    bar.ShowBroadcastBtn();
    bar.SetBroadcastChecked(true);
    QTest::mouseClick(pBroadcast, Qt::LeftButton);
    EXPECT_EQ(1, talks.size());
    EXPECT_EQ(1, broadcasts.size());

    bar.SetTalkChecked(true);
    bar.SetBroadcastChecked(true);
    bar.SetBarEnabled(false);
    for (QCheckBox* pButton : {pTalk, pBroadcast}) {
        EXPECT_FALSE(pButton->isChecked());
        EXPECT_FALSE(pButton->isEnabled());
    }
    bar.SetBarEnabled(true);
    EXPECT_TRUE(pTalk->isEnabled());
    EXPECT_TRUE(pBroadcast->isEnabled());
}

}  // namespace
