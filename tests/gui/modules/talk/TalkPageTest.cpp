// The talk page over its session, without the platform: test forms of the talk,
// render and device information components, answered by the case. Each state the
// session takes shows in the view: the audio bar's talk button, the result line and
// what the operator is told.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/common/IPageServices.h"
#include "gui/modules/talk/QTalkMonitorBar.h"
#include "gui/modules/talk/QTalkMonitorCtrl.h"
#include "gui/modules/talk/TalkSession.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/TestPageServices.h"
#include "gui/support/TestTalkComponents.h"
#include "support/UserFolders.h"

namespace GXM {
namespace {

using guitest::TestTalkDevices;

const std::string kGate = "GATE";
const std::string kYard = "YARD";
const std::string kOffline = "SHED";
const std::string kNoRight = "HALL";

const char kFree[] = "Soundtalk is free now";
const char kGateAsked[] = "Device IP:10.0.0.1   Device Name:gate    is request SoundTalk";
const char kGateTalking[] = "Device IP:10.0.0.1   Device Name:gate       SoundTalking";
const char kYardRuns[] = "Device IP:10.0.0.2   Device Name:yard    SoundTalk";

class TalkPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_devices.Add(kGate, {"gate", "10.0.0.1", 1, true});
        m_devices.Add(kYard, {"yard", "10.0.0.2", 1, true});
        m_devices.Add(kOffline, {"shed", "10.0.0.3", 0, true});
        m_devices.Add(kNoRight, {"hall", "10.0.0.4", 1, false});
        m_page.reset(new QTalkMonitorCtrl);
        AttachPageServices(m_page.get(), m_services);
        ASSERT_EQ(0, m_page->Init(&m_entity, &m_devices, &m_talk, &m_render, &m_stream));
        // Started without asking for the audio parameters.
        m_page->SetAutoAdjust(true);
        ASSERT_TRUE(live_test::Show(*m_page, 900, 600));
        auto* pTalkSide = m_page->findChild<QRadioButton*>("m_pTalkRadioBtn");
        ASSERT_NE(nullptr, pTalkSide);
        QTest::mouseClick(pTalkSide, Qt::LeftButton);
        m_pButton = m_page->AudioBar()->TalkButton();
        m_pLine = m_page->findChild<QLabel*>("m_labelResult");
        ASSERT_TRUE(m_pButton && m_pLine);
        ASSERT_TRUE(m_pButton->isVisible());
    }
    void TearDown() override
    {
        if (m_page)
            m_page->Release();
    }

    // The result line as the operator reads it: the whole of it is in the tip.
    std::string Line() const { return m_pLine->toolTip().toStdString(); }
    TalkState State() const { return m_page->Session().State(); }
    // What the page told the operator in a box since the mark, one " | " between.
    std::string Told(int nFrom) const
    {
        QStringList texts;
        for (int n = nFrom; n < m_services->Questions().size(); ++n)
            texts << m_services->Questions()[n].strText;
        return texts.join(" | ").toStdString();
    }
    std::string NoticesSince(int nFrom) const
    {
        return m_services->Notices().mid(nFrom).join(" | ").toStdString();
    }
    int Asked() const { return m_services->Questions().size(); }
    ::testing::AssertionResult WaitForState(TalkState eState)
    {
        return live_test::WaitFor([&] { return State() == eState; }, "the session's state",
                                  [&] { return int(State()); });
    }

    kva_test::UserFolders m_folders;
    guitest::NullEntity m_entity;
    TestTalkDevices m_devices;
    guitest::TestTalkStream m_talk;
    guitest::TestTalkRender m_render;
    guitest::NullRealStream m_stream;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<QTalkMonitorCtrl> m_page;
    QCheckBox* m_pButton = nullptr;
    QLabel* m_pLine = nullptr;
};

// Asked, retried with the device's parameters, open, stopped by the button, refused: each
// state in the button, the line and the notices.
TEST_F(TalkPage, EachStateOfTheSessionShowsInTheButtonTheLineAndTheNotices)
{
    EXPECT_EQ(TalkState::Idle, State());
    EXPECT_EQ(kFree, Line());
    EXPECT_TRUE(m_pButton->isEnabled());
    EXPECT_FALSE(m_pButton->isChecked());

    ASSERT_EQ(0, m_page->StartTalk(QString::fromStdString(kGate)));
    EXPECT_EQ(TalkState::Requesting, State());
    EXPECT_EQ(kGate, m_page->Session().Device());
    EXPECT_EQ(kGateAsked, Line());
    EXPECT_FALSE(m_pButton->isChecked()) << "down only once the device took the talk";
    EXPECT_EQ(std::vector<std::string>{kGate}, m_talk.Started());
    EXPECT_EQ(1, m_render.OpenTalkPorts());

    // The device talks with other parameters: asked once more with them.
    m_talk.AnswerStart(17, 2, 16, 16000);
    ASSERT_TRUE(WaitForState(TalkState::Retrying));
    EXPECT_EQ((std::vector<std::string>{kGate, kGate}), m_talk.Started());
    EXPECT_EQ(std::vector<std::string>{kGate}, m_talk.Stopped());
    EXPECT_EQ(1, m_render.OpenTalkPorts()) << "the first port given back";
    EXPECT_EQ(kGateAsked, Line());
    EXPECT_FALSE(m_pButton->isChecked());

    const int nNotices = m_services->Notices().size();
    m_talk.AnswerStart(0);
    ASSERT_TRUE(WaitForState(TalkState::Talking));
    EXPECT_TRUE(m_pButton->isChecked());
    EXPECT_EQ(kGateTalking, Line());
    EXPECT_EQ("Succeed to open SoundTalk", NoticesSince(nNotices));

    // The operator's press on the button stops it; the stop's answer is told.
    QTest::mouseClick(m_pButton, Qt::LeftButton);
    EXPECT_EQ(TalkState::Idle, State());
    EXPECT_EQ((std::vector<std::string>{kGate, kGate}), m_talk.Stopped());
    EXPECT_EQ(0, m_render.OpenTalkPorts());
    EXPECT_FALSE(m_pButton->isChecked());
    EXPECT_EQ(kFree, Line());
    m_talk.AnswerStop(0, kGate);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return m_services->Notices().contains("Succeed to close SoundTalk"); },
                           "the stop told", [&] { return m_services->Notices().join(" | "); }));
    EXPECT_TRUE(m_page->Session().Stopping().empty());

    // A refusal ends the asked talk; the line keeps its reason.
    ASSERT_EQ(0, m_page->StartTalk(QString::fromStdString(kGate)));
    EXPECT_EQ(TalkState::Requesting, State());
    m_talk.AnswerStart(5);
    ASSERT_TRUE(WaitForState(TalkState::Idle));
    EXPECT_EQ("Fail to open SoundTalk!  Error Code:  5.", Line());
    EXPECT_TRUE(m_services->Notices().contains("Fail to open SoundTalk!\nError Code:  5."));
    EXPECT_FALSE(m_pButton->isChecked());
    EXPECT_EQ(0, m_render.OpenTalkPorts());

    // A page taken away from the operator offers no button, and gives it back free.
    m_page->Disable();
    EXPECT_FALSE(m_pButton->isEnabled());
    m_page->Enable();
    EXPECT_TRUE(m_pButton->isEnabled());
    EXPECT_EQ(kFree, Line());
}

// Each reason the session gives for refusing a start is told in its words; nothing starts and
// the session stays idle.
TEST_F(TalkPage, ARefusedStartTellsTheSessionsReasonAndStartsNothing)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        std::string device;
        const char* told;
    } cases[] = {
        {"offline", [] {}, kOffline, "Device is offline!"},
        {"no right", [] {}, kNoRight, "Device have not talk right!"},
        {"sound open", [this] { m_render.SetSoundPort(3); }, kGate, "Audio is open,can't open soundtalk!"},
        {"another page talks with it", [this] { m_talk.SetRun(1, kGate); }, kGate, "Device is soundtalking!"},
        {"another page talks with another", [this] { m_talk.SetRun(1, kYard); }, kGate,
         "Other device is soundtalking!"},
        {"another page broadcasts", [this] { m_talk.SetRun(2); }, kGate,
         "Client is broadcasting, can not talk!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_render.SetSoundPort(0);
        m_talk.SetRun(0);
        c.arrange();
        const int nAsked = Asked();
        EXPECT_EQ(-1, m_page->StartTalk(QString::fromStdString(c.device)));
        EXPECT_EQ(c.told, Told(nAsked));
        EXPECT_EQ(TalkState::Idle, State());
        EXPECT_TRUE(m_talk.Started().empty());
        EXPECT_EQ(0, m_render.OpenTalkPorts());
        EXPECT_FALSE(m_pButton->isChecked());
    }
    // A sound port that cannot be read does not hold a talk back.
    m_render.SetSoundPort(0);
    m_talk.SetRun(0);
    m_render.SetSoundUnknown(true);
    const int nAsked = Asked();
    EXPECT_EQ(0, m_page->StartTalk(QString::fromStdString(kGate)));
    EXPECT_EQ("", Told(nAsked));
    EXPECT_EQ(TalkState::Requesting, State());
}

// The button with no device chosen says so, and the line and button follow what the talk
// component runs for another page.
TEST_F(TalkPage, TheButtonWithoutADeviceSaysSoAndTheViewFollowsAnotherPagesTalk)
{
    const struct {
        int run;
        std::string device;
        const char* line;
        bool down;
    } cases[] = {
        {1, kYard, kYardRuns, true},
        {2, "", "Client is broadcasting", false},
        {0, "", kFree, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.run);
        m_talk.SetRun(c.run, c.device);
        const int nAsked = Asked();
        QTest::mouseClick(m_pButton, Qt::LeftButton);
        EXPECT_EQ("Please Select one device!", Told(nAsked));
        EXPECT_EQ(TalkState::Idle, State());
        EXPECT_EQ(c.line, Line());
        EXPECT_EQ(c.down, m_pButton->isChecked());
    }
    EXPECT_TRUE(m_talk.Started().empty());
}

}  // namespace
}  // namespace GXM
