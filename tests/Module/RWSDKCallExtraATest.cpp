/*
 * Two tables list the calls of the call facade and of the Extra_A facade. Each row pairs a lambda
 * that makes one call with the command, module and gate expected of it, and with a check of the
 * posted message's fields, or nullptr where no field is checked. ExpectCallsReachTheirModules
 * takes the table functions themselves and so supplies the environment they build from. The
 * remaining tests create their own FacadeEnv, log it in, and cover arguments that must be refused
 * with -1, the audio sender with its context, and the filter for playable URLs.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKCall.h"
#include "Src/IRWSDKExtra_A.h"
#include "Src/RWSDKExtra_A.h"
#include "Src/msg/CallMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

// The call and Extra_A facades.

namespace {

// The checks compare this function's address with the callback stored in the message, so its body
// needs to do nothing but return 0.
int OnCallAudio(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

// The rows are run after this function has returned, so the lambdas copy the facade pointer rather
// than refer to the local variable.
CallTable CallCalls(FacadeEnv& env)
{
    auto* c = env.Facade<IRWSDKCall>(RWSDK_FUNC_MDL_CALL);
    return {
        {"StartCall", [=] { return c->StartCall(1, "GROUP7", OnCallAudio, c); }, RWSDK_CMD_START_CALL,
         TRANSIT, LOGIN_GATE, Fields<StartCallMsg>([c](StartCallMsg& p) {
             // The facade pointer doubles as the user data: it is a non-null value at hand that
             // the check can recognise again in the message.
             EXPECT_STREQ("GROUP7", p.m_szGroupId);
             EXPECT_EQ(1, p.m_nCallType);
             EXPECT_EQ(&OnCallAudio, p.m_pDataCallback);
             EXPECT_EQ(c, p.m_pUserData);
         })},
        {"StopCall", [=] { return c->StopCall("GROUP7", 5); }, RWSDK_CMD_STOP_CALL, TRANSIT, LOGIN_GATE,
         Fields<StopCallMsg>([](StopCallMsg& p) {
             EXPECT_STREQ("GROUP7", p.m_szGroupId);
             EXPECT_EQ(5, p.m_nSessionId);
         })},
        {"InviteCall",
         [=] {
             return c->InviteCall(0, "send1", "recv1", "10.0.0.7", 9000, 11, 12, 13, OnCallAudio, nullptr);
         },
         RWSDK_CMD_INVITE_CALL, TRANSIT, LOGIN_GATE, Fields<InviteCallMsg>([](InviteCallMsg& p) {
             // The two channels are C strings and need EXPECT_STREQ, which compares text; the
             // address below is a string object, for which EXPECT_EQ compares contents.
             EXPECT_STREQ("send1", p.m_szSendChannel);
             EXPECT_STREQ("recv1", p.m_szReceiveChannel);
             EXPECT_EQ("10.0.0.7", p.m_strRemoteAddr);
             EXPECT_EQ(9000, p.m_nRemotePort);
             EXPECT_EQ(0, p.m_nCallType);
             // Three neighbouring int arguments would compile in any order, so 11, 12 and 13
             // differ to expose a swap of the transaction, dialog and call ids.
             EXPECT_EQ(11, p.m_nTransId);
             EXPECT_EQ(12, p.m_nDialogId);
             EXPECT_EQ(13, p.m_nCallId);
         })},
        {"ByeCall", [=] { return c->ByeCall("GROUP7", 5, 13); }, RWSDK_CMD_BYE_CALL, TRANSIT, LOGIN_GATE,
         Fields<ByeCallMsg>([](ByeCallMsg& p) {
             EXPECT_EQ(5, p.m_nSessionId);
             EXPECT_EQ(13, p.m_nCallId);
         })},
        {"ModifyCallStatus", [=] { return c->ModifyCallStatus("GROUP7", 2, 5); },
         RWSDK_CMD_MODIFY_CALL_STATUS, TRANSIT, LOGIN_GATE,
         Fields<ModifyCallStatusMsg>([](ModifyCallStatusMsg& p) {
             // The call type comes before the session id in this call: 2 lands in m_nCallType and
             // 5 in m_nSessionId, whereas StopCall and ByeCall take the session right after the
             // group.
             EXPECT_EQ(5, p.m_nSessionId);
             EXPECT_EQ(2, p.m_nCallType);
         })},
    };
}

// Only PlayRtspUrl and TeardownRtspUrl are expected at the media transit module; the other rows
// name the CMS module. All rows carry the login gate.
CallTable ExtraACalls(FacadeEnv& env)
{
    auto* x = env.Facade<IRWSDKExtra_A>(RWSDK_FUNC_MDL_EXTRA_A);
    // Static storage keeps the records alive after this function returns; the lambdas use the
    // array directly, because [=] does not copy static variables.
    static const ToCUParam kParams[] = {{"speed", "3"}, {"zoom", "2"}};
    // The code is 45 characters longer than the 255 the check expects to survive. The lambda holds
    // its own copy of the string, so the pointer from c_str() is valid whenever the call is made.
    const std::string longCode(300, 'o');
    return {
        {"GetOrgTree", [=] { return x->GetOrgTree(longCode.c_str(), 2); }, RWSDK_CMD_GET_ORG_TREE, CMS,
         LOGIN_GATE, Fields<GetOrgTreeMsg>([](GetOrgTreeMsg& p) {
             // Comparing with a std::string reads the field up to its terminator, so a match also
             // shows that the shortened text is still terminated.
             EXPECT_EQ(std::string(255, 'o'), p.m_szOrgCode) << "the first 255 characters";
             EXPECT_EQ(2, p.m_nSubType);
         })},
        {"GetAllDomainInfo", [=] { return x->GetAllDomainInfo(); }, RWSDK_CMD_GET_ALL_DOMAIN_INFO, CMS,
         LOGIN_GATE, nullptr},
        {"GetUserCameraId", [=] { return x->GetUserCameraId(44); }, RWSDK_CMD_GET_USER_CAMERA_ID, CMS,
         LOGIN_GATE, Fields<GetUserCameraIdMsg>([](GetUserCameraIdMsg& p) { EXPECT_EQ(44, p.m_nUserId); })},
        {"SendToCU", [=] { return x->SendToCU(3, "me", "you", "Ptz", kParams, 2); }, RWSDK_CMD_TO_CU, CMS,
         LOGIN_GATE, Fields<ToCUMsg>([](ToCUMsg& p) {
             // Sending and answering share one command, and m_nDirection is what tells the
             // receiver which of the two it has.
             EXPECT_EQ(ToCUMsg::SEND, p.m_nDirection);
             EXPECT_EQ(3, p.m_nGrade);
             EXPECT_STREQ("me", p.m_szFrom);
             EXPECT_STREQ("you", p.m_szTo);
             EXPECT_STREQ("Ptz", p.m_szOption);
             // This check is fatal because the next line reads element 1, which would be out of
             // bounds in a shorter list.
             ASSERT_EQ(2u, p.m_params.size());
             EXPECT_STREQ("zoom", p.m_params[1].szName);
             EXPECT_EQ(2, p.m_nParamCount);
         })},
        {"SendToCU without parameters", [=] { return x->SendToCU(1, "me", "you", "Ptz", nullptr, 0); },
         RWSDK_CMD_TO_CU, CMS, LOGIN_GATE,
         Fields<ToCUMsg>([](ToCUMsg& p) { EXPECT_TRUE(p.m_params.empty()); })},
        {"AnswerToCU", [=] { return x->AnswerToCU(71, "you", "me", "Ptz", kParams, 1); }, RWSDK_CMD_TO_CU,
         CMS, LOGIN_GATE, Fields<ToCUMsg>([](ToCUMsg& p) {
             // The first argument is the sequence number being answered, in the place where
             // SendToCU takes the grade; 71 must therefore arrive in m_nAnsweredSeq.
             EXPECT_EQ(ToCUMsg::ANSWER, p.m_nDirection);
             EXPECT_EQ(71, p.m_nAnsweredSeq);
         })},
        {"SaveTalkLog", [=] { return x->SaveTalkLog(4, 0, 2, 1, 10, 20, "CAM1", "hello"); },
         RWSDK_CMD_TALK_LOG, CMS, LOGIN_GATE, Fields<TalkLogMsg>([](TalkLogMsg& p) {
             // The numbers are told apart by position: the first argument, 4, is the user, the
             // third, 2, the talk type, and the sixth, 20, the end time.
             EXPECT_EQ(4, p.m_nUserId);
             EXPECT_EQ(2, p.m_nTalkType);
             EXPECT_EQ(20, p.m_nEndTime);
             EXPECT_STREQ("CAM1", p.m_szCamera);
             EXPECT_STREQ("hello", p.m_szMessage);
         })},
        {"ShareRtspUrl", [=] { return x->ShareRtspUrl(5, "CAM1", "CAM2", "CAM3"); }, RWSDK_CMD_SHARE_RTSP_URL,
         CMS, LOGIN_GATE, Fields<ShareRtspUrlMsg>([](ShareRtspUrlMsg& p) {
             // As with the CU messages, a share and its answer use the same command and differ by
             // m_nOperateCode.
             EXPECT_EQ(ShareRtspUrlMsg::SHARE, p.m_nOperateCode);
             EXPECT_EQ(5, p.m_nValue);
             EXPECT_STREQ("CAM3", p.m_szSharedCamera);
         })},
        {"AnswerShareRtspUrl", [=] { return x->AnswerShareRtspUrl(81, 5, "CAM1", "CAM2", "CAM3"); },
         RWSDK_CMD_SHARE_RTSP_URL, CMS, LOGIN_GATE, Fields<ShareRtspUrlMsg>([](ShareRtspUrlMsg& p) {
             EXPECT_EQ(ShareRtspUrlMsg::ANSWER, p.m_nOperateCode);
             EXPECT_EQ(81, p.m_nAnsweredSeq);
         })},
        {"PlayRtspUrl",
         [=] { return x->PlayRtspUrl(1, 2, "rtsp://10.0.0.5:554/live?x=1", 99, OnCallAudio, nullptr); },
         RWSDK_CMD_PLAY_RTSP_URL, TRANSIT, LOGIN_GATE, Fields<PlayRtspUrlMsg>([](PlayRtspUrlMsg& p) {
             // The port and the query string must come through unchanged.
             EXPECT_STREQ("rtsp://10.0.0.5:554/live?x=1", p.m_szUrl);
             EXPECT_EQ(99, p.m_nToken);
             EXPECT_EQ(&OnCallAudio, p.m_pDataCallback);
         })},
        {"TeardownRtspUrl", [=] { return x->TeardownRtspUrl(1, 2); }, RWSDK_CMD_TEARDOWN_RTSP_URL, TRANSIT,
         LOGIN_GATE, nullptr},
        {"GetMenuTool", [=] { return x->GetMenuTool(); }, RWSDK_CMD_GET_MENU_TOOL, CMS, LOGIN_GATE, nullptr},
        {"GetNews", [=] { return x->GetNews(6); }, RWSDK_CMD_GET_NEWS, CMS, LOGIN_GATE,
         Fields<GetNewsMsg>([](GetNewsMsg& p) { EXPECT_EQ(6, p.m_nId); })},
    };
}
}  // namespace

TEST(CallFacadeCalls, EveryRequestReachesMediaTransitAndItsAnswerTheCallCallbacks)
{
    // The function is passed rather than a finished table, since the facade pointers in the rows
    // belong to the environment they were built from.
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_CALL, CallCalls);

    // With client type 1 a call is set up only while the call server answers.
    FacadeEnv env;
    env.SetLoggedIn(true);
    // Only the SCS module's flag is cleared, after the login was set, so the refusals below come
    // from that module's state and not from a missing login.
    env.Module(RWSDK_MDL_SCS)->m_logined = false;
    auto* c = env.Facade<IRWSDKCall>(RWSDK_FUNC_MDL_CALL);
    // The group, channel and address texts are all present here, which rules out the refusals for
    // null or empty text tested further down.
    ExpectRefused(
        env,
        {
            {"StartCall", [&] { return c->StartCall(1, "G", nullptr, nullptr); }, -1},
            {"InviteCall", [&] { return c->InviteCall(1, "s", "r", "a", 1, 1, 1, 1, nullptr, nullptr); }, -1},
        });
    // The SCS flag is still false at this point. A posted request yields a positive sequence
    // number, a refused one -1.
    EXPECT_GT(c->StopCall("G", 1), 0) << "ending a call needs no reachable server";
}

TEST(CallFacadeCalls, RefusedCallsAndTheAudioSender)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* c = env.Facade<IRWSDKCall>(RWSDK_FUNC_MDL_CALL);
    // The capture has to exist before the refused calls, because their log lines are looked up in
    // it afterwards.
    LogCapture log;
    ExpectRefused(
        env, {
                 {"StartCall empty group: it could never be answered",
                  [&] { return c->StartCall(1, "", nullptr, nullptr); }, -1},
                 {"StartCall null group", [&] { return c->StartCall(1, nullptr, nullptr, nullptr); }, -1},
                 {"StopCall null group", [&] { return c->StopCall(nullptr, 1); }, -1},
                 {"InviteCall null channel",
                  [&] { return c->InviteCall(1, nullptr, "r", "a", 1, 1, 1, 1, nullptr, nullptr); }, -1},
                 {"ByeCall null group", [&] { return c->ByeCall(nullptr, 1, 1); }, -1},
                 {"ModifyCallStatus null group", [&] { return c->ModifyCallStatus(nullptr, 1, 1); }, -1},
             });
    // The begin lines are expected even though the calls were refused, so logging has to come
    // before the argument checks; StopCall's line reads "stop talk begin".
    for (const char* line : {"StartCall begin", "stop talk begin", "ByeCall begin", "ModifyCallStatus begin"})
        EXPECT_TRUE(log.Contains(line)) << line;

    fCallAudioSender sender = nullptr;
    // The result is 0 even when nothing is filled in, so a caller has to look at the pointers and
    // not at the return value.
    EXPECT_EQ(0, c->GetCallAudioSender(&sender, nullptr));
    EXPECT_EQ(nullptr, sender) << "nothing filled without a context";
    void* context = nullptr;
    // Sender and context form a pair: the context handed out here must be given back as the
    // sender's last argument.
    EXPECT_EQ(0, c->GetCallAudioSender(&sender, &context));
    // Both checks are fatal, since the sender is called through this pointer just below.
    ASSERT_NE(nullptr, sender);
    ASSERT_NE(nullptr, context);
    // The array has no terminating zero, so the length 2 is the only thing that bounds what is
    // sent; the transit module must record exactly "call:ab".
    const unsigned char audio[] = {'a', 'b'};
    EXPECT_EQ(0, sender(audio, 2, context));
    EXPECT_EQ(std::vector<std::string>{"call:ab"}, env.Module(RWSDK_MDL_TRANSIT)->SentAudio());
    EXPECT_EQ(-1, sender(audio, 2, nullptr));
}

TEST(ExtraAFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheExtraACallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_EXTRA_A, ExtraACalls);
}

TEST(ExtraAFacadeCalls, OnlyRtspUrlsWithoutControlCharactersArePlayed)
{
    const struct {
        const char* url;
        bool playable;
    } rows[] = {
        {"rtsp://10.0.0.5/live", true},
        {"RTSP://host:554/a?b=c", true},
        {"rtsp://", false},
        {"http://10.0.0.5/live", false},
        {"file:///etc/passwd", false},
        {"rtsp://h/a\r\nX: y", false},
        {"rtsp://h/\x7f", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.playable, RWSDKExtra_A::IsPlayableUrl(row.url)) << (row.url ? row.url : "(null)");

    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* x = env.Facade<IRWSDKExtra_A>(RWSDK_FUNC_MDL_EXTRA_A);
    // The text is 9 + 1100 = 1109 characters long and otherwise well formed, so its length is the
    // only reason to refuse it.
    const std::string tooLong = "rtsp://h/" + std::string(1100, 'p');
    // A null record array is refused here because the count is 2; with count 0 the same null is a
    // valid request, as the table above shows.
    ExpectRefused(
        env, {
                 {"a shared http URL",
                  [&] { return x->PlayRtspUrl(0, 0, "http://h/x", 0, nullptr, nullptr); }, -1},
                 {"a URL with a line break",
                  [&] { return x->PlayRtspUrl(0, 0, "rtsp://h/\n", 0, nullptr, nullptr); }, -1},
                 {"a URL longer than its field",
                  [&] { return x->PlayRtspUrl(0, 0, tooLong.c_str(), 0, nullptr, nullptr); }, -1},
                 {"SendToCU records missing", [&] { return x->SendToCU(1, "a", "b", "o", nullptr, 2); }, -1},
             });
}
