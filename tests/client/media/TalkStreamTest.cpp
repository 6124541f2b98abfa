// The talk component over the SDK entity, with a stand-in for media transit
// that answers (or holds) each request: results, states, filters, time-outs,
// broadcast, device-to-device talk and the notices that end a talk.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "Module/FacadeEnv.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/TalkMsg.h"
#include "client/media/CTalkStream.h"
#include "client/media/ITalkStreamListener.h"

namespace {

using RWSdk::RWSDK_CMD_START_TALK_EX;
using RWSdk::RWSDK_CMD_STOP_TALK_EX;

// Does nothing, since these tests never look at audio data. It exists to give the talk a non-null
// callback; StartTalk refuses a null one with -7001.
int OnAudio(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

// One record serves all four listener callbacks, so a field its callback has no value for stays
// zero: a stop has session 0, a timeout has result 0. The camera is copied into a string, so the
// event does not depend on the callback's pointer after it returns.
struct TalkEvent {
    std::string kind;  // "start", "stop", "timeout", "exception"
    int result = 0;
    long session = 0;
    std::string camera;
    long state = 0;
    // Filled by start results alone. The first fixture test expects 1, 16 and 8000 here, the same
    // audio type, bits and sample rate that went out in the start request.
    long extra[3] = {0, 0, 0};
};

// Stores events under a mutex, because callbacks may arrive on another thread while the test waits
// or reads. Nothing is ever removed, so counts run from the creation of the log.
class TalkLog : public GXM::ITalkStreamListener {
public:
    int OnStartTalkResult(int r, const char* camera, int s, long a, long b, long c, long st) override
    {
        TalkEvent e{"start", r, s, camera, st};
        e.extra[0] = a;
        e.extra[1] = b;
        e.extra[2] = c;
        return Add(e);
    }
    int OnStopTalkResult(int r, const char* camera, long st) override
    {
        return Add({"stop", r, 0, camera, st});
    }
    int OnTalkTimeOut(int s, const char* camera, long st) override
    {
        return Add({"timeout", 0, s, camera, st});
    }
    int OnTalkException(int r, long s, const char* camera, long st) override
    {
        return Add({"exception", r, s, camera, st});
    }
    // Returns copies in order of arrival, so the caller can inspect them without the lock while
    // further events are added.
    std::vector<TalkEvent> Of(const std::string& kind)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<TalkEvent> out;
        for (const TalkEvent& e : m_events)
            if (e.kind == kind)
                out.push_back(e);
        return out;
    }
    // Waits until the log holds at least count events of the kind in total, counting those
    // recorded before the call. An event that came early is therefore not missed, but a test that
    // repeats a talk must pass the earlier count plus one. Returns false when ms milliseconds pass
    // first.
    bool WaitFor(const std::string& kind, size_t count = 1, int ms = 60000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            size_t n = 0;
            // The comparison adds 1 for a match and 0 otherwise.
            for (const TalkEvent& e : m_events)
                n += e.kind == kind;
            return n >= count;
        });
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events.size();
    }

private:
    // The lock is released before the notification, so a woken waiter can take the mutex at once.
    // The 0 returned here is also what the callbacks return to the component.
    int Add(const TalkEvent& e)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_events.push_back(e);
        }
        m_cond.notify_all();
        return 0;
    }
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<TalkEvent> m_events;
};

class TalkStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_env.SetLoggedIn(true);
        ASSERT_EQ(0, m_talk.Init(m_env.m_entity.get()));
        // The filter -1 takes in talks of any state: the tests below start talks with states such
        // as 3, 4 and 7 and expect all of them in m_all.
        ASSERT_EQ(0, m_talk.AddListen(&m_all, -1));
    }
    void TearDown() override { m_talk.DetachComponent(); }

    rwsdktest::StandInModule* Transit() { return m_env.Module(RWSdk::RWSDK_MDL_TRANSIT); }
    // What the transit stand-in received of one type.
    std::vector<rwsdktest::Received> Sent(int typeId)
    {
        std::vector<rwsdktest::Received> out;
        // Only requests already answered: the answer is written into the
        // message on the module's thread.
        for (const rwsdktest::Received& r : Transit()->All())
            if (r.typeId == typeId && m_env.Log(RWSdk::RWSDK_FUNC_MDL_TALK).Has(r.sequence))
                out.push_back(r);
        return out;
    }
    bool WaitSent(int typeId, size_t count)
    {
        // Polls up to 3000 times with 10 ms sleeps, so it gives up after roughly 30 seconds.
        // Reaching more than count also succeeds, which is why tests that need an exact number
        // compare the size of Sent afterwards.
        for (int i = 0; i < 3000 && Sent(typeId).size() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Sent(typeId).size() >= count;
    }
    // A notice as the SDK's callback thread hands it over.
    void Deliver(RWSdk::RWSDKCBMessage& notice) { GXM::CTalkStream::RWSDKCallback(0, &notice, &m_talk); }

    // Members are destroyed in reverse order: first the component, then the environment with the
    // entity it was given, and last this listener. Keep this order, so that what the component
    // points to outlives it.
    TalkLog m_all;
    rwsdktest::FacadeEnv m_env;
    GXM::CTalkStream m_talk;
};

TEST(TalkStreamArgs, RefusalsBeforeAndWithoutATalk)
{
    GXM::CTalkStream talk;
    TalkLog log;
    int audio = 0, bits = 0, rate = 0;
    // The calls sit in the table's initialisers, which run from top to bottom while the array is
    // built. Row order therefore matters: "listener again" is refused because the row above it
    // added the same listener, and the second delete fails because the first succeeded.
    struct Row {
        const char* what;
        // Holds the finished result; the loop below compares and calls nothing.
        int got;
        int want;
    } rows[] = {
        {"init without entity", talk.Init(nullptr), -7001},
        {"init again", talk.Init(nullptr), 0},
        {"start without facade", talk.StartTalk("DEV1$1$0$1", 1, OnAudio, nullptr, -1), -7001},
        {"stop without facade", talk.StopTalk("DEV1$1$0$1", 1), -7001},
        {"broadcast without facade", talk.StartBroadCast(OnAudio, nullptr, -1), -7001},
        {"run status", talk.RunStatus(), -7002},
        {"period 0", talk.SetReGetStreamTime(0), -7002},
        {"protocol 2", talk.SetDefaultMediaTran(2, 14, 8, 16000), 0},
        {"protocol 3", talk.SetDefaultMediaTran(3, 1, 16, 8000), -7002},
        {"protocol -1", talk.SetDefaultMediaTran(-1, 1, 16, 8000), -7002},
        {"defaults", talk.GetDefaultMediaTran(&audio, &bits, &rate), 0},
        {"listener", talk.AddListen(&log, 7), 0},
        {"listener again", talk.AddListen(&log, 5), -7001},
        {"null listener", talk.AddListen(nullptr, 5), -7001},
        {"delete listener", talk.DeleteListen(&log), 0},
        {"delete again", talk.DeleteListen(&log), -7001},
        {"no client component", talk.SetClientComponent(nullptr), -1},
        {"talk log without facade", talk.UploadTalklog(0, 1, 1, 1, 2, "DEV1$1$0$1", "x"), -1},
        {"empty broadcast camera", talk.AddBroadCastCam("", 1), -1},
        {"dev to dev without names", talk.StartDevToDevTalk("", "B", nullptr, nullptr, 1), -7001},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.want, row.got) << row.what;
    // The row for protocol 2 stored 14, 8 and 16000. The refused rows for 3 and -1 tried 1, 16 and
    // 8000, and the defaults were read after them, so any leak from a refused call would show
    // here.
    EXPECT_EQ(14, audio) << "protocol 3 kept the earlier values";
    EXPECT_EQ(8, bits);
    EXPECT_EQ(16000, rate);
}

TEST_F(TalkStreamTest, ATalkStartsReportsAndStops)
{
    TalkLog seven;
    TalkLog five;
    ASSERT_EQ(0, m_talk.AddListen(&seven, 7));
    ASSERT_EQ(0, m_talk.AddListen(&five, 5));
    // Missing arguments give -7001, while a call that does not fit the current state, such as a
    // second start or a stop without a talk, gives -7002.
    EXPECT_EQ(-7001, m_talk.StartTalk("", 1, OnAudio, nullptr, 7));
    EXPECT_EQ(-7001, m_talk.StartTalk("DEV1$1$0$1", 1, nullptr, nullptr, 7));
    EXPECT_EQ(-7002, m_talk.StopTalk("DEV1$1$0$1", 1)) << "no talk of that camera";

    int user = 0;
    // The positive return value is the session number, which must come back in the start event and
    // as the result of StopTalk.
    const int session = m_talk.StartTalk("DEV1$1$0$1", 2, OnAudio, &user, 7);
    ASSERT_GT(session, 0);
    EXPECT_EQ(1, m_talk.RunStatus());
    EXPECT_EQ(-7002, m_talk.StartTalk("DEV1$1$0$2", 2, OnAudio, &user, 7)) << "one talk at a time";
    EXPECT_EQ(-7002, m_talk.StartBroadCast(OnAudio, &user, 7));
    EXPECT_EQ(-1, m_talk.AddBroadCastCam("DEV1$1$0$2", 2));
    ASSERT_TRUE(WaitSent(RWSDK_CMD_START_TALK_EX, 1));
    EXPECT_EQ(1u, Sent(RWSDK_CMD_START_TALK_EX).size()) << "the refused start never reached the SDK";
    // The cast gives null if the payload is of another type, so it is checked before the fields
    // are read.
    auto* sent = dynamic_cast<RWSdk::StartTalkExMsg*>(Sent(RWSDK_CMD_START_TALK_EX)[0].Payload());
    ASSERT_NE(nullptr, sent);
    EXPECT_STREQ("DEV1$1$0$1", sent->m_szId);
    EXPECT_EQ(2, sent->m_nTalkType);
    // This test sets no media defaults, so type 1, 16 bits, 8000 and transport 1 are what the
    // component uses by itself.
    EXPECT_EQ(1, sent->m_nAudioType);
    EXPECT_EQ(16, sent->m_nAudioBits);
    EXPECT_EQ(8000, sent->m_nSampleRate);
    EXPECT_EQ(1, sent->m_nTransportType);
    EXPECT_EQ(&user, sent->m_pUserData);

    ASSERT_TRUE(m_all.WaitFor("start"));
    TalkEvent started = m_all.Of("start")[0];
    EXPECT_EQ(0, started.result);
    EXPECT_EQ(session, started.session);
    EXPECT_EQ("DEV1$1$0$1", started.camera);
    EXPECT_EQ(7, started.state);
    EXPECT_EQ(1, started.extra[0]);
    EXPECT_EQ(16, started.extra[1]);
    EXPECT_EQ(8000, started.extra[2]);
    ASSERT_TRUE(seven.WaitFor("start"));
    EXPECT_EQ("DEV1$1$0$1", m_talk.GetTalkCamID());

    EXPECT_EQ(session, m_talk.StopTalk("DEV1$1$0$1", 2));
    ASSERT_TRUE(m_all.WaitFor("stop"));
    EXPECT_EQ(0, m_all.Of("stop")[0].result);
    // A start event carries the talk's state, 7 even for m_all, but a stop event carries the
    // filter the listener was added with: -1 for m_all and 7 for seven.
    EXPECT_EQ(-1, m_all.Of("stop")[0].state) << "the listener's own filter";
    ASSERT_TRUE(seven.WaitFor("stop"));
    EXPECT_EQ(7, seven.Of("stop")[0].state);
    EXPECT_EQ(0, m_talk.RunStatus());
    EXPECT_EQ("", m_talk.GetTalkCamID());
    EXPECT_EQ(0u, five.Count()) << "talks of state 7 only";
    // Both listeners are locals that are gone before TearDown detaches the component, so they must
    // be removed here.
    EXPECT_EQ(0, m_talk.DeleteListen(&seven));
    EXPECT_EQ(0, m_talk.DeleteListen(&five));
}

TEST_F(TalkStreamTest, AFailedStartResultEndsTheTalk)
{
    Transit()->m_answer = RWSdk::RWSDK_RET_SENDDATA_FAILED;
    const int session = m_talk.StartTalk("DEV1$1$0$1", 1, OnAudio, nullptr, 3);
    // The start call still returns a session; the failure is reported later, through the start
    // event.
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_all.WaitFor("start"));
    EXPECT_EQ(RWSdk::RWSDK_RET_SENDDATA_FAILED, m_all.Of("start")[0].result);
    // Read as soon as the event has arrived, so the component has to leave the talk state before
    // it tells its listeners.
    EXPECT_EQ(0, m_talk.RunStatus());
    EXPECT_EQ(-7002, m_talk.StopTalk("DEV1$1$0$1", 1)) << "the failed talk is gone";
}

TEST_F(TalkStreamTest, AStartWithoutResultTimesOutAndIsStopped)
{
    ASSERT_EQ(0, m_talk.SetReGetStreamTime(200));
    // The stand-in keeps the start request unanswered.
    Transit()->m_onRequest = [](RWSdk::RWSDKMessage* msg) {
        // True holds the request back. Stop requests give false and are answered, which the wait
        // below needs because Sent leaves out unanswered requests.
        return msg->GetPayload()->m_nTypeId == RWSDK_CMD_START_TALK_EX;
    };
    const int session = m_talk.StartTalk("DEV1$1$0$1", 1, OnAudio, nullptr, 4);
    ASSERT_GT(session, 0);
    ASSERT_TRUE(m_all.WaitFor("timeout", 1, 60000));
    const TalkEvent e = m_all.Of("timeout")[0];
    EXPECT_EQ(session, e.session);
    EXPECT_EQ("DEV1$1$0$1", e.camera);
    EXPECT_EQ(4, e.state);
    ASSERT_TRUE(WaitSent(RWSDK_CMD_STOP_TALK_EX, 1));
    EXPECT_EQ(0, m_talk.RunStatus());
    EXPECT_TRUE(m_all.Of("start").empty());
    Transit()->m_onRequest = nullptr;
}

TEST_F(TalkStreamTest, BroadcastStartsAndStopsEveryListedCamera)
{
    EXPECT_EQ(-7002, m_talk.StopBroadCast()) << "no broadcast runs";
    ASSERT_EQ(0, m_talk.AddBroadCastCam("DEV1$1$0$1", 2));
    ASSERT_EQ(0, m_talk.AddBroadCastCam("DEV1$1$0$2", 2));
    ASSERT_EQ(0, m_talk.AddBroadCastCam("DEV1$1$0$1", 2)) << "listed once";
    ASSERT_EQ(0, m_talk.AddBroadCastCam("DEV1$1$0$3", 2));
    ASSERT_EQ(0, m_talk.DelBroadCastCam("DEV1$1$0$3"));
    ASSERT_EQ(0, m_talk.StartBroadCast(OnAudio, nullptr, 6));
    // The status is 0 when idle, 1 during a talk and 2 during a broadcast.
    EXPECT_EQ(2, m_talk.RunStatus());
    EXPECT_EQ(-7002, m_talk.StartTalk("DEV1$1$0$1", 1, OnAudio, nullptr, 6));
    EXPECT_EQ(-1, m_talk.ClearBroadCastCam());
    ASSERT_TRUE(m_all.WaitFor("start", 2));
    std::vector<std::string> cameras;
    for (const rwsdktest::Received& r : Sent(RWSDK_CMD_START_TALK_EX))
        cameras.push_back(dynamic_cast<RWSdk::StartTalkExMsg*>(r.Payload())->m_szId);
    // Camera 1 was added twice but is sent once, and camera 3 was deleted before the start, which
    // leaves two requests in list order.
    EXPECT_EQ((std::vector<std::string>{"DEV1$1$0$1", "DEV1$1$0$2"}), cameras);
    EXPECT_EQ("", m_talk.GetTalkCamID()) << "a broadcast is no talk";

    ASSERT_EQ(0, m_talk.StopBroadCast());
    EXPECT_EQ(0, m_talk.RunStatus());
    ASSERT_TRUE(WaitSent(RWSDK_CMD_STOP_TALK_EX, 2));
    ASSERT_TRUE(m_all.WaitFor("stop", 2));
    // The list was emptied: a new broadcast sends nothing.
    ASSERT_EQ(0, m_talk.StartBroadCast(OnAudio, nullptr, 6));
    // Sent accumulates over the whole test, so the 2 are still those of the first broadcast.
    EXPECT_EQ(2u, Sent(RWSDK_CMD_START_TALK_EX).size());
    ASSERT_EQ(0, m_talk.StopBroadCast());
}

TEST_F(TalkStreamTest, DeviceToDeviceTalkUsesTwoTalks)
{
    int local = 0;
    int remote = 0;
    ASSERT_EQ(0, m_talk.StartDevToDevTalk("DEVA", "DEVB", &local, &remote, 9));
    EXPECT_GT(local, 0);
    EXPECT_GT(remote, 0);
    EXPECT_EQ(1, m_talk.RunStatus());
    ASSERT_TRUE(m_all.WaitFor("start", 2));
    std::vector<rwsdktest::Received> starts = Sent(RWSDK_CMD_START_TALK_EX);
    ASSERT_EQ(2u, starts.size());
    for (const rwsdktest::Received& r : starts)
        EXPECT_EQ(3, dynamic_cast<RWSdk::StartTalkExMsg*>(r.Payload())->m_nTalkType);
    // Both names must match the running pair; the right second device alone does not stop it.
    EXPECT_EQ(-7002, m_talk.StopDevToDevTalk("DEVX", "DEVB"));
    // One call ends both talks, as the two stop requests show, but it returns the remote session
    // number.
    EXPECT_EQ(remote, m_talk.StopDevToDevTalk("DEVA", "DEVB"));
    ASSERT_TRUE(WaitSent(RWSDK_CMD_STOP_TALK_EX, 2));
    ASSERT_TRUE(m_all.WaitFor("stop", 2));
    EXPECT_EQ(0, m_talk.RunStatus());
}

TEST_F(TalkStreamTest, ExceptionsAndRtspCutsEndTheirTalk)
{
    struct Row {
        const char* what;
        bool rtspCut;
        bool otherSession;  // the notice names another session
    } rows[] = {
        {"exception of the talk", false, false},
        {"exception of another session", false, true},
        {"RTSP cut of the talk", true, false},
        {"RTSP cut of another session", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Requests and events pile up over the four rows, so each row measures against its own
        // starting counts. The third row, for example, begins with one stop request, left by the
        // second row's StopTalk.
        const size_t stops = Sent(RWSDK_CMD_STOP_TALK_EX).size();
        const size_t exceptions = m_all.Of("exception").size();
        const size_t starts = m_all.Of("start").size();
        const int session = m_talk.StartTalk("DEV1$1$0$1", 1, OnAudio, nullptr, 2);
        ASSERT_GT(session, 0);
        ASSERT_TRUE(m_all.WaitFor("start", starts + 1));
        const int named = row.otherSession ? session + 1000 : session;
        if (row.rtspCut) {
            RWSdk::VideoRtspDisconnectMsg cut;
            cut.m_nSessionId = named;
            cut.m_nSessionKind = RWSdk::SessionNotfiyMsg::SESSION_TALK;
            cut.m_nResult = 55;
            Deliver(cut);
        } else {
            RWSdk::TalkExpctionMsg notice;
            // For the talk's own exception the second value is session + 7, so the component can
            // find the talk only by matching the session id.
            notice.m_nSessionId = named;
            // A media-server failure's form: the talk type, not the session, in the second value.
            notice.m_nValue2 = named + 7;
            notice.m_nTalkType = 1;
            notice.m_nResult = 55;
            Deliver(notice);
        }
        if (row.otherSession) {
            // Nothing ends; the talk is stopped by its caller.
            const size_t stopped = m_all.Of("stop").size();
            // Getting the session number back proves that the foreign notice left the talk
            // running.
            EXPECT_EQ(session, m_talk.StopTalk("DEV1$1$0$1", 1));
            ASSERT_TRUE(WaitSent(RWSDK_CMD_STOP_TALK_EX, stops + 1));
            ASSERT_TRUE(m_all.WaitFor("stop", stopped + 1));
            EXPECT_EQ(exceptions, m_all.Of("exception").size());
            continue;
        }
        ASSERT_TRUE(m_all.WaitFor("exception", exceptions + 1));
        // Takes the newest event, since the log still holds exceptions from earlier rows.
        const TalkEvent e = m_all.Of("exception").back();
        EXPECT_EQ(55, e.result);
        EXPECT_EQ(session, e.session);
        EXPECT_EQ("DEV1$1$0$1", e.camera);
        EXPECT_EQ(0, m_talk.RunStatus());
        if (row.rtspCut)
            EXPECT_TRUE(WaitSent(RWSDK_CMD_STOP_TALK_EX, stops + 1)) << "a cut talk is stopped at the SDK";
        else
            EXPECT_EQ(stops, Sent(RWSDK_CMD_STOP_TALK_EX).size()) << "an exception is not stopped here";
    }
}

}  // namespace
