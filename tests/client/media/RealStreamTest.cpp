// The real-stream component over the SDK entity with stand-ins for the CMS
// module and media transit: results, filters, retries, time-outs and closes.
#include <gtest/gtest.h>

#include <set>

#include "DGP/DGroupParser.h"
#include "Module/SdkEnv.h"
#include "RealStreamEvents.h"
#include "Src/RWSDKMsgType.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/StreamWatch.h"
#include "platform/player/PlayerTestUtil.h"

namespace {

using realstream_test::Event;
using realstream_test::EventLog;

// Takes the stream data and drops it. GetStream refuses a null callback with -7001, so the cases
// that look only at events pass this one.
int NoData(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

// Gives each case a logged-in environment and an initialised stream component, with m_all already
// listening. Cases start streams on m_stream, steer the server's answers through m_env.Cms() and
// wait on an event log, since results arrive as events after the call has returned.
class RealStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.AddOrganisation();
        m_env.LoginAdmin();
        ASSERT_EQ(0, m_stream.Init(m_env.m_entity.get()));
        // The filter -1 lets events of every callback state through. The cases open with states
        // from 2 to 11 and can therefore all wait on this one log.
        ASSERT_EQ(0, m_stream.AddListen(&m_all, -1));
    }
    // Runs before the members are destroyed, so the component is detached while the entity and the
    // listener still exist.
    void TearDown() override { m_stream.DetachComponent(); }

    // The sessions a stream went through: the first and each re-open's new one.
    // Read from the events handed to a wait, or from a copy.
    static std::set<long> Chain(const std::vector<Event>& events, long first)
    {
        // One pass is enough because the events are in order of arrival: a session is in the set
        // before its own re-open is looked at. With first = 10 and re-opens 10 to 11 and 11 to 12,
        // the result is {10, 11, 12}; a re-open of an unrelated session 20 is skipped.
        std::set<long> chain{first};
        for (const Event& e : events)
            if (e.kind == "reget" && chain.count(e.session))
                chain.insert(e.other);
        return chain;
    }
    // Counts the re-opens of one stream by result, whatever session they were reported under. A
    // result of -1 counts attempts, 0 counts re-opens that succeeded.
    static int ReGets(const std::vector<Event>& events, long first, int result)
    {
        std::set<long> chain = Chain(events, first);
        int n = 0;
        for (const Event& e : events)
            n += e.kind == "reget" && chain.count(e.session) && e.result == result;
        return n;
    }
    // A stream that was re-opened may be reported closed under a later session than its first, so
    // the whole chain is searched.
    static bool Closed(const std::vector<Event>& events, long first)
    {
        std::set<long> chain = Chain(events, first);
        for (const Event& e : events)
            if (e.kind == "close" && chain.count(e.session))
                return true;
        return false;
    }

    // Members are destroyed in reverse order of declaration: m_stream goes first, then m_env, then
    // m_all. The component thus never outlives the entity it was given or the log it reports to,
    // so keep this order.
    EventLog m_all;
    rwsdktest::SdkEnv m_env;
    GXM::CRealStreamOperation m_stream;
};

// Runs without an entity, so it covers the calls that must fail before Init and the settings that
// work without it.
TEST(RealStreamArgs, BadArgumentsAndStatesAreRefused)
{
    GXM::CRealStreamOperation stream;
    EventLog listener;
    // The calls are made while the table is built, and a braced list is evaluated from top to
    // bottom. The listener rows depend on that: the second add fails because the first succeeded,
    // and the second delete fails because the first removed the listener. The delete passes 0
    // although the listener was added with 5, and still succeeds.
    struct Row {
        const char* what;
        int got;
        int want;
    } rows[] = {
        {"init without entity", stream.Init(nullptr), -7001},
        {"open before init", stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, -1, false), -7001},
        {"close before init", stream.CloseStream(3), -7001},
        {"run status before init", stream.RunStatus(), -7002},
        {"pause before init", stream.PauseVideo(3), -7001},
        {"lock before init", stream.LockVideo("DEV1$1$0$1", true), -7001},
        {"query before init", stream.QueryHDDeviceInfo("DEV1"), -1},
        {"interval 0", stream.SetReGetStreamTime(0), -7002},
        {"interval -5", stream.SetReGetStreamTime(-5), -7002},
        {"interval 100", stream.SetReGetStreamTime(100), 0},
        {"protocol 2", stream.SetDefaultMediaTran(2, 3), -7002},
        {"data type 0", stream.SetDefaultMediaTran(1, 0), -7002},
        {"data type 4", stream.SetDefaultMediaTran(1, 4), -7002},
        {"protocol 0 data 1", stream.SetDefaultMediaTran(0, 1), 0},
        {"null listener", stream.AddListen(nullptr, 1), -7001},
        {"listener", stream.AddListen(&listener, 5), 0},
        {"listener again", stream.AddListen(&listener, 7), -7001},
        {"delete listener", stream.DeleteListen(&listener, 0), 0},
        {"delete it again", stream.DeleteListen(&listener, 0), -7001},
        {"delete null", stream.DeleteListen(nullptr, 0), -7001},
        {"multicast", stream.EnableMultiCast(true), 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
}

// The counterpart of the case above after Init: RunStatus now gives 0, and closing session -1
// gives -7002.
TEST_F(RealStreamTest, CallsNeedACameraACallbackAndASession)
{
    EXPECT_EQ(0, m_stream.RunStatus());
    EXPECT_EQ(0, m_stream.Init(m_env.m_entity.get())) << "a second Init";
    EXPECT_EQ(-7001, m_stream.GetStream(nullptr, 0, NoData, nullptr, -1, false));
    EXPECT_EQ(-7001, m_stream.GetStream("", 0, NoData, nullptr, -1, false));
    EXPECT_EQ(-7001, m_stream.GetStream("DEV1$1$0$1", 0, nullptr, nullptr, -1, false));
    EXPECT_EQ(-7002, m_stream.CloseStream(-1));
    EXPECT_EQ(-7002, m_stream.LockVideo(nullptr, true));
    EXPECT_EQ(-1, m_stream.QueryHDDeviceStatus(nullptr));
    // A refused call reports its failure through the return value alone and sends no event.
    EXPECT_TRUE(m_all.All().empty());
}

// Two streams with states 5 and 9 are opened against listeners for 5, 7 and -1. The first sees one
// stream, the second none, the third both.
TEST_F(RealStreamTest, EventsReachTheListenersOfTheirCallbackState)
{
    EventLog five;
    EventLog seven;
    ASSERT_EQ(0, m_stream.AddListen(&five, 5));
    ASSERT_EQ(0, m_stream.AddListen(&seven, 7));
    EXPECT_EQ(-7001, m_stream.AddListen(&five, 7)) << "the first filter stays";
    const int s5 = m_stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, 5, false);
    ASSERT_GT(s5, 0);
    ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == s5; }));
    const int s9 = m_stream.GetStream("DEV1$1$0$1", 1, NoData, nullptr, 9, false);
    ASSERT_GT(s9, 0);
    ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == s9; }));

    // Checked after both opens have answered, so a single event here shows that the one with state
    // 9 was kept from this listener.
    ASSERT_EQ(1u, five.Of("get").size());
    EXPECT_EQ(s5, five.Of("get")[0].session);
    EXPECT_EQ(0, five.Of("get")[0].result);
    EXPECT_EQ(5, five.Of("get")[0].state);
    EXPECT_TRUE(seven.Of("get").empty());
    EXPECT_EQ(2u, m_all.Of("get").size());

    EXPECT_GT(m_stream.CloseStream(s5), 0);
    ASSERT_TRUE(m_all.WaitFor("close", [&](const Event& e) { return e.session == s5; }));
    // Waited for separately, because the arrival of an event at m_all does not show that it has
    // reached another listener.
    ASSERT_TRUE(five.WaitFor("close"));
    // A close event carries the filter the listener was added with, not the state of the stream:
    // the same close arrives as 5 here and as -1 at m_all.
    EXPECT_EQ(5, five.Of("close")[0].state) << "the listener's own filter";
    EXPECT_EQ(-1, m_all.Of("close")[0].state);
    EXPECT_EQ(0, m_all.Of("close")[0].result);
    EXPECT_TRUE(seven.All().empty());
    // These two logs are locals while m_stream lives on into TearDown, so they are taken off
    // before they go out of scope.
    EXPECT_EQ(0, m_stream.DeleteListen(&five, 5));
    EXPECT_EQ(0, m_stream.DeleteListen(&seven, 7));
}

TEST_F(RealStreamTest, FailedOpensAreRetriedOnlyWhileTheDeviceIsOnline)
{
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(150));
    // DEV2 is offline: its open fails and waits.
    const int offline = m_stream.GetStream("DEV2$1$0$1", 0, NoData, nullptr, 3, false);
    ASSERT_GT(offline, 0);
    ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == offline; }));
    EXPECT_NE(0, m_all.Of("get")[0].result);

    // DEV1 is online but the server refuses: retried every tick.
    m_env.Cms()->m_refuseAll = true;
    const int refused = m_stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, 4, false);
    // Opened alongside the refused stream and then closed, to show that a close ends the retries
    // while the other stream's go on.
    const int closed = m_stream.GetStream("DEV1$1$0$1", 1, NoData, nullptr, 4, false);
    ASSERT_GT(refused, 0);
    ASSERT_GT(closed, 0);
    // The failure must be in before the close, so that the close meets a stream already waiting
    // for a re-open.
    ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == closed && e.result != 0; }));
    EXPECT_GT(m_stream.CloseStream(closed), 0);
    ASSERT_TRUE(m_all.WaitUntil([&](const std::vector<Event>& events) { return Closed(events, closed); }));
    const int closedReGets = ReGets(m_all.All(), closed, -1);

    // The other stream serves as the clock. If the closed one had 2 attempts, this waits until the
    // refused one has 5, by which time further ticks have passed in which a wrong re-open would
    // have shown.
    ASSERT_TRUE(m_all.WaitUntil(
        [&](const std::vector<Event>& events) { return ReGets(events, refused, -1) >= closedReGets + 3; }));
    // One copy serves both checks, so they count the same moment.
    std::vector<Event> events = m_all.All();
    EXPECT_EQ(0, ReGets(events, offline, -1)) << "never re-opened while the device is offline";
    EXPECT_EQ(closedReGets, ReGets(events, closed, -1)) << "no re-open after the close";

    // The device comes online and the server answers again.
    ASSERT_EQ(0, m_env.m_entity->GetGroupParser(2)->SetDeviceStatus("DEV2", 1));
    m_env.Cms()->m_refuseAll = false;
    // Only successes are counted, because DEV2 may still be refused once or more between the two
    // lines above. Exactly one per stream is expected: a success ends the retries.
    ASSERT_TRUE(m_all.WaitUntil([&](const std::vector<Event>& events) {
        return ReGets(events, offline, 0) == 1 && ReGets(events, refused, 0) == 1;
    }));
    events = m_all.All();
    const std::set<long> chain = Chain(events, offline);
    Event back;
    for (const Event& e : events)
        if (e.kind == "reget" && e.result == 0 && chain.count(e.session))
            back = e;
    // The re-opened stream keeps the state that was passed to GetStream.
    EXPECT_EQ(3, back.state);
    // The live session is now the one in the event's other field; the number GetStream returned
    // belongs to the failed open.
    EXPECT_GT(m_stream.CloseStream(int(back.other)), 0);
    ASSERT_TRUE(m_all.WaitFor("close", [&](const Event& e) { return e.session == back.other; }));
}

TEST_F(RealStreamTest, AnOpenWithoutFirstDataTimesOutOnceAndIsClosed)
{
    ASSERT_EQ(0, m_stream.SetFirstDataTimeOut(400));
    // Shorter than the first-data time of 400, so re-open ticks fall within the wait and must
    // leave this stream alone.
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(100));
    // The stand-in transit never reports first data.
    const int session = m_stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, 8, false);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_all.WaitFor("timeout", [&](const Event& e) { return e.session == session; }));
    // No CloseStream call is made here: the time-out itself leads to the close, and the session is
    // gone from the transit afterwards.
    ASSERT_TRUE(m_all.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    EXPECT_EQ(8, m_all.Of("timeout")[0].state);
    EXPECT_EQ(1u, m_all.Of("timeout").size());
    EXPECT_TRUE(m_all.Of("reget").empty()) << "a timed-out stream is closed, not re-opened";
    EXPECT_EQ(nullptr, m_env.Transit()->GetRealSession(session).get());
}

TEST_F(RealStreamTest, ClosingDuringAReopenClosesTheReplacementToo)
{
    // The first open has to fail, since a failed open is what makes the component try again.
    m_env.Cms()->m_refuseAll = true;
    const int session = m_stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, 2, false);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == session; }));
    // The next re-open stays outstanding at the server.
    m_env.Cms()->m_holdRequests = true;
    m_env.Cms()->m_refuseAll = false;
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(100));
    // The result -1 arrives although the server is still holding the request, so it announces the
    // attempt and not its outcome. The event already names the replacement session.
    ASSERT_TRUE(
        m_all.WaitFor("reget", [&](const Event& e) { return e.session == session && e.result == -1; }));
    const long replacement = m_all.Of("reget")[0].other;
    ASSERT_TRUE(player_test::PollUntil(
        [&] { return bool(m_env.Transit()->GetRealSession(int(replacement))); }, 30000));

    // The caller knows just the old session, so closing that one must also take down the
    // replacement, which the transit is polled for below.
    EXPECT_GT(m_stream.CloseStream(session), 0);
    ASSERT_TRUE(m_all.WaitFor("close"));
    EXPECT_EQ(session, m_all.Of("close")[0].session) << "reported under the old session";
    ASSERT_TRUE(
        player_test::PollUntil([&] { return !m_env.Transit()->GetRealSession(int(replacement)); }, 30000));
    m_env.Cms()->AnswerHeld();
    // The one event counted is the announcement with -1; the released answer must not add one with
    // 0.
    EXPECT_EQ(1u, m_all.Of("reget").size()) << "the late answer is not a re-open";
}

// A close sent while the server refuses the open: the refusal and the close's answer race to
// the component, and whichever comes first, the close is reported.
TEST_F(RealStreamTest, AStreamClosedWhileItsOpenIsRefusedIsReportedClosed)
{
    m_env.Cms()->m_refuseAll = true;
    // Either order of the two answers can occur in a given round, so the round is repeated to give
    // both a chance. The close is sent without waiting for the open's result, which keeps the race
    // open.
    for (int i = 0; i < 30; ++i) {
        const int session = m_stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, 6, false);
        ASSERT_GT(session, 0);
        EXPECT_GT(m_stream.CloseStream(session), 0);
        ASSERT_TRUE(m_all.WaitFor(
            "close", [&](const Event& e) { return e.session == session; }, 30000))
            << "close " << i;
    }
    EXPECT_TRUE(m_all.Of("reget").empty()) << "no stream closed is opened again";
}

// A reopen that the server never answers is given up after the first-data time, without a close
// report, and the stream is opened again at the next tick until an answer comes.
TEST_F(RealStreamTest, AnUnansweredReopenIsGivenUpAndTriedAgain)
{
    m_env.Cms()->m_refuseAll = true;
    const int session = m_stream.GetStream("DEV1$1$0$1", 0, NoData, nullptr, 6, false);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == session; }));
    m_env.Cms()->m_holdRequests = true;
    m_env.Cms()->m_refuseAll = false;
    // Here this time limits the wait for the server's answer to a re-open, not the wait for data
    // on an open stream.
    ASSERT_EQ(0, m_stream.SetFirstDataTimeOut(400));
    ASSERT_EQ(0, m_stream.SetReGetStreamTime(100));
    // A third attempt means that at least two earlier ones were given up, since none has been
    // answered.
    ASSERT_TRUE(m_all.WaitUntil([&](const std::vector<Event>& events) {
        return ReGets(events, session, -1) >= 3;
    })) << "reopens go on while none is answered";
    EXPECT_TRUE(m_all.Of("close").empty()) << "a given-up reopen is closed quietly";
    // Unlike a first open that gets no data, an unanswered re-open gives no time-out event either.
    EXPECT_TRUE(m_all.Of("timeout").empty());

    // From here new requests are answered, while those already held stay held until AnswerHeld.
    // The success counted below therefore comes from a fresh attempt.
    m_env.Cms()->m_holdRequests = false;
    ASSERT_TRUE(
        m_all.WaitUntil([&](const std::vector<Event>& events) { return ReGets(events, session, 0) == 1; }));
    Event back;
    // No chain is needed to find the success, as this case has a single stream.
    for (const Event& e : m_all.Of("reget"))
        if (e.result == 0)
            back = e;
    EXPECT_EQ(6, back.state);
    EXPECT_GT(m_stream.CloseStream(int(back.other)), 0);
    ASSERT_TRUE(m_all.WaitFor("close", [&](const Event& e) { return e.session == back.other; }));
    m_env.Cms()->AnswerHeld();
}

// The two flags act independently in the request: preview sets the by-device mark and passes on
// the channel index 3, while variant sets multicast and moves the track from 701 to 901. With both
// on, the request shows 1, 1, 901 and 3.
TEST_F(RealStreamTest, EachOpenFormUsesItsFacadeCall)
{
    struct Row {
        const char* what;
        bool preview;
        bool variant;
        uint8_t byDevice;
        uint8_t multicast;
        int trackId;
        int channelIndex;
    } rows[] = {
        {"plain", false, false, 0, 0, 701, 0},
        {"variant", false, true, 0, 1, 901, 0},
        {"preview", true, false, 1, 0, 701, 3},
        {"preview variant", true, true, 1, 1, 901, 3},
    };
    ASSERT_EQ(0, m_stream.SetDefaultMediaTran(0, 2));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int session = row.preview
                                ? m_stream.GetStreamPreview("DEV1", 1, 3, NoData, nullptr, 11, row.variant)
                                : m_stream.GetStream("DEV1$1$0$1", 1, NoData, nullptr, 11, row.variant);
        ASSERT_GT(session, 0);
        // The open has to be answered before LastOpen is read, otherwise it could still return the
        // request of the row before.
        ASSERT_TRUE(m_all.WaitFor("get", [&](const Event& e) { return e.session == session; }));
        const RWSdk::OpenVideoExMsg open = m_env.Cms()->LastOpen();
        // The number GetStream returns is the sequence of the request, which is how an answer can
        // be matched to its stream.
        EXPECT_EQ(session, open.m_nSequence);
        EXPECT_EQ(row.byDevice, open.m_bByDevice);
        EXPECT_EQ(row.multicast, open.m_bMulticast);
        EXPECT_EQ(row.trackId, open.m_nTrackId);
        EXPECT_EQ(row.channelIndex, open.m_nChannelIndex);
        EXPECT_EQ(1, open.m_nStreamType);
        EXPECT_EQ(2, open.m_nMediaType) << "the data type set for every open";
        EXPECT_GT(m_stream.CloseStream(session), 0);
        ASSERT_TRUE(m_all.WaitFor("close", [&](const Event& e) { return e.session == session; }));
    }
}

// How long a stream has been silent, on the clock the case drives: the set time of silence
// is reached at that time and not a millisecond before, a pause is no silence, and a resumed
// stream is timed from its resume.
TEST(StreamWatchClock, SilenceIsTimedOnTheClockItIsGiven)
{
    // The clock captures this variable by reference, so assigning to it moves time and the case
    // needs no sleeping.
    int64_t nowMs = 1000;
    GXM::StreamWatch::SetClock([&] { return nowMs; });
    int delivered = 0;
    auto count = [](int, int, const char*, int, const unsigned char*, int, void* user) {
        ++*static_cast<int*>(user);
        return 0;
    };
    // Two pointers are in play: the key goes to OnData as its user argument, and the watch passes
    // &delivered on to the callback.
    void* key = GXM::StreamWatch::Add(count, &delivered);
    // The answer -1 stands for no silence to measure: before data, while paused and after removal.
    // A 0 means that data has come just now.
    EXPECT_EQ(-1, GXM::StreamWatch::SilentFor(key)) << "before any data";
    const unsigned char data[4] = {0, 0, 0, 1};
    EXPECT_EQ(0, GXM::StreamWatch::OnData(1, 1, "CAM", 0, data, 4, key));
    EXPECT_EQ(1, delivered);
    // The data came at 1000, so 2999 gives 1999 and 3000 gives 2000.
    const struct {
        int64_t atMs;
        int64_t silentMs;
    } steps[] = {{1000, 0}, {2999, 1999}, {3000, 2000}, {61000, 60000}};
    for (const auto& step : steps) {
        nowMs = step.atMs;
        EXPECT_EQ(step.silentMs, GXM::StreamWatch::SilentFor(key)) << "at " << step.atMs;
    }
    GXM::StreamWatch::SetPaused(key, true);
    nowMs = 90000;
    EXPECT_EQ(-1, GXM::StreamWatch::SilentFor(key)) << "paused";
    // The resume at 90000 becomes the new start. At 90500 the silence is 500, not the 89500 since
    // the last data.
    GXM::StreamWatch::SetPaused(key, false);
    nowMs = 90500;
    EXPECT_EQ(500, GXM::StreamWatch::SilentFor(key)) << "timed from the resume";
    GXM::StreamWatch::Remove(key);
    EXPECT_EQ(-1, GXM::StreamWatch::SilentFor(key)) << "removed";
    // The key is no longer known, so data for it gets -1 where it got 0 before.
    EXPECT_EQ(-1, GXM::StreamWatch::OnData(1, 1, "CAM", 0, data, 4, key));
    // The clock is shared by the whole process and refers to a local of this case, so it must be
    // taken out before the case returns.
    GXM::StreamWatch::SetClock(nullptr);
}

}  // namespace
