/*
 * Tests the message handling that the SDK's modules share: dispatch to the request, response and
 * notification handlers, the map of waiting requests and its expiry, the queue length rules, and
 * pushes held back on a module thread. Small module classes record what reaches them or run a job
 * on their own thread, and the tests post messages between them. Handlers run on the module's
 * thread, so tests synchronise through WaitLog or an event, or stop the module, before they read
 * results. Reference counts are compared to prove who still holds a message or a queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "Module/MsgCleanupStrategy.h"
#include "Module/RWSDKModule.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/CleanupMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "Src/msg/LoginMsg.h"
#include "wbl/sync/DEvent.h"

using namespace RWSdk;
using wbl::DRefPtr;

namespace {

// A module that records what reaches each handler and answers or forwards
// as it is told.
class ScriptedModule : public RWSDKModule {
public:
    ScriptedModule() : RWSDKModule(RWSDK_MDL_EXTRA, nullptr) {}
    // The thread has to end here and not in the base destructor: its handlers are overrides of
    // this class and use the mutex, log and event below, which are gone by the time the base
    // destructor runs.
    ~ScriptedModule() override { Stop(); }

    // Values copied while the message is handled. The message itself travels on and changes its
    // kind and result when it is answered, so a pointer to it would show later values.
    struct Seen {
        std::string handler;
        int typeId;
        int kind;
        int result;
        size_t routeSize;
    };

    // Request handler: forward to m_forwardTo (own queue as reply address) when
    // set; otherwise keep it waiting when m_keep; otherwise return m_requestResult
    // (0 answers with ReturnMsg(0) when m_answer).
    RWSDKModule* m_forwardTo = nullptr;
    bool m_keep = false;
    bool m_answer = true;
    int m_requestResult = 0;
    int m_responseResult = 0;  // result this module returns an answer with
    bool m_refuse = false;

    // Returns a copy taken under the lock, so a test can go through it while the module thread
    // adds entries.
    std::vector<Seen> Log()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    // True once at least n entries exist, also when they were logged before the call. The count is
    // checked again after each wake-up, because one wake-up can stand for several entries. The 30
    // seconds apply to each wait, not to the total.
    bool WaitLog(size_t n)
    {
        while (Log().size() < n)
            if (m_event.Wait(30000) != 0)
                return false;
        return true;
    }
    bool Accept(RWSDKCBMessage* payload) override { return !m_refuse && RWSDKModule::Accept(payload); }

    using RWSDKModule::PopWaitingMsg;
    using RWSDKModule::PushWaitingMsg;

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override
    {
        Note("request", msg);
        if (m_forwardTo)
            return PostMsg(this, msg, m_forwardTo, false) == 0 ? 0 : RWSDK_RET_SENDDATA_FAILED;
        // The request is kept under its sequence number, and 0 tells the base class that it needs
        // no answer now. The cleanup tick can answer it later, once it has expired.
        if (m_keep) {
            PushWaitingMsg(msg->GetPayload()->m_nSequence, msg);
            return 0;
        }
        // Answers here just for 0. Any other result is returned, and the base class sends it back
        // as the answer.
        if (m_requestResult == 0 && m_answer)
            ReturnMsg(msg, 0);
        return m_requestResult;
    }
    int DealWithOneResponse(RWSDKMessage* msg) override
    {
        Note("response", msg);
        ReturnMsg(msg, m_responseResult);
        return 0;
    }
    int DealWithOneMsg(RWSDKMessage* msg) override
    {
        Note("notify", msg);
        return 0;
    }

private:
    // The entry is in the log and the lock released before the event is set, so a woken WaitLog
    // finds the entry and does not have to wait for the mutex.
    void Note(const char* handler, RWSDKMessage* msg)
    {
        RWSDKCBMessage* p = msg->GetPayload();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_log.push_back(Seen{handler, p->m_nTypeId, p->m_nKind, p->m_nResult, msg->m_route.size()});
        }
        m_event.Set();
    }
    std::mutex m_mutex;
    std::vector<Seen> m_log;
    wbl::DEvent m_event;
};

// The returned pointer holds the single reference, so the tests below can count from 1: a 2 means
// that a queue, a map or a hold has the message too.
DRefPtr<RWSDKMessage> NewMsg(int typeId)
{
    return DRefPtr<RWSDKMessage>(new RWSDKMessage(typeId));
}

}  // namespace

TEST(RWSDKModule, RequestResultsAreAnsweredAtOnceAndZeroMeansHandled)
{
    DRefPtr<ScriptedModule> caller(new ScriptedModule());
    DRefPtr<ScriptedModule> target(new ScriptedModule());
    caller->Start();
    target->Start();

    target->m_requestResult = 3;
    DRefPtr<RWSDKMessage> failing = NewMsg(29);
    ASSERT_EQ(0, PostMsg(caller.get(), failing.get(), target.get(), false));
    ASSERT_TRUE(caller->WaitLog(1));
    EXPECT_EQ(3, caller->Log()[0].result);

    target->m_requestResult = 0;
    target->m_answer = false;
    DRefPtr<RWSDKMessage> silent = NewMsg(30);
    ASSERT_EQ(0, PostMsg(caller.get(), silent.get(), target.get(), false));
    ASSERT_TRUE(target->WaitLog(2));
    // The handler logs before it returns, so WaitLog(2) alone does not show that it is finished.
    // The target is stopped before the caller's log is checked for a missing reply.
    target->Stop();
    EXPECT_EQ(1u, caller->Log().size()) << "a handler that returns 0 without answering gives no reply";

    DRefPtr<RWSDKMessage> orphan = NewMsg(29);
    ReturnMsg(orphan.get(), 5);  // empty route: dropped
    EXPECT_EQ(0, orphan->GetPayload()->m_nResult);
}

// What is no SDK message, or carries no payload, reaches no handler; the
// module goes on with the next one.
TEST(RWSDKModule, MessagesWithoutPayloadAreIgnored)
{
    DRefPtr<ScriptedModule> module(new ScriptedModule());
    module->Start();
    // A plain queue message that is no RWSDKMessage. It and the one without payload are pushed
    // directly into the queue, without PostMsg.
    DRefPtr<wbl::DMessage> foreign(new wbl::DMessage(7));
    ASSERT_EQ(0, module->PushMsg(foreign.get()));
    DRefPtr<RWSDKMessage> empty = NewMsg(100000);
    ASSERT_EQ(nullptr, empty->GetPayload());
    ASSERT_EQ(0, module->PushMsg(empty.get()));
    DRefPtr<RWSDKMessage> real = NewMsg(29);
    ASSERT_EQ(0, PostMsg(nullptr, real.get(), module.get(), false));
    // The queue keeps its order, so once this message is logged the two before it have been dealt
    // with, and a single entry proves that they were skipped.
    ASSERT_TRUE(module->WaitLog(1));
    module->Stop();
    ASSERT_EQ(1u, module->Log().size());
    EXPECT_EQ(29, module->Log()[0].typeId);
    EXPECT_EQ(1, foreign->refcount()) << "released by the queue";
}

// A module whose JSON send sets the "id" to the sequence and gives a set result.
class JsonModule : public ScriptedModule {
public:
    // Atomic because the test thread sets it while the module thread may be reading it.
    std::atomic<int> m_sendResult{0};
    using RWSDKModule::WaitingCount;

protected:
    // The base class decides by this result what becomes of the request: 0 lets it wait under the
    // id set here, any other value is sent back to the caller. The id equals the sequence, so
    // sequence 0 gives an id that is not kept.
    int DealWithSendJson(RWSDKMessage* msg) override
    {
        auto* json = msg->Payload<GeneralJsonTransportMsg>();
        json->m_request["id"] = json->m_nSequence;
        return m_sendResult;
    }
};

// A JSON request that was sent and expects an answer waits under an "id"
// above 0; any other is not kept; a failed send is answered at once, a
// positive code too; a request posted without a reply queue is a notice.
TEST(RWSDKModule, JsonRequestsWaitUnderTheirIdOnlyWhenSentAndAnswerable)
{
    DRefPtr<ScriptedModule> caller(new ScriptedModule());
    DRefPtr<JsonModule> module(new JsonModule());
    caller->Start();
    module->Start();
    auto post = [&](int sequence, int kind, int sendResult, RWSDKModule* replyTo) {
        DRefPtr<RWSDKMessage> msg = NewMsg(RWSDK_CMD_GENERAL_JSON_TRANSPORT);
        auto* json = msg->Payload<GeneralJsonTransportMsg>();
        json->m_nSequence = sequence;
        json->m_nTransportType = kind;
        // Shared by all posts and read when the message is handled, not when it is posted. A new
        // value may be set only after the earlier messages are done.
        module->m_sendResult = sendResult;
        EXPECT_EQ(0, PostMsg(replyTo, msg.get(), module.get(), false));
    };
    post(7, RWSDK_JSON_REQUEST, 0, caller.get());
    post(0, RWSDK_JSON_REQUEST, 0, caller.get());
    post(8, RWSDK_JSON_NO_ANSWER, 0, caller.get());
    // The sends above are done once a later message reached its handler.
    DRefPtr<RWSDKMessage> mark = NewMsg(29);
    // Waiting for this message also makes it safe to switch the send result to 2 for request 9;
    // without it, requests 7, 0 and 8 might still be unhandled and would fail too.
    ASSERT_EQ(0, PostMsg(nullptr, mark.get(), module.get(), false));
    ASSERT_TRUE(module->WaitLog(1));
    EXPECT_EQ("notify", module->Log()[0].handler) << "a request without a reply queue is a notice";
    post(9, RWSDK_JSON_REQUEST, 2, caller.get());
    ASSERT_TRUE(caller->WaitLog(1));
    EXPECT_EQ(2, caller->Log()[0].result) << "a failed send is answered with its code";
    // The waiting map is used by the module thread, so it is read after the stop. Of the four
    // requests only 7 is left: 0 has no usable id, 8 expects no answer and 9 failed to send.
    module->Stop();
    EXPECT_EQ(1u, module->WaitingCount());
    EXPECT_NE(nullptr, module->PeekWaitingMsg(7));
    caller->Stop();
    EXPECT_EQ(1u, caller->Log().size()) << "nothing else was answered";
}

// The module is not started, so the test thread can use the map directly. A count of 2 for a
// message means the test's pointer plus the map.
TEST(RWSDKModule, WaitingMapKeepsOneMessagePerKey)
{
    DRefPtr<ScriptedModule> module(new ScriptedModule());
    DRefPtr<RWSDKMessage> a = NewMsg(29), b = NewMsg(30);
    DRefPtr<RWSDKMessage> out = b;
    EXPECT_EQ(-1, module->PopWaitingMsg(1, out));
    EXPECT_EQ(b, out) << "out unchanged";
    EXPECT_EQ(0, module->PushWaitingMsg(1, a.get()));
    EXPECT_EQ(0, module->PushWaitingMsg(1, a.get()));
    EXPECT_EQ(2, a->refcount()) << "the same message again changes nothing";
    EXPECT_EQ(0, module->PushWaitingMsg(1, b.get()));
    EXPECT_EQ(1, a->refcount()) << "another message replaces and releases it";
    EXPECT_EQ(0, module->PopWaitingMsg(1, out));
    EXPECT_EQ(b, out);
    EXPECT_EQ(-1, module->PopWaitingMsg(1, out));
}

TEST(RWSDKModule, ExpiredWaitingRequestsAreAnsweredWithAFailure)
{
    DRefPtr<ScriptedModule> caller(new ScriptedModule());
    DRefPtr<ScriptedModule> target(new ScriptedModule());
    target->m_keep = true;
    caller->Start();
    target->Start();

    DRefPtr<RWSDKMessage> old = NewMsg(29), fresh = NewMsg(30);
    // The sequence is the key in the waiting map. With equal numbers the second request would
    // replace the first.
    old->GetPayload()->m_nSequence = 1;
    fresh->GetPayload()->m_nSequence = 2;
    // One millisecond over the span of 60000 is enough to expire. The other request is dated an
    // hour ahead, so it cannot expire however slowly the test runs.
    old->SetCreateTime(RWSDKTime::GetCurrentTime() - 60001);
    fresh->SetCreateTime(RWSDKTime::GetCurrentTime() + 3600000);
    ASSERT_EQ(0, PostMsg(caller.get(), old.get(), target.get(), false));
    ASSERT_EQ(0, PostMsg(caller.get(), fresh.get(), target.get(), false));
    ASSERT_TRUE(target->WaitLog(2));

    DRefPtr<RWSDKMessage> tick = NewMsg(RWSDK_CMD_CLEANUP);
    tick->Payload<CleanupMsg>()->m_nSpan = 60000;
    ASSERT_EQ(0, PostMsg(nullptr, tick.get(), target.get(), false));
    ASSERT_TRUE(caller->WaitLog(1));
    auto log = caller->Log();
    EXPECT_EQ(29, log[0].typeId);
    EXPECT_EQ(RWSDK_RET_SENDDATA_FAILED, log[0].result);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, log[0].kind);

    // A second tick shows that an expired request leaves the map with its answer: the caller still
    // has one entry afterwards.
    DRefPtr<RWSDKMessage> again = NewMsg(RWSDK_CMD_CLEANUP);
    again->Payload<CleanupMsg>()->m_nSpan = 60000;
    ASSERT_EQ(0, PostMsg(nullptr, again.get(), target.get(), false));
    target->Stop();
    EXPECT_EQ(1u, caller->Log().size()) << "the fresh request still waits";
    EXPECT_EQ(2u, target->Log().size()) << "ticks never reach the notification handler";
}

namespace {
class AlarmLikeMsg : public RWSDKCBMessage {
public:
    AlarmLikeMsg() : RWSDKCBMessage(459, RWSDK_MSG_KIND_NOTIFY, 0, 0) {}
};

class AlarmLikeChildMsg : public AlarmLikeMsg {};

class LimitedModule : public RWSDKModule {
public:
    LimitedModule() : RWSDKModule(RWSDK_MDL_ADS, nullptr)
    {
        // A limit of 3 admits the class while 0, 1 or 2 messages are queued and refuses it from 3
        // on. The length is that of the whole queue, whatever the messages in it are.
        AddRule<AlarmLikeMsg>(RULE_QUEUE_LENGTH, 3);
        AddRule<ADSPeccancyAlarmMsg>(RULE_QUEUE_LENGTH, 2);  // in place of the module's own
    }
    ~LimitedModule() override { Stop(); }
};
}  // namespace

TEST(MsgFiltStrategy, AQueueRuleRefusesItsClassOnlyOnceTheQueueIsLong)
{
    DRefPtr<LimitedModule> module(new LimitedModule());  // not started: posts stay queued
    AlarmLikeMsg alarm;
    LoginMsg other;
    // Accept is asked at lengths 0, 1 and 2, each time before one more message is queued. After
    // the loop the length is 3, which is also above the limit of 2 for the peccancy alarm.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(module->Accept(&alarm)) << i;
        DRefPtr<RWSDKMessage> msg = NewMsg(29);
        ASSERT_EQ(0, PostMsg(nullptr, msg.get(), module.get(), false));
    }
    EXPECT_FALSE(module->Accept(&alarm)) << "3 queued, limit 3";
    EXPECT_TRUE(module->Accept(&other)) << "classes without a rule are admitted at any length";
    AlarmLikeChildMsg child;
    EXPECT_TRUE(module->Accept(&child)) << "a rule holds for its exact class only";
    ADSPeccancyAlarmMsg peccancy;
    EXPECT_FALSE(module->Accept(&peccancy)) << "a second rule of a class replaces the first";
}

TEST(MsgCleanupStrategy, OffersEachModuleATickWithItsSpan)
{
    DRefPtr<ScriptedModule> a(new ScriptedModule());
    DRefPtr<ScriptedModule> b(new ScriptedModule());
    a->Start();
    b->Start();
    // Declared after both modules, so it is destroyed before they are. A null module and a
    // negative span are refused.
    MsgCleanupStrategy strategy(10);
    EXPECT_EQ(-1, strategy.Register(nullptr, 10));
    EXPECT_EQ(-1, strategy.Register(a.get(), -1));
    ASSERT_EQ(0, strategy.Register(a.get(), 10));
    ASSERT_EQ(0, strategy.Register(b.get(), 30));
    // A tick never reaches DealWithOneMsg, so the modules' expiry is what
    // proves it arrived: give each one an expired request to answer.
    DRefPtr<ScriptedModule> caller(new ScriptedModule());
    caller->Start();
    a->m_keep = b->m_keep = true;
    for (auto* m : {a.get(), b.get()}) {
        DRefPtr<RWSDKMessage> msg = NewMsg(29);
        msg->GetPayload()->m_nSequence = 1;
        // 1000 ms old and so beyond both spans, 10 and 30: the first tick that reaches either
        // module expires its request.
        msg->SetCreateTime(RWSDKTime::GetCurrentTime() - 1000);
        ASSERT_EQ(0, PostMsg(caller.get(), msg.get(), m, false));
    }
    ASSERT_TRUE(caller->WaitLog(2));
    for (const auto& seen : caller->Log())
        EXPECT_EQ(RWSDK_RET_SENDDATA_FAILED, seen.result);
    EXPECT_EQ(0, strategy.Unregister(a.get()));
    EXPECT_EQ(-1, strategy.Unregister(a.get()));
}

namespace {
// Runs a job inside a hold on its own thread for each notification of type 29.
class BurstModule : public RWSDKModule {
public:
    BurstModule() : RWSDKModule(RWSDK_MDL_ADS, nullptr) {}
    ~BurstModule() override { Stop(); }
    // Runs on the module thread, so it has to be set before the message of type 29 is posted.
    std::function<void()> m_job;
    wbl::DEvent m_done;

protected:
    int DealWithOneMsg(RWSDKMessage* msg) override
    {
        if (msg->GetPayload()->m_nTypeId != 29)
            return 0;
        {
            // The inner block ends the hold before m_done is set. A test that has waited for
            // m_done can rely on the held pushes having been handed over.
            HoldPushes hold;
            m_job();
        }
        m_done.Set();
        return 0;
    }
};

// A module whose thread waits at its first message until the gate opens, so
// what is pushed meanwhile stays in its queue.
class GatedModule : public ScriptedModule {
public:
    wbl::DEvent m_gate{true};
    wbl::DEvent m_entered;

protected:
    int DealWithOneMsg(RWSDKMessage* msg) override
    {
        // Only the module thread touches m_passed, so it needs no lock. The first message is
        // logged after the gate, which means that m_entered, not WaitLog, tells that the thread is
        // waiting. After 10 seconds the thread goes on even with the gate closed.
        if (!m_passed) {
            m_passed = true;
            m_entered.Set();
            m_gate.Wait(10000);
        }
        return ScriptedModule::DealWithOneMsg(msg);
    }

private:
    bool m_passed = false;
};

int QueuedNow(wbl::DMessageQueue* q)
{
    // The qualified name bypasses the override of RWSDKModule and counts what is really in the
    // queue. The virtual QueueSize() adds the pushes still held for it.
    return q->wbl::DMessageQueue::QueueSize();
}
}  // namespace

TEST(RWSDKModule, PushesHeldOnAModuleThreadEnterTogetherInOrder)
{
    DRefPtr<BurstModule> burst(new BurstModule());
    DRefPtr<GatedModule> target(new GatedModule());
    DRefPtr<GatedModule> other(new GatedModule());
    burst->Start();
    target->Start();
    other->Start();
    // Each gated module takes one message off its queue and stops inside the handler. From here on
    // its queue is empty and nothing leaves it, so the counts below are exact.
    for (GatedModule* m : {target.get(), other.get()}) {
        DRefPtr<RWSDKMessage> first = NewMsg(29);
        ASSERT_EQ(0, PostMsg(nullptr, first.get(), m, false));
        ASSERT_EQ(0, m->m_entered.Wait(30000));
    }

    struct Seen {
        int queued, held, own;
    } inside{}, afterLimit{};
    burst->m_job = [&] {
        for (int type : {30, 31, 32}) {
            DRefPtr<RWSDKMessage> msg = NewMsg(type);
            PostMsg(nullptr, msg.get(), type == 31 ? other.get() : target.get(), false);
        }
        DRefPtr<RWSDKMessage> self = NewMsg(33);
        burst->PushMsg(self.get());
        inside = Seen{QueuedNow(target.get()), target->QueueSize(), QueuedNow(burst.get())};
        // Three pushes are held already, so kHoldLimit - 3 more fill the hold. What then enters is
        // 30 and 32 for target, and 31 plus those kHoldLimit - 3 for other, which makes kHoldLimit
        // - 2. The last three pushes are held anew, and QueueSize() gives kHoldLimit - 2 + 3 =
        // kHoldLimit + 1.
        for (size_t i = 0; i < RWSDKModule::kHoldLimit; ++i) {
            DRefPtr<RWSDKMessage> msg = NewMsg(34);
            PostMsg(nullptr, msg.get(), other.get(), false);
        }
        afterLimit = Seen{QueuedNow(other.get()), other->QueueSize(), 0};
    };
    DRefPtr<RWSDKMessage> go = NewMsg(29);
    ASSERT_EQ(0, PostMsg(nullptr, go.get(), burst.get(), false));
    ASSERT_EQ(0, burst->m_done.Wait(30000));

    EXPECT_EQ(0, inside.queued) << "held while the hold lasts";
    EXPECT_EQ(2, inside.held) << "the filter counts held pushes as queued";
    EXPECT_EQ(1, inside.own) << "a push into the thread's own queue goes in at once";
    EXPECT_EQ(static_cast<int>(RWSDKModule::kHoldLimit) - 2, afterLimit.queued)
        << "a full hold goes in at once";
    EXPECT_EQ(static_cast<int>(RWSDKModule::kHoldLimit) + 1, afterLimit.held);
    EXPECT_EQ(2, QueuedNow(target.get()));
    EXPECT_EQ(2, target->QueueSize()) << "nothing is left counted as held";

    target->m_gate.Set();
    other->m_gate.Set();
    ASSERT_TRUE(target->WaitLog(3));
    // The message that waited at the gate, type 31 and kHoldLimit messages of type 34.
    ASSERT_TRUE(other->WaitLog(2 + RWSDKModule::kHoldLimit));
    std::vector<int> order;
    for (const auto& seen : target->Log())
        order.push_back(seen.typeId);
    EXPECT_EQ((std::vector<int>{29, 30, 32}), order);
    EXPECT_EQ(31, other->Log()[1].typeId);
    EXPECT_EQ(34, other->Log().back().typeId);
}

namespace {
class NotedModule : public ScriptedModule {
public:
    // The flag is set at the end of the destructor, so it has to outlive the module; the test
    // keeps it on its own stack.
    explicit NotedModule(std::atomic<bool>* gone) : m_gone(gone) {}
    ~NotedModule() override
    {
        Stop();
        *m_gone = true;
    }

private:
    std::atomic<bool>* m_gone;
};
}  // namespace

// The pushes held for a queue keep it alive until the hold ends, also when
// its other references went meanwhile and its runs alternate with another
// queue's.
TEST(RWSDKModule, HeldPushesKeepTheirQueueUntilTheHoldEnds)
{
    DRefPtr<BurstModule> burst(new BurstModule());
    DRefPtr<ScriptedModule> other(new ScriptedModule());
    burst->Start();
    other->Start();
    std::atomic<bool> gone{false};
    // Starts as true so that the check for false proves the job has run and stored a value.
    bool goneInside = true;
    std::vector<DRefPtr<RWSDKMessage>> sent;
    burst->m_job = [&] {
        DRefPtr<NotedModule> passing(new NotedModule(&gone));
        passing->Start();
        // Sends runs of one, two and one-sized groups in turn: passing, other, passing twice,
        // other. The references must hold across all of these changes of queue.
        for (int type : {30, 31, 30, 30, 31}) {
            sent.push_back(NewMsg(type));
            PostMsg(nullptr, sent.back().get(), type == 30 ? passing.get() : other.get(), false);
        }
        // Gives up the test's own reference. The module must survive this line, because the held
        // pushes still refer to it.
        passing.reset();
        goneInside = gone.load();
    };
    DRefPtr<RWSDKMessage> go = NewMsg(29);
    ASSERT_EQ(0, PostMsg(nullptr, go.get(), burst.get(), false));
    ASSERT_EQ(0, burst->m_done.Wait(30000));
    EXPECT_FALSE(goneInside);
    EXPECT_TRUE(gone.load()) << "the last reference went with the hold";
    ASSERT_TRUE(other->WaitLog(2));
    other->Stop();
    // The messages for the destroyed module were released with its queue and the others after
    // handling, so the vector has the last reference to each.
    for (const auto& msg : sent)
        EXPECT_EQ(1, msg->refcount()) << msg->GetPayload()->m_nTypeId;
}

// A thread that ends inside a hold drops what it held: the messages and the
// queue keep no reference of it.
TEST(RWSDKModule, AThreadEndingInsideAHoldDropsWhatItHeld)
{
    DRefPtr<ScriptedModule> target(new ScriptedModule());
    target->Start();
    DRefPtr<RWSDKMessage> first = NewMsg(30);
    DRefPtr<RWSDKMessage> second = NewMsg(31);
    // Taken as a baseline after Start, so the test does not depend on how many references a
    // running module has.
    const int targetRefs = target->refcount();
    int heldRefs = 0;
    std::thread pusher([&] {
        // A hold whose end never comes: its storage outlives the thread.
        alignas(RWSDKModule::HoldPushes) static unsigned char slot[sizeof(RWSDKModule::HoldPushes)];
        // Placement new without a matching destructor call: the hold is never ended, so the end of
        // the thread is the one thing that can drop the pushes.
        new (slot) RWSDKModule::HoldPushes;
        PostMsg(nullptr, first.get(), target.get(), false);
        PostMsg(nullptr, second.get(), target.get(), false);
        heldRefs = first->refcount();
    });
    pusher.join();
    EXPECT_EQ(2, heldRefs) << "held while the thread lived";
    EXPECT_EQ(1, first->refcount());
    EXPECT_EQ(1, second->refcount());
    EXPECT_EQ(targetRefs, target->refcount());
    EXPECT_EQ(0, QueuedNow(target.get())) << "nothing of it entered the queue";
}

TEST(RWSDKModule, AHeldPushFailsAtOnceWhereTheRealOneWould)
{
    DRefPtr<BurstModule> burst(new BurstModule());
    DRefPtr<LimitedModule> limited(new LimitedModule());  // alarms refused from 3 queued
    DRefPtr<ScriptedModule> stopped(new ScriptedModule());
    burst->Start();
    limited->Start();
    stopped->Start();
    stopped->Stop();

    std::vector<int> results;
    burst->m_job = [&] {
        // The held pushes count for the rule. Accept sees lengths 0, 1 and 2 and admits the alarm,
        // then sees 3 and refuses, although nothing has entered the queue yet. The posted messages
        // are of type 29 and merely raise the count.
        for (int i = 0; i < 4; ++i) {
            DRefPtr<RWSDKMessage> alarm(new RWSDKMessage(29));
            AlarmLikeMsg payload;
            results.push_back(limited->Accept(&payload) ? 0 : -1);
            PostMsg(nullptr, alarm.get(), limited.get(), false);
        }
        DRefPtr<RWSDKMessage> late = NewMsg(29);
        // The error of a stopped queue has to come back from this call; reported at the end of the
        // hold, it would reach nobody.
        results.push_back(stopped->PushMsg(late.get()));
    };
    DRefPtr<RWSDKMessage> go = NewMsg(29);
    ASSERT_EQ(0, PostMsg(nullptr, go.get(), burst.get(), false));
    ASSERT_EQ(0, burst->m_done.Wait(30000));
    EXPECT_EQ((std::vector<int>{0, 0, 0, -1, wbl::DMessageQueue::ERR_STOPPED}), results);
}

TEST(RWSDKModule, AQueueStoppedWithinAHoldDeliversNothingAndKeepsNoCount)
{
    DRefPtr<BurstModule> burst(new BurstModule());
    DRefPtr<ScriptedModule> target(new ScriptedModule());
    burst->Start();
    target->Start();

    int first = -1;
    // The first push succeeds because the queue still runs, and the stop comes while it is held.
    // When the hold ends the queue refuses it, and its count must be taken back all the same.
    burst->m_job = [&] {
        DRefPtr<RWSDKMessage> before = NewMsg(30);
        first = PostMsg(nullptr, before.get(), target.get(), false);
        target->Stop();
        DRefPtr<RWSDKMessage> after = NewMsg(31);
        PostMsg(nullptr, after.get(), target.get(), false);
    };
    DRefPtr<RWSDKMessage> go = NewMsg(29);
    ASSERT_EQ(0, PostMsg(nullptr, go.get(), burst.get(), false));
    ASSERT_EQ(0, burst->m_done.Wait(30000));

    EXPECT_EQ(0, first) << "held while the queue ran";
    EXPECT_EQ(0, target->QueueSize()) << "what the stopped queue took is no longer counted";
    // Started again to show that neither message was left behind: the first and only entry in the
    // log is the one posted now.
    target->Start();
    DRefPtr<RWSDKMessage> later = NewMsg(32);
    ASSERT_EQ(0, PostMsg(nullptr, later.get(), target.get(), false));
    ASSERT_TRUE(target->WaitLog(1));
    ASSERT_EQ(1u, target->Log().size());
    EXPECT_EQ(32, target->Log()[0].typeId) << "nothing pushed around the stop arrives";
}
