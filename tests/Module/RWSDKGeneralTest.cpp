/*
 * Drives the general facade from the call to the callback and checks both ends. As a rule a
 * request returns a positive sequence number or -1, and its outcome follows as an Answer that
 * m_generalLog records from the callback thread, so a test waits with WaitSeq before it reads
 * state the request changes. Cms() is the fake CMS module behind the facade: Seen() and
 * LastLogin() show what got through to it, and its flags make it ask for the digest log-in, refuse
 * posts or hold requests.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>

#include "Module/SdkEnv.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/CleanupMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {
// A status of the CMS reaches the caller as RWSDK_RET_CMS_STATUS_BASE plus the status, which keeps
// it apart from the SDK's own codes such as RWSDK_RET_NET_CONNECT_FAILED.
const int kPlain = RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_PLAIN_LOGIN;
const int kBadPassword = RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_BAD_PASSWORD;
}  // namespace

// Log-in takes two steps. PreLogin sends the user name and is answered with a non-zero status that
// tells which kind of log-in the server wants, so that status is no failure here. Login then sends
// the password and is answered with 0 and the session data.
TEST(RWSDKGeneral, PlainLogInEndToEnd)
{
    SdkEnv env;
    int pre = env.m_general->PreLogin("127.0.0.1", 9000, "admin");
    ASSERT_GT(pre, 0);
    Answer a = env.m_generalLog.WaitSeq(pre);
    EXPECT_EQ(RWSDK_CMD_PRELOGIN, a.typeId);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, a.kind);
    EXPECT_EQ(kPlain, a.result) << "the server asks for the plain log-in";
    EXPECT_STREQ("", env.Cms()->LastLogin().m_szPassword) << "the first step carries no password";

    int seq = env.m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1);
    // The sequence numbers grow from call to call, so the later request has the greater one.
    ASSERT_GT(seq, pre);
    a = env.m_generalLog.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_LOGIN, a.typeId);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ("msgCallBack", a.thread);
    EXPECT_EQ(7, a.login.m_nUserId);
    EXPECT_EQ(3, a.login.m_nLevel);
    EXPECT_STREQ("2.1.0", a.login.m_szClientVersion);
    EXPECT_STREQ("5.0.0", a.login.m_szPlatformVersion);
    EXPECT_EQ(8080, a.login.m_nWebPort);
    EXPECT_EQ(1, a.login.m_bWhiteList);
    EXPECT_TRUE(env.Cms()->IsLogined());
    EXPECT_EQ(0u, env.m_realLog.Count()) << "General answers do not reach the Real callbacks";

    char ip[64];
    env.m_general->GetLocalIp(ip, sizeof ip);
    EXPECT_STREQ("127.0.0.1", ip);
    char small[4];
    env.m_general->GetLocalIp(small, sizeof small);
    EXPECT_STREQ("127", small);
    // A null buffer has to be tolerated even with a length of 10; the check is that the call
    // returns.
    env.m_general->GetLocalIp(nullptr, 10);
}

TEST(RWSDKGeneral, DigestLogIn)
{
    SdkEnv env;
    // Has to be set before PreLogin, because it decides which status the fake answers the first
    // step with.
    env.Cms()->m_digest = true;
    int pre = env.m_general->PreLogin("127.0.0.1", 9000, "admin");
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_DIGEST_LOGIN, env.m_generalLog.WaitSeq(pre).result);
    int seq = env.m_general->LoginWithEncryption("127.0.0.1", 9000, "admin", "s3cret-Pa55");
    ASSERT_GT(seq, 0);
    Answer a = env.m_generalLog.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_LOGIN_ENCRYPT, a.typeId) << "the builder writes the type id";
    EXPECT_EQ(0, a.result);
}

// The rows share one environment. That works because a refused log-in leaves the session logged
// out; after a successful row the next Login would be answered with RWSDK_RET_ALREADY_LOGIN
// instead of its own result.
TEST(RWSDKGeneral, ServerRefusals)
{
    SdkEnv env;
    // One log-in attempt and the result its answer must carry. A wrong address or port ends in an
    // SDK code, while a refusal by the server ends in a shifted CMS status.
    struct Row {
        const char* ip;
        int port;
        const char* user;
        const char* password;
        int loginType;
        int result;
    } rows[] = {
        {"127.0.0.1", 9000, "admin", "wrong", 1, kBadPassword},
        {"127.0.0.1", 9000, "nobody", "x", 1, kBadPassword},
        {"127.0.0.9", 9000, "admin", "s3cret-Pa55", 1, RWSDK_RET_NET_CONNECT_FAILED},
        {"127.0.0.1", 9001, "admin", "s3cret-Pa55", 1, RWSDK_RET_NET_CONNECT_FAILED},
        {"127.0.0.1", 9000, "admin", "s3cret-Pa55", 2,
         RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_BAD_REQUEST},
    };
    for (const Row& row : rows) {
        int seq = env.m_general->Login(row.ip, row.port, row.user, row.password, row.loginType);
        // A log-in that fails later is still a request that was posted: the call returns a
        // sequence, and the reason comes with the answer.
        ASSERT_GT(seq, 0);
        EXPECT_EQ(row.result, env.m_generalLog.WaitSeq(seq).result) << row.user << " " << row.password;
    }
    EXPECT_FALSE(env.Cms()->IsLogined());
}

// A null text argument makes the call return -1 before anything is posted. For LoginEx the null
// pointer is the one that should receive the sequence.
TEST(RWSDKGeneral, ArgumentErrorsAreLoggedAndNothingIsPosted)
{
    SdkEnv env;
    LogCapture log;
    EXPECT_EQ(-1, env.m_general->PreLogin("127.0.0.1", 9000, nullptr));
    EXPECT_TRUE(log.Contains("[WSDK] login param error"));
    EXPECT_EQ(-1, env.m_general->PreLogin(nullptr, 9000, "admin"));
    EXPECT_EQ(-1, env.m_general->Login("127.0.0.1", 9000, "admin", nullptr, 1));
    EXPECT_EQ(-1, env.m_general->LoginEx("127.0.0.1", 9000, "admin", "x", nullptr));
    EXPECT_EQ(-1, env.m_general->LoginWithEncryption("127.0.0.1", 9000, nullptr, "x"));
    // The fake fills Seen() while it handles requests, not during the facade call, so a stray post
    // could show up late. The list is therefore read after UnInit and not straight after the
    // calls.
    env.m_entity->UnInit();
    EXPECT_TRUE(env.Cms()->Seen().empty());
}

// A second log-in returns -1 and yet produces an answer. With no request posted there is no
// sequence to wait for, so the answer carries 0 and has to be found by its type id as well.
TEST(RWSDKGeneral, LogInWhileLoggedInIsAnsweredAtOnce)
{
    SdkEnv env;
    env.LoginAdmin();
    // The first log-in has already left its requests in Seen(), so the test compares with this
    // count and not with zero.
    size_t before = env.Cms()->Seen().size();
    LogCapture log;
    EXPECT_EQ(-1, env.m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1));
    EXPECT_TRUE(log.Contains("[WSDK] login error, already logined"));
    Answer a = env.m_generalLog.WaitSeq(0, RWSDK_CMD_LOGIN);
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGIN, a.result);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, a.kind);

    // 99 is a marker: LoginEx returns the code itself in this state and leaves the caller's
    // variable as it was. A refused post behaves differently and stores -1 there.
    int out = 99;
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGIN, env.m_general->LoginEx("127.0.0.1", 9000, "admin", "x", &out));
    EXPECT_EQ(99, out);
    EXPECT_EQ(-1, env.m_general->PreLogin("127.0.0.1", 9000, "admin"));
    EXPECT_EQ(-1, env.m_general->LoginWithEncryption("127.0.0.1", 9000, "admin", "x"));
    EXPECT_EQ(before, env.Cms()->Seen().size()) << "nothing reached the CMS module";
}

// LoginEx returns a status and hands the sequence out through the pointer, so 0 means posted and
// the number to wait for is in seq. It takes no log-in type from the caller; the request goes out
// with type 1.
TEST(RWSDKGeneral, LoginExHandsOutTheSequenceBeforeTheAnswer)
{
    SdkEnv env;
    int seq = 0;
    ASSERT_EQ(0, env.m_general->LoginEx("127.0.0.1", 9000, "admin", "s3cret-Pa55", &seq));
    ASSERT_GT(seq, 0);
    Answer a = env.m_generalLog.WaitSeq(seq);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(1, env.Cms()->LastLogin().m_nLoginType);
}

// Log-in texts that are too long are cut and still sent: 50 digits arrive as 45, and 70 or 80
// letters as 63. Password changes follow the opposite rule and refuse such texts.
TEST(RWSDKGeneral, TextsAreCutToTheirFields)
{
    SdkEnv env;
    std::string longIp(50, '1'), longUser(70, 'u'), longPassword(80, 'p');
    int seq = env.m_general->Login(longIp.c_str(), 9000, longUser.c_str(), longPassword.c_str(), 1);
    // The result does not matter here. The wait makes sure that the fake has handled the log-in
    // before LastLogin() is read.
    env.m_generalLog.WaitSeq(seq);
    LoginMsg seen = env.Cms()->LastLogin();
    EXPECT_EQ(std::string(45, '1'), seen.m_szServerIp);
    EXPECT_EQ(std::string(63, 'u'), seen.m_szUserName);
    EXPECT_EQ(std::string(63, 'p'), seen.m_szPassword);
}

// With client type 1 the calls fall into two groups before log-in: the first is stopped in the
// facade with -1, the second is posted, and the server decides.
TEST(RWSDKGeneral, TheLogInGate)
{
    SdkEnv env;
    std::list<std::string> addrs;
    EXPECT_EQ(-1, env.m_general->GetServerInfo(4));
    EXPECT_EQ(-1, env.m_general->GetServerSPMConfig());
    EXPECT_EQ(-1, env.m_general->TakeServerAddrs(addrs));
    EXPECT_EQ(-1, env.m_general->Logout());
    EXPECT_EQ(-1, env.m_general->UserClientChangePsw("a", "b"));
    EXPECT_EQ(-1, env.m_general->SyncTimeToCms());
    // Has to be checked before the second group runs, because those calls do reach the fake.
    EXPECT_TRUE(env.Cms()->Seen().empty());

    // These go out before log-in too.
    int auth = env.m_general->AskForUserAuthority();
    int time = env.m_general->AskForSystemTime();
    int sync = env.m_general->SetSyncTime(true);
    int change = env.m_general->ChangeUserPsw(1, "a", "b");
    for (int seq : {auth, time, sync, change})
        EXPECT_GT(seq, 0);
    EXPECT_EQ(16, env.m_generalLog.WaitSeq(auth).intValue);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(time).result);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(sync).result);
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGOUT, env.m_generalLog.WaitSeq(change).result) << "the server wants a user";
    EXPECT_EQ(0, env.m_general->GeneralReserved(0, 5));
    EXPECT_EQ(-1, env.m_general->GeneralReserved(1, 5));
    // Each call draws a new number, so two draws with no request between them differ by exactly
    // one.
    int a = env.m_general->GetSequence(), b = env.m_general->GetSequence();
    EXPECT_EQ(a + 1, b);
}

TEST(RWSDKGeneral, EveryRequestGoesOutByClientTypeAndLogInState)
{
    // Columns: client type 1 logged out, 1 logged in, 2 logged out, 2 logged in.
    enum { T1_OUT, T1_IN, T2_OUT, T2_IN, STATES };
    // One facade call and whether it is posted in each of the four states: true expects a positive
    // sequence, false expects -1. The call gets both facades and uses the one its method belongs
    // to, so one loop can run General and Real rows alike.
    struct Row {
        const char* name;
        bool posted[STATES];
        std::function<int(IRWSDKGeneral*, IRWSDKReal*)> call;
    };
    // Some of the row functions capture param and cam by reference, so both have to live until the
    // loop over the states is done.
    ExternalStreamUrlParam param = {};
    std::strcpy(param.szCameraId, "DEV1$1$0$1");
    const char* cam = "DEV1$1$0$1";
    const Row rows[] = {
        {"PreLogin",
         {true, false, false, false},
         [](auto g, auto) { return g->PreLogin("127.0.0.1", 9000, "x"); }},
        {"LoginWithEncryption",
         {true, false, false, false},
         [](auto g, auto) { return g->LoginWithEncryption("127.0.0.1", 9000, "x", "y"); }},
        {"SetSyncTime", {true, true, true, true}, [](auto g, auto) { return g->SetSyncTime(false); }},
        {"AskForUserAuthority",
         {true, true, true, true},
         [](auto g, auto) { return g->AskForUserAuthority(); }},
        {"AskForSystemTime", {true, true, true, true}, [](auto g, auto) { return g->AskForSystemTime(); }},
        {"ChangeUserPsw",
         {true, true, true, true},
         [](auto g, auto) { return g->ChangeUserPsw(1, "x", "y"); }},
        {"ChangeUserPwd",
         {true, true, false, false},
         [](auto g, auto) { return g->ChangeUserPwd(1, "x", "y"); }},
        {"UserClientChangePsw",
         {false, true, true, true},
         [](auto g, auto) { return g->UserClientChangePsw("x", "y"); }},
        {"GetServerInfo", {false, true, false, false}, [](auto g, auto) { return g->GetServerInfo(4); }},
        {"GetServerSPMConfig",
         {false, true, false, false},
         [](auto g, auto) { return g->GetServerSPMConfig(); }},
        {"SyncTimeToCms", {false, true, true, true}, [](auto g, auto) { return g->SyncTimeToCms(); }},
        {"OpenVideo",
         {false, true, true, true},
         [&](auto, auto r) { return r->OpenVideo(cam, 0, 0, 1, nullptr, nullptr, 1, nullptr); }},
        {"OpenVideoEx",
         {false, true, true, true},
         [&](auto, auto r) { return r->OpenVideoEx(cam, 0, 0, 1, "10.0.0.5", 6000, "", 1); }},
        {"OpenVideoByDevice",
         {false, true, true, true},
         [](auto, auto r) { return r->OpenVideoByDevice("DEV1", 0, 0, 1, 1, nullptr, nullptr, 1); }},
        {"OpenVideoMulticast",
         {false, true, false, false},
         [&](auto, auto r) { return r->OpenVideoMulticast(cam, 0, 0, nullptr, nullptr, 701); }},
        {"OpenVideoMulticastByDevice",
         {false, true, false, false},
         [](auto, auto r) { return r->OpenVideoMulticastByDevice("DEV1", 0, 0, 1, nullptr, nullptr, 701); }},
        {"OpenVideoMgw",
         {false, true, false, false},
         [&](auto, auto r) { return r->OpenVideoMgw(cam, 0, nullptr, nullptr, 0, 0, 0, 1, 256); }},
        {"GetStreamUrl",
         {false, true, true, true},
         [&](auto, auto r) { return r->GetStreamUrl(cam, 0, 0, 1); }},
        {"CloseStreamUrl", {false, true, true, true}, [](auto, auto r) { return r->CloseStreamUrl(5); }},
        {"GetExternalStreamUrl",
         {false, true, true, true},
         [&](auto, auto r) { return r->GetExternalStreamUrl(&param); }},
        {"LockVideo", {false, true, true, true}, [&](auto, auto r) { return r->LockVideo(cam, 1); }},
        {"VideoRecord", {false, true, false, false}, [&](auto, auto r) { return r->VideoRecord(1, cam, 0); }},
        {"PauseVideo", {true, true, true, true}, [](auto, auto r) { return r->PauseVideo(5); }},
        {"ResumeVideo", {true, true, true, true}, [](auto, auto r) { return r->ResumeVideo(5); }},
        {"CloseVideo", {true, true, true, true}, [](auto, auto r) { return r->CloseVideo(5); }},
    };
    // Each state gets a new environment, because log-in state must not carry over. States 0 and 1
    // run with client type 1, states 2 and 3 with client type 2.
    for (int state = 0; state < STATES; ++state) {
        SdkEnv env(state < T2_OUT ? 1 : 2);
        if (state == T1_IN || state == T2_IN) {
            int seq = env.m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1);
            ASSERT_EQ(0, env.m_generalLog.WaitSeq(seq).result);
            ASSERT_TRUE(env.Cms()->IsLogined());
        }
        // A row must leave the log-in state alone, or the rows after it would be tested in the
        // wrong column. That is why the log-in rows use the user "x": they are posted while logged
        // out but open no session.
        for (const Row& row : rows) {
            int seq = row.call(env.m_general, env.m_real);
            if (row.posted[state])
                EXPECT_GT(seq, 0) << row.name << " in state " << state;
            else
                EXPECT_EQ(-1, seq) << row.name << " in state " << state;
        }
        std::list<std::string> addrs;
        // Returns 0 or -1 and no sequence. Client type 2 gets 0 even while logged out, so only the
        // first state is refused.
        EXPECT_EQ(state == T1_OUT ? -1 : 0, env.m_general->TakeServerAddrs(addrs)) << state;
        int out = 0;
        // LoginEx and Logout depend on the log-in state alone, whatever the client type. Logout
        // comes last because it ends the session that the checks above need.
        bool loggedIn = state == T1_IN || state == T2_IN;
        EXPECT_EQ(loggedIn ? RWSDK_RET_ALREADY_LOGIN : 0,
                  env.m_general->LoginEx("127.0.0.1", 9000, "x", "y", &out))
            << state;
        EXPECT_EQ(loggedIn, env.m_general->Logout() > 0) << state;
    }
}

TEST(RWSDKGeneral, ServicesOfTheLoggedInUser)
{
    SdkEnv env;
    env.LoginAdmin();
    // The entry already in the list shows that addresses are appended, not assigned. The first
    // call makes 1 + 2 = 3 entries; the second also returns 0 but adds nothing.
    std::list<std::string> addrs{"kept"};
    EXPECT_EQ(0, env.m_general->TakeServerAddrs(addrs));
    EXPECT_EQ((std::list<std::string>{"kept", "127.0.0.3", "127.0.0.4"}), addrs);
    EXPECT_EQ(0, env.m_general->TakeServerAddrs(addrs));
    EXPECT_EQ(3u, addrs.size()) << "handed over once";

    int info = env.m_general->GetServerInfo(4);
    Answer a = env.m_generalLog.WaitSeq(info);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ("127.0.0.2", a.text);
    EXPECT_EQ(9100, a.intValue);
    // A server type the fake does not know still makes a valid request: the call yields a
    // sequence, and the CMS status arrives in the answer.
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_NO_SERVER,
              env.m_generalLog.WaitSeq(env.m_general->GetServerInfo(77)).result);
    EXPECT_EQ("<SPM/>", env.m_generalLog.WaitSeq(env.m_general->GetServerSPMConfig()).text);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(env.m_general->SyncTimeToCms()).result);

    int logout = env.m_general->Logout();
    ASSERT_GT(logout, 0);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(logout).result);
    EXPECT_FALSE(env.Cms()->IsLogined());
    EXPECT_EQ(-1, env.m_general->Logout()) << "the gate closed again";
}

// The changes form a chain: each accepted new password is the old password of the next call, from
// "s3cret-Pa55" over "n3w" and "n4w" to "fifteen-chars-x". The wrong old password at the start
// must therefore change nothing.
TEST(RWSDKGeneral, PasswordChanges)
{
    SdkEnv env;
    env.LoginAdmin();
    EXPECT_EQ(kBadPassword, env.m_generalLog.WaitSeq(env.m_general->ChangeUserPsw(1, "wrong", "n3w")).result);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(env.m_general->ChangeUserPsw(1, "s3cret-Pa55", "n3w")).result);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(env.m_general->ChangeUserPwd(1, "n3w", "n4w")).result);
    EXPECT_EQ(0,
              env.m_generalLog.WaitSeq(env.m_general->UserClientChangePsw("n4w", "fifteen-chars-x")).result);

    // Longer than the field: refused, never cut into a password nobody typed.
    LogCapture log;
    // The limits differ by call: UserClientChangePsw takes 15 characters and refuses 16, the other
    // two take 63 and refuse 64. The old password is held to the limit too.
    EXPECT_EQ(-1, env.m_general->UserClientChangePsw("fifteen-chars-x", "sixteen-chars-xx"));
    EXPECT_EQ(-1, env.m_general->ChangeUserPsw(1, "fifteen-chars-x", std::string(64, 'y').c_str()));
    EXPECT_EQ(-1, env.m_general->ChangeUserPwd(1, std::string(64, 'o').c_str(), "ok"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(std::string::npos, line.find("sixteen-chars-xx")) << line;
    // This also proves that the three refused calls changed nothing, since "fifteen-chars-x" is
    // still accepted as the old password.
    int fine = env.m_general->ChangeUserPsw(1, "fifteen-chars-x", std::string(63, 'y').c_str());
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(fine).result);
}

TEST(RWSDKGeneral, PasswordsNeverReachTheLog)
{
    // Created before the environment and read after it is gone, so the lines written at start and
    // shutdown are searched as well.
    LogCapture log;
    {
        SdkEnv env;
        env.LoginAdmin();
        // Logged in already, so this call takes the path that logs an error. The refused post
        // further down covers another failure path, with a password used nowhere else.
        env.m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1);
        env.m_generalLog.WaitSeq(0, RWSDK_CMD_LOGIN);
        int seq = env.m_general->ChangeUserPsw(1, "s3cret-Pa55", "an0ther-Secret");
        env.m_generalLog.WaitSeq(seq);
        env.Cms()->m_refuseAll = true;
        env.m_general->ChangeUserPsw(1, "an0ther-Secret", "th1rd-Secret");
    }
    // Without a single captured line the loop below would pass without having tested anything.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(std::string::npos, line.find("s3cret-Pa55")) << line;
        EXPECT_EQ(std::string::npos, line.find("an0ther-Secret")) << line;
        EXPECT_EQ(std::string::npos, line.find("th1rd-Secret")) << line;
    }
}

// For client type 2 Logout gets past the log-in gate, finds no session and is answered at once. As
// with a repeated log-in, the call returns -1 and the answer carries sequence 0.
TEST(RWSDKGeneral, LogoutWithoutLogInIsAnsweredAtOnceForOtherClientTypes)
{
    SdkEnv env(2);  // no log-in gate, no posts of the client-type-1 requests
    LogCapture log;
    EXPECT_EQ(-1, env.m_general->Logout());
    EXPECT_TRUE(log.Contains("[WSDK] loginout error, has no loginer"));
    Answer a = env.m_generalLog.WaitSeq(0, RWSDK_CMD_LOGOUT);
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGOUT, a.result);
    EXPECT_EQ(-1, env.m_general->PreLogin("127.0.0.1", 9000, "admin"));
    EXPECT_EQ(-1, env.m_general->LoginWithEncryption("127.0.0.1", 9000, "admin", "x"));
    EXPECT_EQ(-1, env.m_general->GetServerInfo(4));
    EXPECT_EQ(-1, env.m_general->ChangeUserPwd(1, "a", "b"));
    int seq = env.m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1);
    EXPECT_EQ(0, env.m_generalLog.WaitSeq(seq).result) << "Login itself has no client-type test";
}

TEST(RWSDKGeneral, ARefusedPostReturnsMinusOneAndNothingIsAnswered)
{
    SdkEnv env;
    env.Cms()->m_refuseAll = true;
    EXPECT_EQ(-1, env.m_general->AskForUserAuthority());
    // Starts at 0 so that the -1 expected below must have been written by LoginEx.
    int out = 0;
    EXPECT_EQ(-1, env.m_general->LoginEx("127.0.0.1", 9000, "admin", "s3cret-Pa55", &out));
    EXPECT_EQ(-1, out);
    env.Cms()->m_refuseAll = false;
    int seq = env.m_general->AskForUserAuthority();
    ASSERT_GT(seq, 0);
    env.m_generalLog.WaitSeq(seq);
    EXPECT_EQ(1u, env.m_generalLog.Count()) << "only the accepted request was answered";
}

TEST(RWSDKGeneral, ARequestThatWaitsTooLongIsAnsweredWithAFailure)
{
    SdkEnv env;
    // The fake keeps the request without answering it, so the one way to an answer is the expiry
    // that the cleanup tick sets off.
    env.Cms()->m_holdRequests = true;
    int seq = env.m_general->AskForSystemTime();
    ASSERT_GT(seq, 0);
    while (env.Cms()->Seen().empty())
        std::this_thread::yield();
    // Older than the 1 ms span by the module's own clock: the request was made before it was seen.
    const int64_t seen = RWSDKTime::GetCurrentTime();
    // Leaves the loop at seen + 2 at the earliest. If the request was made and seen at 1000, the
    // tick is built at 1002 or later and the age of 2 ms exceeds the span of 1.
    while (RWSDKTime::GetCurrentTime() <= seen + 1)
        std::this_thread::yield();
    wbl::DRefPtr<RWSDKMessage> tick(new RWSDKMessage(RWSDK_CMD_CLEANUP));
    tick->Payload<CleanupMsg>()->m_nSpan = 1;
    // The tick is posted without a reply queue, since nobody waits for an answer to the tick
    // itself.
    ASSERT_EQ(0, PostMsg(nullptr, tick.get(), env.Cms(), false));
    Answer a = env.m_generalLog.WaitSeq(seq);
    EXPECT_EQ(RWSDK_RET_SENDDATA_FAILED, a.result);
    EXPECT_EQ(RWSDK_CMD_ASK_SYSTEM_TIME, a.typeId);
}
