#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "Module/MsgCleanupStrategy.h"
#include "Module/RWSDKModule.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/CleanupMsg.h"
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
    ~ScriptedModule() override { Stop(); }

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

    std::vector<Seen> Log()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    bool WaitLog(size_t n)
    {
        while (Log().size() < n)
            if (m_event.Wait(5000) != 0)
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
        if (m_keep) {
            PushWaitingMsg(msg->GetPayload()->m_nSequence, msg);
            return 0;
        }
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
    target->Stop();
    EXPECT_EQ(1u, caller->Log().size()) << "a handler that returns 0 without answering gives no reply";

    DRefPtr<RWSDKMessage> orphan = NewMsg(29);
    ReturnMsg(orphan.get(), 5);  // empty route: dropped
    EXPECT_EQ(0, orphan->GetPayload()->m_nResult);
}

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
    old->GetPayload()->m_nSequence = 1;
    fresh->GetPayload()->m_nSequence = 2;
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

class LimitedModule : public RWSDKModule {
public:
    LimitedModule() : RWSDKModule(RWSDK_MDL_ADS, nullptr) { AddRule<AlarmLikeMsg>(RULE_QUEUE_LENGTH, 3); }
    ~LimitedModule() override { Stop(); }
};
}  // namespace

TEST(MsgFiltStrategy, AQueueRuleRefusesItsClassOnlyOnceTheQueueIsLong)
{
    DRefPtr<LimitedModule> module(new LimitedModule());  // not started: posts stay queued
    AlarmLikeMsg alarm;
    LoginMsg other;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(module->Accept(&alarm)) << i;
        DRefPtr<RWSDKMessage> msg = NewMsg(29);
        ASSERT_EQ(0, PostMsg(nullptr, msg.get(), module.get(), false));
    }
    EXPECT_FALSE(module->Accept(&alarm)) << "3 queued, limit 3";
    EXPECT_TRUE(module->Accept(&other)) << "classes without a rule are admitted at any length";
}

TEST(MsgCleanupStrategy, OffersEachModuleATickWithItsSpan)
{
    DRefPtr<ScriptedModule> a(new ScriptedModule());
    DRefPtr<ScriptedModule> b(new ScriptedModule());
    a->Start();
    b->Start();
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
        msg->SetCreateTime(RWSDKTime::GetCurrentTime() - 1000);
        ASSERT_EQ(0, PostMsg(caller.get(), msg.get(), m, false));
    }
    ASSERT_TRUE(caller->WaitLog(2));
    for (const auto& seen : caller->Log())
        EXPECT_EQ(RWSDK_RET_SENDDATA_FAILED, seen.result);
    EXPECT_EQ(0, strategy.Unregister(a.get()));
    EXPECT_EQ(-1, strategy.Unregister(a.get()));
}
