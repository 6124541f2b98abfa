#include "gui/modules/talk/TalkSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace GXM {
namespace {

const std::string kDevice = "dev-1";
const std::string kOther = "dev-2";

// A session brought into the state by the page's own steps.
TalkSession SessionIn(TalkState eState)
{
    TalkSession session;
    switch (eState) {
        case TalkState::Idle:
            break;
        case TalkState::Requesting:
            session.Ask(kDevice);
            break;
        case TalkState::Retrying:
            session.Ask(kDevice, true);
            break;
        case TalkState::Talking:
            session.Ask(kDevice);
            session.Open();
            break;
        case TalkState::Broadcasting:
            session.BeginBroadcast();
            break;
    }
    EXPECT_EQ(session.State(), eState);
    return session;
}

struct TransitionCase {
    const char* pszName;
    TalkState eFrom;
    std::function<bool(TalkSession&)> step;
    bool bTaken;
    TalkState eTo;
};

TEST(TalkSession, TransitionsAreTakenOnlyFromTheirStates)
{
    const auto ask = [](TalkSession& s) { return s.Ask(kDevice); };
    const auto retry = [](TalkSession& s) { return s.Ask(kDevice, true); };
    const auto giveBack = [](TalkSession& s) { return s.GiveBack(); };
    const auto open = [](TalkSession& s) { return s.Open(); };
    const auto refuse = [](TalkSession& s) { return s.Refuse(); };
    const auto end = [](TalkSession& s) { return s.End(); };
    const auto begin = [](TalkSession& s) { return s.BeginBroadcast(); };
    const auto endBroadcast = [](TalkSession& s) { return s.EndBroadcast(); };
    using S = TalkState;
    const std::vector<TransitionCase> cases = {
        {"ask from idle", S::Idle, ask, true, S::Requesting},
        {"retry from idle", S::Idle, retry, true, S::Retrying},
        {"ask while asking", S::Requesting, ask, false, S::Requesting},
        {"ask while talking", S::Talking, ask, false, S::Talking},
        {"ask while broadcasting", S::Broadcasting, ask, false, S::Broadcasting},
        {"give back the first ask", S::Requesting, giveBack, true, S::Idle},
        {"a retry is not given back", S::Retrying, giveBack, false, S::Retrying},
        {"give back while talking", S::Talking, giveBack, false, S::Talking},
        {"open the ask", S::Requesting, open, true, S::Talking},
        {"open the retry", S::Retrying, open, true, S::Talking},
        {"open with nothing asked", S::Idle, open, false, S::Idle},
        {"open while broadcasting", S::Broadcasting, open, false, S::Broadcasting},
        {"refuse the ask", S::Requesting, refuse, true, S::Idle},
        {"refuse the retry", S::Retrying, refuse, true, S::Idle},
        {"refuse a talk that runs", S::Talking, refuse, true, S::Idle},
        {"refuse with nothing asked", S::Idle, refuse, false, S::Idle},
        {"end the ask", S::Requesting, end, true, S::Idle},
        {"end the retry", S::Retrying, end, true, S::Idle},
        {"end the talk", S::Talking, end, true, S::Idle},
        {"end with no talk", S::Idle, end, false, S::Idle},
        {"end does not stop a broadcast", S::Broadcasting, end, false, S::Broadcasting},
        {"broadcast from idle", S::Idle, begin, true, S::Broadcasting},
        {"broadcast while asking", S::Requesting, begin, false, S::Requesting},
        {"broadcast while talking", S::Talking, begin, false, S::Talking},
        {"broadcast twice", S::Broadcasting, begin, false, S::Broadcasting},
        {"end the broadcast", S::Broadcasting, endBroadcast, true, S::Idle},
        {"end a broadcast while talking", S::Talking, endBroadcast, false, S::Talking},
    };
    for (const TransitionCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TalkSession session = SessionIn(c.eFrom);
        const std::string strBefore = session.Device();
        EXPECT_EQ(c.step(session), c.bTaken);
        EXPECT_EQ(session.State(), c.eTo);
        // The device goes with the talk; a step not taken keeps it.
        if (!c.bTaken)
            EXPECT_EQ(session.Device(), strBefore);
        else if (c.eTo == S::Idle || c.eTo == S::Broadcasting)
            EXPECT_EQ(session.Device(), "");
        else
            EXPECT_EQ(session.Device(), kDevice);
    }
}

TEST(TalkSession, OnlyTheFirstAskMayBeRetried)
{
    EXPECT_TRUE(SessionIn(TalkState::Requesting).MayRetry());
    for (TalkState eState :
         {TalkState::Idle, TalkState::Retrying, TalkState::Talking, TalkState::Broadcasting})
        EXPECT_FALSE(SessionIn(eState).MayRetry());
    // A new start after a retry was stopped may be retried again.
    TalkSession session = SessionIn(TalkState::Retrying);
    session.End();
    session.Ask(kDevice);
    EXPECT_TRUE(session.MayRetry());
    EXPECT_FALSE(TalkSession().Ask(""));
}

struct StartCase {
    const char* pszName;
    TalkState eSession;
    std::function<void(StartFacts&)> facts;
    StartRefusal eTalk;
    StartRefusal eBroadcast;
};

TEST(TalkSession, CanStartNamesTheFirstReasonAgainst)
{
    using R = StartRefusal;
    using S = TalkState;
    const auto none = [](StartFacts&) {};
    const std::vector<StartCase> cases = {
        {"all clear", S::Idle, none, R::None, R::None},
        {"not ready before anything", S::Idle,
         [](StartFacts& f) {
             f.bReady = false;
             f.bOnline = false;
             f.nListed = 0;
         },
         R::NotReady, R::NotReady},
        {"offline before the component's talk", S::Idle,
         [](StartFacts& f) {
             f.bOnline = false;
             f.eRun = TalkRun::Talk;
             f.strRunDevice = kDevice;
         },
         R::Offline, R::DeviceTalking},
        {"nothing listed before the component's talk", S::Idle,
         [](StartFacts& f) {
             f.nListed = 0;
             f.eRun = TalkRun::Talk;
             f.strRunDevice = kOther;
         },
         R::OtherDeviceTalking, R::NothingListed},
        {"the component talks with this device", S::Idle,
         [](StartFacts& f) {
             f.eRun = TalkRun::Talk;
             f.strRunDevice = kDevice;
         },
         R::DeviceTalking, R::DeviceTalking},
        {"the component talks with another", S::Idle,
         [](StartFacts& f) {
             f.eRun = TalkRun::Talk;
             f.strRunDevice = kOther;
             f.bRight = false;
         },
         R::OtherDeviceTalking, R::DeviceTalking},
        {"the component broadcasts", S::Idle,
         [](StartFacts& f) {
             f.eRun = TalkRun::Broadcast;
             f.bRight = false;
             f.bSoundOpen = true;
         },
         R::Broadcasting, R::Broadcasting},
        {"no right", S::Idle,
         [](StartFacts& f) {
             f.bRight = false;
             f.bSoundOpen = true;
         },
         R::NoRight, R::SoundOpen},
        {"sound open", S::Idle, [](StartFacts& f) { f.bSoundOpen = true; }, R::SoundOpen, R::SoundOpen},
        // A port that cannot be read holds back a broadcast, not a talk.
        {"sound unknown", S::Idle,
         [](StartFacts& f) {
             f.bSoundKnown = false;
             f.bSoundOpen = true;
         },
         R::None, R::SoundUnknown},
        // Where the component says free, the page's own session still answers.
        {"own talk with this device", S::Talking, none, R::DeviceTalking, R::DeviceTalking},
        {"own ask with another", S::Requesting, [](StartFacts& f) { f.strDevice = kOther; },
         R::OtherDeviceTalking, R::DeviceTalking},
        {"own broadcast", S::Broadcasting, none, R::Broadcasting, R::Broadcasting},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const TalkSession session = SessionIn(c.eSession);
        for (TalkKind eKind : {TalkKind::Talk, TalkKind::Broadcast}) {
            StartFacts facts;
            facts.eKind = eKind;
            facts.strDevice = kDevice;
            facts.nListed = 3;
            c.facts(facts);
            EXPECT_EQ(session.CanStart(facts), eKind == TalkKind::Talk ? c.eTalk : c.eBroadcast)
                << (eKind == TalkKind::Talk ? "talk" : "broadcast");
        }
    }
}

TEST(TalkSession, TheStopsAnswerIsToldOnlyForATalkThatRan)
{
    struct Case {
        const char* pszName;
        TalkState eFrom;
        bool bTellStop;
        StopAnswer eAnswer;
    };
    const std::vector<Case> cases = {
        {"the operator stops a talk", TalkState::Talking, true, StopAnswer::Tell},
        {"the operator stops an ask", TalkState::Requesting, true, StopAnswer::Quiet},
        {"the page ends a talk", TalkState::Talking, false, StopAnswer::Quiet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        TalkSession session = SessionIn(c.eFrom);
        ASSERT_TRUE(session.End(c.bTellStop));
        EXPECT_EQ(session.Stopping(), kDevice);
        EXPECT_EQ(session.AnswerStop(kOther), StopAnswer::NotOurs);
        EXPECT_EQ(session.AnswerStop(kDevice), c.eAnswer);
        // Answered once.
        EXPECT_EQ(session.AnswerStop(kDevice), StopAnswer::NotOurs);
        EXPECT_EQ(session.Stopping(), "");
    }
    TalkSession session = SessionIn(TalkState::Talking);
    session.End(true);
    session.ForgetStop();
    EXPECT_EQ(session.AnswerStop(kDevice), StopAnswer::NotOurs);
}

TEST(TalkSession, ARestartWaitsForItsDevicesStop)
{
    TalkSession idle;
    EXPECT_FALSE(idle.PlanRestart());
    EXPECT_FALSE(idle.RestartWaits(""));

    TalkSession session = SessionIn(TalkState::Talking);
    ASSERT_TRUE(session.PlanRestart());
    session.End();
    EXPECT_TRUE(session.RestartWaits(kDevice));
    EXPECT_FALSE(session.RestartWaits(kOther));
    EXPECT_EQ(session.TakeRestart(), kDevice);
    EXPECT_EQ(session.TakeRestart(), "");
    EXPECT_FALSE(session.RestartWaits(kDevice));

    TalkSession cancelled = SessionIn(TalkState::Requesting);
    cancelled.PlanRestart();
    cancelled.CancelRestart();
    EXPECT_FALSE(cancelled.RestartWaits(kDevice));
}

}  // namespace
}  // namespace GXM
