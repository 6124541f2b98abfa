/*
 * Pushes messages into an entity's MsgCallbackModule and checks which registered callbacks run, in
 * what order with the organisation updates, and what unregistering guarantees. Delivery is
 * asynchronous: PushMsg queues a message and a callback thread routes it by type id to a function
 * module, then calls what is registered there. Most tests therefore go through Deliver, which
 * pushes and then uses Flush to wait for a marker queued behind the message. Tests that need a
 * backlog push directly and call Flush once at the end. The probe structs serve as user data and
 * carry results from the callback thread back to the test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "DGP/DGroupParser.h"
#include "Module/MsgCallbackModule.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "wbl/sync/DEvent.h"

using namespace RWSdk;
using namespace rwsdktest;
using wbl::DRefPtr;

namespace {

class CallbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        m_entity->Init();
        m_cb = dynamic_cast<MsgCallbackModule*>(m_entity->GetModule(RWSDK_MDL_CALLBACK));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use m_cb
        // without checking it.
        ASSERT_NE(nullptr, m_cb);
    }
    // Tests leave callbacks registered whose user data lives on their own stack, and that stack is
    // gone by the time this runs. A test that pushes messages must therefore drain the queue,
    // through Deliver or Flush, before it ends.
    void TearDown() override { m_entity.reset(); }

    // Pushes a notice as modules do and returns once the callback thread
    // handled it (a later marker message reached its callback).
    void Deliver(RWSDKMessage* msg)
    {
        // Notice and SessionNotice leave the kind unset; a test that calls PushMsg itself has to
        // set it too.
        msg->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        ASSERT_EQ(0, m_cb->PushMsg(msg));
        Flush();
    }
    void Flush()
    {
        // Lives on this stack frame and is the marker's user data, so its registration must be
        // gone before the function returns.
        wbl::DEvent done;
        ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_DIAGNOSE, &CallbackTest::Marker, &done));
        DRefPtr<RWSDKMessage> marker(new RWSDKMessage(RWSDK_CMD_USER_STATE_NOTIFY));
        // 1802 routes to function module 18 in the table below. The tests register their own
        // callbacks for other modules, so markers do not disturb their counts.
        marker->GetPayload()->m_nTypeId = 1802;
        marker->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        ASSERT_EQ(0, m_cb->PushMsg(marker.get()));
        ASSERT_EQ(0, done.Wait(30000));
        // Marker may still be inside Set when Wait returns. The removal waits for a running call,
        // so done is not destroyed while the callback thread uses it.
        m_cb->DelCallbackInfo(RWSDK_FUNC_MDL_DIAGNOSE, &CallbackTest::Marker, &done);
    }
    static int Marker(int, RWSDKCBMessage*, void* user)
    {
        static_cast<wbl::DEvent*>(user)->Set();
        return 0;
    }
    // A notice of any type id (the payload class does not matter for routing).
    static DRefPtr<RWSDKMessage> Notice(int typeId)
    {
        DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_USER_STATE_NOTIFY));
        msg->GetPayload()->m_nTypeId = typeId;
        return msg;
    }
    static DRefPtr<RWSDKMessage> SessionNotice(int typeId, int kind)
    {
        // Built from the type id itself rather than overwritten as in Notice, because routing
        // reads m_nSessionKind and the payload must really be a SessionNotfiyMsg.
        DRefPtr<RWSDKMessage> msg(new RWSDKMessage(typeId));
        msg->Payload<SessionNotfiyMsg>()->m_nSessionKind = kind;
        return msg;
    }

    std::unique_ptr<RWSDKEntityImpl> m_entity;
    // Borrowed from m_entity; not to be used once that is reset.
    MsgCallbackModule* m_cb = nullptr;
};

}  // namespace

TEST_F(CallbackTest, TypeIdsReachTheFunctionModuleOfTheirRange)
{
    // The rows probe the edges of the id ranges, with -1 meaning no function module: 2 and 79 give
    // 1, while 1 and 80 give -1. Module numbers do not rise with the ids (452 gives 7, 502 gives
    // 6), and two ranges, 452 to 499 and 1702 to 1799, share module 7.
    struct Row {
        int typeId;
        int funcMdl;
    } rows[] = {
        {1, -1},    {2, 1},     {79, 1},    {80, -1},   {101, -1},  {102, 2},   {199, 2},   {200, -1},
        {238, 3},   {302, 4},   {399, 4},   {402, 5},   {449, 5},   {450, -1},  {452, 7},   {499, 7},
        {502, 6},   {552, 11},  {602, 9},   {650, -1},  {701, 8},   {749, 8},   {1002, 10}, {1102, 12},
        {1202, 13}, {1302, 14}, {1402, 15}, {1502, 16}, {1602, 17}, {1701, -1}, {1702, 7},  {1799, 7},
        {1802, 18}, {1902, 19}, {1903, 19}, {1904, -1}, {2000, -1}, {2001, 20}, {2999, 20}, {3001, -1},
        {3002, 50}, {3099, 50}, {3100, -1},
    };
    for (const Row& row : rows) {
        DRefPtr<RWSDKMessage> msg = Notice(row.typeId);
        EXPECT_EQ(row.funcMdl, MsgCallbackModule::FuncMdlOf(msg->GetPayload())) << row.typeId;
    }
    // Type ids 82 and 83 are routed by session kind instead of by range: kinds 1, 2, 3 and 4 give
    // modules 2, 4, 5 and 8. Kinds 0 and 5, just outside, give -1.
    struct SessionRow {
        int typeId;
        int kind;
        int funcMdl;
    } sessions[] = {
        {82, 1, 2}, {82, 2, 4}, {83, 3, 5}, {83, 4, 8}, {83, 5, -1}, {82, 0, -1},
    };
    for (const SessionRow& row : sessions) {
        DRefPtr<RWSDKMessage> msg = SessionNotice(row.typeId, row.kind);
        EXPECT_EQ(row.funcMdl, MsgCallbackModule::FuncMdlOf(msg->GetPayload()))
            << row.typeId << "/" << row.kind;
    }
}

TEST_F(CallbackTest, DeliversOnTheCallbackThreadToTheOwnersCallbacksOnly)
{
    AnswerLog general, real, talk;
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &general));
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_REAL, AnswerLog::OnMsg, &real));
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_TALK, AnswerLog::OnMsg, &talk));

    // The temporary reference lives until the end of the full statement, so the message outlasts
    // its handling inside Deliver.
    Deliver(Notice(RWSDK_CMD_USER_STATE_NOTIFY).get());
    Deliver(SessionNotice(RWSDK_CMD_VIDEO_RTSP_DISCONNECT, 3).get());
    Deliver(SessionNotice(RWSDK_CMD_VIDEO_FIRST_DATA, 1).get());

    // The counts are asserted fatally because the lines after them index element 0.
    ASSERT_EQ(1u, general.Count());
    EXPECT_EQ(RWSDK_CMD_USER_STATE_NOTIFY, general.All()[0].typeId);
    EXPECT_EQ("msgCallBack", general.All()[0].thread);
    ASSERT_EQ(1u, talk.Count());
    EXPECT_EQ(83, talk.All()[0].typeId);
    ASSERT_EQ(1u, real.Count());
    EXPECT_EQ(82, real.All()[0].typeId);
    EXPECT_EQ(1, real.All()[0].intValue);
}

TEST_F(CallbackTest, MessagesWithoutFunctionModuleAreLoggedAndDropped)
{
    AnswerLog general;
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &general));
    for (int typeId : {1, 80, 101, 3100}) {
        // A fresh capture for each id, so a match cannot come from the previous message. Deliver
        // also asserts that PushMsg returned 0: an id with no module is accepted into the queue
        // and dropped later, on the callback thread.
        LogCapture log;
        Deliver(Notice(typeId).get());
        EXPECT_TRUE(log.Contains("[WSDK] UnDefine CallBack")) << typeId;
    }
    LogCapture log;
    Deliver(SessionNotice(RWSDK_CMD_VIDEO_RTSP_DISCONNECT, 5).get());
    EXPECT_TRUE(log.Contains("[WSDK] UnDefine CallBack"));
    EXPECT_EQ(0u, general.Count());
}

TEST_F(CallbackTest, RegistrationRules)
{
    // Only the addresses matter, as distinct user data. Nothing may be pushed for these
    // registrations, since OnMsg expects an AnswerLog behind the pointer.
    int a = 0, b = 0;
    EXPECT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &a));
    EXPECT_EQ(-1, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &a)) << "duplicate";
    EXPECT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &b)) << "other user data";
    EXPECT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_REAL, AnswerLog::OnMsg, &a)) << "other function module";
    // A registration is identified by module, function and user data together. The two counted
    // here are those with a and b; the refused duplicate and the one for the other module do not
    // add to it.
    EXPECT_EQ(2, m_cb->GetCallbackCount(RWSDK_FUNC_MDL_GENERAL));
    // Ids next to the accepted ones: the routing table uses modules 1 to 20 and 50.
    for (int bad : {0, 21, 49, 51}) {
        LogCapture log;
        EXPECT_EQ(-1, m_cb->AddCallbackInfo(bad, AnswerLog::OnMsg, &a)) << bad;
        EXPECT_EQ(-1, m_cb->DelCallbackInfo(bad, AnswerLog::OnMsg, &a)) << bad;
        EXPECT_TRUE(log.Contains("[WSDK] UnDefine CallBack"));
    }
    EXPECT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_CALL, AnswerLog::OnMsg, &a));
    EXPECT_EQ(0, m_cb->DelCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &a));
    // The same function and user data are still registered for two other modules, yet this fails:
    // a removal looks only in the module it names.
    EXPECT_EQ(-1, m_cb->DelCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, &a));
    EXPECT_EQ(1, m_cb->GetCallbackCount(RWSDK_FUNC_MDL_GENERAL));
}

namespace {
// Filled on the callback thread through plain fields, so the test reads it only after Deliver has
// returned. The starting values, false and -1, mean that nothing was seen.
struct OrgProbe {
    DGP::DGroupParser* second;
    bool deviceThereDuringCall = false;
    int statusDuringCall = -1;
};
int ProbeOrg(int, RWSDKCBMessage*, void* user)
{
    auto* probe = static_cast<OrgProbe*>(user);
    probe->deviceThereDuringCall = probe->second->IsExist("D1", true);
    probe->second->GetDeviceStatus("D1", probe->statusDuringCall);
    return 0;
}
}  // namespace

TEST_F(CallbackTest, RemovedDevicesLeaveTheOrganisationAfterTheCallbacks)
{
    DGP::DGroupParser* first = m_entity->GetGroupParser(1);
    DGP::DGroupParser* second = m_entity->GetGroupParser(2);
    // Gives the first parser some content, so that its clearing by the notice can be observed.
    first->AddDevice("X", 1);
    for (const char* dep : {"G1", "G2"})
        second->AddDepartment(dep);
    for (const char* dev : {"D1", "D2", "D3"})
        second->AddDevice(dev, 1);
    OrgProbe probe{second};
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, ProbeOrg, &probe));

    DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    auto* notice = msg->Payload<OrgChangeMsg>();
    notice->m_nChangeKind = OrgChangeMsg::CHANGE_DEVICES_REMOVED;
    // Comma-separated entries of device, dollar sign, department. The middle entry has no dollar
    // sign: it is skipped, and D2 after it is still handled.
    wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, "D1$G1,no-dollar,D2$G2");
    Deliver(msg.get());

    // The callback still finds D1, while the checks below no longer do, so the removal is applied
    // after the callbacks. D3 is not named in the notice and stays.
    EXPECT_TRUE(probe.deviceThereDuringCall);
    EXPECT_FALSE(first->IsLoaded()) << "the first parser is cleared";
    EXPECT_FALSE(second->IsExist("D1", true));
    EXPECT_FALSE(second->IsExist("D2", true));
    EXPECT_TRUE(second->IsExist("D3", true));
    std::string value;
    // Attribute 1 of each department ends up holding the code of the device removed from it.
    ASSERT_EQ(0, second->GetDepAttr("G1", 1, value));
    EXPECT_EQ("D1", value);
    ASSERT_EQ(0, second->GetDepAttr("G2", 1, value));
    EXPECT_EQ("D2", value);

    // Another change kind leaves the organisation alone.
    first->AddDevice("X", 1);
    notice->m_nChangeKind = 1;
    DRefPtr<RWSDKMessage> other(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    other->Payload<OrgChangeMsg>()->m_nChangeKind = 1;
    Deliver(other.get());
    // X was added again after the clearing above, so it would be missing if kind 1 were handled as
    // a removal.
    EXPECT_TRUE(first->IsExist("X", true));
}

TEST_F(CallbackTest, LongCodesInARemovalNoticeAreCut)
{
    DGP::DGroupParser* second = m_entity->GetGroupParser(2);
    std::string device(300, 'D'), dep(300, 'G');
    // Both parser entries use 255-character codes while the notice carries 300 of each. The
    // lookups below succeed only if each code is cut to 255 on its own, with the dollar sign still
    // found at position 300.
    second->AddDepartment(dep.substr(0, 255).c_str());
    second->AddDevice(device.substr(0, 255).c_str(), 1);
    DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_ORG_CHANGE));
    auto* notice = msg->Payload<OrgChangeMsg>();
    notice->m_nChangeKind = OrgChangeMsg::CHANGE_DEVICES_REMOVED;
    std::string text = device + "$" + dep;
    wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, text.c_str());
    Deliver(msg.get());
    std::string value;
    ASSERT_EQ(0, second->GetDepAttr(dep.substr(0, 255).c_str(), 1, value));
    EXPECT_EQ(device.substr(0, 255), value);
    EXPECT_FALSE(second->IsExist(device.substr(0, 255).c_str(), true));
}

TEST_F(CallbackTest, DeviceStatusIsSetBeforeTheCallbacksRun)
{
    DGP::DGroupParser* second = m_entity->GetGroupParser(2);
    // Added with 2 while the notice carries 1, so the 1 read in the callback comes from the
    // notice. The order is the reverse of device removal, which is applied after the callbacks.
    second->AddDevice("D1", 2);
    OrgProbe probe{second};
    // Device status notices are routed to this module, so a probe registered for the general one
    // would not be called.
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_PTZ, ProbeOrg, &probe));
    DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_DEV_STATUS_NOTIFY));
    auto* notice = msg->Payload<DevStatusNotifyMsg>();
    wbl::DStr::strcpy_x(notice->m_szDeviceId, sizeof notice->m_szDeviceId, "D1");
    notice->m_nStatus = 1;
    Deliver(msg.get());
    EXPECT_EQ(1, probe.statusDuringCall);
}

namespace {
struct Reentrant {
    MsgCallbackModule* cb;
    std::atomic<int> calls{0};
    std::atomic<int> otherCalls{0};
};
int OtherCallback(int, RWSDKCBMessage*, void* user)
{
    ++static_cast<Reentrant*>(user)->otherCalls;
    return 0;
}
// Registers another callback and unregisters itself while it is being called.
int SelfEditing(int, RWSDKCBMessage*, void* user)
{
    auto* r = static_cast<Reentrant*>(user);
    ++r->calls;
    EXPECT_EQ(0, r->cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, OtherCallback, r));
    // A removal normally waits for a running call to end. Here that call is this one, so waiting
    // on the callback thread would block it forever.
    EXPECT_EQ(0, r->cb->DelCallbackInfo(RWSDK_FUNC_MDL_GENERAL, SelfEditing, r));
    return 0;
}
}  // namespace

TEST_F(CallbackTest, ACallbackMayRegisterAndUnregisterWhileItRuns)
{
    Reentrant r;
    r.cb = m_cb;
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, SelfEditing, &r));
    Deliver(Notice(RWSDK_CMD_USER_STATE_NOTIFY).get());
    EXPECT_EQ(1, r.calls.load());
    EXPECT_EQ(0, r.otherCalls.load()) << "added during the delivery: from the next message on";
    // The second message reaches OtherCallback alone: calls stays at 1 and otherCalls goes from 0
    // to 1.
    Deliver(Notice(RWSDK_CMD_USER_STATE_NOTIFY).get());
    EXPECT_EQ(1, r.calls.load());
    EXPECT_EQ(1, r.otherCalls.load());
}

namespace {
struct Blocking {
    wbl::DEvent inside;
    wbl::DEvent release;
    std::atomic<bool> running{false};
    std::atomic<int> calls{0};
};
int BlockingCallback(int, RWSDKCBMessage*, void* user)
{
    auto* b = static_cast<Blocking*>(user);
    b->running = true;
    ++b->calls;
    // Set after running and calls are updated, so a test woken by it sees both.
    b->inside.Set();
    // The wait has a limit, so the callback thread is not held forever if release is never set.
    b->release.Wait(5000);
    b->running = false;
    return 0;
}
}  // namespace

TEST_F(CallbackTest, UnregisteringWaitsForARunningCallAndSkipsQueuedOnes)
{
    Blocking b;
    const int before = m_cb->GetCallbackCount(RWSDK_FUNC_MDL_GENERAL);
    ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, BlockingCallback, &b));
    // Pushed directly because Flush would wait behind the blocked call. The first message enters
    // the callback and the other three queue up behind it.
    for (int i = 0; i < 4; ++i) {
        DRefPtr<RWSDKMessage> msg = Notice(RWSDK_CMD_USER_STATE_NOTIFY);
        msg->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
        ASSERT_EQ(0, m_cb->PushMsg(msg.get()));
    }
    ASSERT_EQ(0, b.inside.Wait(30000));
    std::atomic<bool> returned{false};
    std::thread remover([&] {
        EXPECT_EQ(0, m_cb->DelCallbackInfo(RWSDK_FUNC_MDL_GENERAL, BlockingCallback, &b));
        EXPECT_FALSE(b.running.load()) << "returned while the call ran";
        returned = true;
    });
    // The removal has taken the registration out and waits for the running call.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waiting for the count to drop proves that the removal is under way. Without it, returned
    // could be false merely because the remover thread had not started.
    while (m_cb->GetCallbackCount(RWSDK_FUNC_MDL_GENERAL) != before &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(before, m_cb->GetCallbackCount(RWSDK_FUNC_MDL_GENERAL));
    EXPECT_FALSE(returned.load());
    b.release.Set();
    remover.join();
    // The marker queues behind the three remaining messages, so the count checked next is final.
    Flush();
    EXPECT_EQ(1, b.calls.load()) << "the queued messages no longer reach it";
}

// Each delivery reaches the registrations of its time: a change made between
// two deliveries, also the removal and return of the same pair, shows in the
// second.
TEST_F(CallbackTest, EachDeliveryReachesTheRegistrationsOfItsTime)
{
    AnswerLog a, b;
    struct Step {
        bool add;
        AnswerLog* who;
        size_t aCount;
        size_t bCount;
    };
    // Counts are running totals after each step's delivery. Removing a in step 3 leaves it at 2
    // while b reaches 2; adding it back in step 4 takes both to 3, and after the last step neither
    // grows.
    const Step steps[] = {
        {true, &a, 1, 0}, {true, &b, 2, 1},  {false, &a, 2, 2},
        {true, &a, 3, 3}, {false, &b, 4, 3}, {false, &a, 4, 3},
    };
    for (const Step& step : steps) {
        if (step.add)
            ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, step.who));
        else
            ASSERT_EQ(0, m_cb->DelCallbackInfo(RWSDK_FUNC_MDL_GENERAL, AnswerLog::OnMsg, step.who));
        Deliver(Notice(RWSDK_CMD_USER_STATE_NOTIFY).get());
        EXPECT_EQ(step.aCount, a.Count()) << (step.who == &a ? "a " : "b ") << step.add;
        EXPECT_EQ(step.bCount, b.Count()) << (step.who == &a ? "a " : "b ") << step.add;
    }
}

namespace {
// Counts calls that began, or were still running, after its unregistering
// returned.
struct Watched {
    std::atomic<bool> registered{false};
    std::atomic<int> late{0};
    wbl::DEvent called;
};
int WatchedCallback(int, RWSDKCBMessage*, void* user)
{
    auto* w = static_cast<Watched*>(user);
    if (!w->registered.load())
        ++w->late;
    // Wakes the test between the two checks, so the removal can overlap a call still in progress.
    // The first check catches a call that began too late, the second one that outlived its
    // removal.
    w->called.Set();
    if (!w->registered.load())
        ++w->late;
    return 0;
}
}  // namespace

// Unregistering from another thread while notices flow: once it returns, no
// call of that callback runs or begins.
TEST_F(CallbackTest, NoCallOutlivesItsUnregistering)
{
    Watched w;
    std::atomic<bool> done{false};
    std::thread poster([&] {
        while (!done.load()) {
            // Keeps the poster from outrunning the callback thread, which would let the queue grow
            // and delay the final Flush.
            if (m_cb->QueueSize() > 64) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            DRefPtr<RWSDKMessage> msg = Notice(RWSDK_CMD_USER_STATE_NOTIFY);
            msg->GetPayload()->m_nKind = RWSDK_MSG_KIND_NOTIFY;
            EXPECT_EQ(0, m_cb->PushMsg(msg.get()));
        }
    });
    for (int i = 0; i < 300; ++i) {
        // Set before registering, because a queued notice may reach the callback before
        // AddCallbackInfo returns and would be counted as late.
        w.registered = true;
        ASSERT_EQ(0, m_cb->AddCallbackInfo(RWSDK_FUNC_MDL_GENERAL, WatchedCallback, &w));
        ASSERT_EQ(0, w.called.Wait(30000));
        ASSERT_EQ(0, m_cb->DelCallbackInfo(RWSDK_FUNC_MDL_GENERAL, WatchedCallback, &w));
        // Cleared only after the removal has returned; calls that run while it is still waiting
        // are allowed.
        w.registered = false;
    }
    done = true;
    // Joined before Flush so that the marker is the last message queued. After it no call can
    // still touch w, and the late count is final.
    poster.join();
    Flush();
    EXPECT_EQ(0, w.late.load());
}
