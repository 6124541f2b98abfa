/*
 * Checks how a message gets its payload and how it travels between module queues. Constructing a
 * message with a type id looks up the payload class and stamps the creation time; NewOf does the
 * same starting from the class. PostMsg then sets the payload's kind, puts the reply queue on the
 * message's route and queues the message at the target. Answers walk that route backwards, one
 * entry for each hop, until it is empty. Scripted modules log what they handled, so the tests wait
 * for an entry before they read it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "SdkTestEnv.h"
#include "Src/RWSDKMessage.h"
#include "Src/RWSDKMsgFactory.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/CleanupMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"

using namespace RWSdk;
using rwsdktest::ScriptedModule;
using wbl::DRefPtr;

namespace {

// Puts the new message under a counted pointer at once, so no test has to release it by hand.
DRefPtr<RWSDKMessage> NewMsg(int typeId)
{
    return DRefPtr<RWSDKMessage>(new RWSDKMessage(typeId));
}

}  // namespace

TEST(RWSDKMsgFactory, TypeIdsGetTheirPayloadClass)
{
    struct Row {
        int typeId;
        // A reference, because type_info cannot be copied; the object it refers to lives as long
        // as the program.
        const std::type_info& cls;
        // Differs from typeId where ids share a class: 3, 4 and 5 make a LoginMsg that carries 4.
        int constructedTypeId;
        int kind;
    } rows[] = {
        {3, typeid(LoginMsg), 4, RWSDK_MSG_KIND_RESPONSE},
        {4, typeid(LoginMsg), 4, RWSDK_MSG_KIND_RESPONSE},
        {5, typeid(LoginMsg), 4, RWSDK_MSG_KIND_RESPONSE},
        {6, typeid(LogoutMsg), 6, RWSDK_MSG_KIND_RESPONSE},
        {32, typeid(ChangeUserPswMsg), 32, RWSDK_MSG_KIND_RESPONSE},
        {58, typeid(ChangeUserPwdMsg), 58, RWSDK_MSG_KIND_RESPONSE},
        {82, typeid(VideoReceiveFirstDataMsg), 82, RWSDK_MSG_KIND_NOTIFY},
        {83, typeid(VideoRtspDisconnectMsg), 83, RWSDK_MSG_KIND_NOTIFY},
        {102, typeid(OpenVideoExMsg), 102, RWSDK_MSG_KIND_RESPONSE},
        {103, typeid(CloseVideoExMsg), 103, RWSDK_MSG_KIND_RESPONSE},
        {106, typeid(VideoExpctionMsg), 106, RWSDK_MSG_KIND_NOTIFY},
        {150, typeid(OpenVideoExMsgEx), 150, RWSDK_MSG_KIND_RESPONSE},
        {153, typeid(OpenVideoExMgw), 153, RWSDK_MSG_KIND_RESPONSE},
        {5112, typeid(CleanupMsg), 5112, RWSDK_MSG_KIND_NOTIFY},
    };
    for (const Row& row : rows) {
        // Read before the message is made, so that this value and a clock read afterwards enclose
        // the creation time.
        const int64_t before = RWSDKTime::GetCoarseTime();
        DRefPtr<RWSDKMessage> msg = NewMsg(row.typeId);
        EXPECT_LE(before, msg->GetCreateTime()) << row.typeId;
        EXPECT_GE(RWSDKTime::GetCurrentTime(), msg->GetCreateTime()) << row.typeId;
        ASSERT_NE(nullptr, msg->GetPayload()) << row.typeId;
        // typeid of a reference to a polymorphic object gives its real class; typeid of the
        // pointer would give only the declared one.
        const RWSDKCBMessage& payload = *msg->GetPayload();
        EXPECT_EQ(row.cls, typeid(payload)) << row.typeId;
        EXPECT_EQ(row.constructedTypeId, msg->GetPayload()->m_nTypeId) << row.typeId;
        EXPECT_EQ(row.kind, msg->GetPayload()->m_nKind) << row.typeId;
        EXPECT_EQ(0, msg->GetPayload()->m_nSequence);
        EXPECT_EQ(0, msg->GetPayload()->m_nResult);
        EXPECT_NE(0, msg->GetCreateTime());
    }
}

// The typed shortcut makes what the registry makes for the class's type id.
template <class T>
void ExpectNewOfMatchesTheRegistry()
{
    const int64_t before = RWSDKTime::GetCoarseTime();
    // Passing the pointer tells NewOf which class to make, and NewOf sets it to the payload inside
    // the returned message.
    T* payload = nullptr;
    DRefPtr<RWSDKMessage> msg(RWSDKMessage::NewOf(payload));
    ASSERT_NE(nullptr, msg.get());
    ASSERT_EQ(static_cast<RWSDKCBMessage*>(payload), msg->GetPayload());
    // The one reference is the message's, so payload is borrowed and must not be used once msg is
    // gone.
    EXPECT_EQ(1, payload->refcount());
    EXPECT_LE(before, msg->GetCreateTime());
    EXPECT_GE(RWSDKTime::GetCurrentTime(), msg->GetCreateTime());
    // Goes through the id that the constructor wrote, so the check suits only classes registered
    // under their own id.
    DRefPtr<RWSDKMessage> registered = NewMsg(payload->m_nTypeId);
    ASSERT_NE(nullptr, registered->GetPayload());
    const RWSDKCBMessage& made = *registered->GetPayload();
    EXPECT_EQ(typeid(T), typeid(made));
    EXPECT_EQ(made.m_nTypeId, payload->m_nTypeId);
    EXPECT_EQ(made.m_nKind, payload->m_nKind);
    EXPECT_EQ(made.m_nSequence, payload->m_nSequence);
    EXPECT_EQ(made.m_nResult, payload->m_nResult);
}

TEST(RWSDKMsgFactory, NewOfMakesTheRegisteredClassOfItsTypeId)
{
    ExpectNewOfMatchesTheRegistry<ADSReportAlarmMsg>();
    ExpectNewOfMatchesTheRegistry<ADSTransferAlarmMsg>();
}

// An id inside the registry's ranges but without a class still gets a creation time; outside the
// ranges it gets neither time nor payload. 5200 and 5201 lie on either side of the upper end.
TEST(RWSDKMsgFactory, TypeIdsWithoutClassHaveNoPayload)
{
    for (int typeId : {1, 80, 101, 5000, 5117, 5200}) {
        DRefPtr<RWSDKMessage> msg = NewMsg(typeId);
        EXPECT_EQ(nullptr, msg->GetPayload()) << typeId;
        EXPECT_NE(0, msg->GetCreateTime()) << "inside the registry's ranges the time is set";
    }
    for (int typeId : {5201, 5099, -1, 100000}) {
        DRefPtr<RWSDKMessage> msg = NewMsg(typeId);
        EXPECT_EQ(nullptr, msg->GetPayload()) << typeId;
        EXPECT_EQ(0, msg->GetCreateTime()) << typeId;
    }
}

TEST(RWSDKMsgFactory, DefaultsOfTheLoginAndVideoPayloads)
{
    LoginMsg login;
    EXPECT_EQ(1, login.m_bPlainCustomer);
    EXPECT_EQ(1, login.m_nLoginType);
    EXPECT_EQ(80, login.m_nWebPort);
    OpenVideoExMsg open;
    EXPECT_EQ(1, open.m_nTransportType);
    EXPECT_EQ(701, open.m_nTrackId);
    OpenVideoExMgw mgw;
    EXPECT_EQ(1, mgw.m_nMgwParam[3]);
    EXPECT_EQ(256, mgw.m_nMgwParam[4]);
    GetExternalStreamUrlMsg ext;
    EXPECT_EQ(701, ext.m_nTrackId);
    EXPECT_EQ(1, ext.m_nVideoCodec);
    SetMaxPlayWndNumMsg wnd;
    EXPECT_EQ(36, wnd.m_nWndNum);
}

TEST(PostMsg, RefusesWhatCannotBeDeliveredAndLeavesTheRoute)
{
    DRefPtr<ScriptedModule> target(new ScriptedModule());
    DRefPtr<ScriptedModule> reply(new ScriptedModule());
    // Type id 80 has no class, so the message carries no payload to mark or deliver.
    DRefPtr<RWSDKMessage> empty = NewMsg(80);
    EXPECT_EQ(-1, PostMsg(reply.get(), empty.get(), target.get(), false)) << "no payload";
    DRefPtr<RWSDKMessage> msg = NewMsg(29);
    EXPECT_EQ(-1, PostMsg(reply.get(), msg.get(), nullptr, false)) << "no target";
    EXPECT_TRUE(msg->m_route.empty());

    // One entry put in by hand: a push that was not undone would leave two entries, a wrong clear
    // none.
    msg->m_route.emplace_back(reply.get());
    target->m_refuse = true;
    EXPECT_EQ(-1, PostMsg(target.get(), msg.get(), target.get(), false));
    ASSERT_EQ(1u, msg->m_route.size()) << "a refused post leaves the route as it was";
    EXPECT_EQ(reply.get(), msg->m_route[0].get());

    // A stopped queue is reported with its own code instead of -1. The refusal is switched off
    // first, so the stop is the only reason left.
    target->Stop();
    target->m_refuse = false;
    EXPECT_EQ(wbl::DMessageQueue::ERR_STOPPED, PostMsg(reply.get(), msg.get(), target.get(), false));
    EXPECT_EQ(1u, msg->m_route.size());
}

TEST(PostMsg, SetsTheKindAndClearsTheRouteWhenAsked)
{
    DRefPtr<ScriptedModule> target(new ScriptedModule());
    DRefPtr<ScriptedModule> other(new ScriptedModule());
    DRefPtr<RWSDKMessage> msg = NewMsg(29);
    // Two stale entries. The post with the clear flag drops both and then adds its own reply
    // queue, which leaves one.
    msg->m_route.emplace_back(other.get());
    msg->m_route.emplace_back(other.get());
    ASSERT_EQ(0, PostMsg(target.get(), msg.get(), target.get(), true));  // before Start: it waits queued
    EXPECT_EQ(RWSDK_MSG_KIND_REQUEST, msg->GetPayload()->m_nKind);
    ASSERT_EQ(1u, msg->m_route.size());
    EXPECT_EQ(target.get(), msg->m_route[0].get());

    DRefPtr<RWSDKMessage> notice = NewMsg(29);
    // Without a reply queue nothing is put on the route, so nobody can be answered.
    ASSERT_EQ(0, PostMsg(nullptr, notice.get(), target.get(), false));
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, notice->GetPayload()->m_nKind);
    EXPECT_TRUE(notice->m_route.empty());

    // The module is its own reply queue for the first message, so an answer would come back to it
    // as a further log entry.
    target->m_answer = false;
    // Started only after both posts, so the queue order fixes the log order.
    target->Start();
    ASSERT_TRUE(target->WaitLog(2));
    EXPECT_EQ("request", target->Log()[0].handler);
    EXPECT_EQ("notify", target->Log()[1].handler) << "a post without reply queue is a notification";
}

TEST(PostMsg, AnswersComeBackHopByHop)
{
    // caller -> first -> second; second answers 0, first passes the answer on with 7.
    DRefPtr<ScriptedModule> caller(new ScriptedModule());
    DRefPtr<ScriptedModule> first(new ScriptedModule());
    DRefPtr<ScriptedModule> second(new ScriptedModule());
    // On a request, first posts the message on to second with itself as reply queue, which adds
    // the second route entry.
    first->m_forwardTo = second.get();
    first->m_responseResult = 7;
    for (auto* m : {caller.get(), first.get(), second.get()})
        m->Start();

    DRefPtr<RWSDKMessage> msg = NewMsg(29);
    ASSERT_EQ(0, PostMsg(caller.get(), msg.get(), first.get(), false));
    // The caller is the last hop, so once it has logged, the entries of the other two are there as
    // well.
    ASSERT_TRUE(caller->WaitLog(1));
    auto secondLog = second->Log();
    ASSERT_EQ(1u, secondLog.size());
    // The entries are caller and first, in the order in which they posted.
    EXPECT_EQ(2u, secondLog[0].routeSize);
    auto firstLog = first->Log();
    // The first module handles the message twice, once as a request on the way out and once as a
    // response on the way back.
    ASSERT_EQ(2u, firstLog.size());
    EXPECT_EQ("response", firstLog[1].handler);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, firstLog[1].kind);
    EXPECT_EQ(0, firstLog[1].result);
    auto callerLog = caller->Log();
    EXPECT_EQ("response", callerLog[0].handler);
    EXPECT_EQ(7, callerLog[0].result) << "each return overwrites the result";
    // Each return took one entry off, so the route is used up when the answer reaches the caller.
    EXPECT_EQ(0u, callerLog[0].routeSize);
}
