#include <gtest/gtest.h>

#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKTalk.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/TalkMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

int OnAudio(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

CallTable TalkCalls(FacadeEnv& env)
{
    auto* t = env.Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK);
    TalkRecord record;
    record.strTalkRecId = "R1";
    record.nRecStartTime = 1400000000;
    record.strDeviceName = "gate";
    return {
        {"StartTalk", [=] { return t->StartTalk("DEV1$1$0$2", 2, 3, 16, 8000, 0, OnAudio, t, 1, 0); },
         RWSDK_CMD_START_TALK_EX, TRANSIT, LOGIN_GATE, Fields<StartTalkExMsg>([t](StartTalkExMsg& p) {
             EXPECT_STREQ("DEV1$1$0$2", p.m_szId);
             EXPECT_EQ(2, p.m_nTalkType);
             EXPECT_EQ(3, p.m_nAudioType);
             EXPECT_EQ(16, p.m_nAudioBits);
             EXPECT_EQ(8000, p.m_nSampleRate);
             EXPECT_EQ(0, p.m_nTransportType);
             EXPECT_EQ(&OnAudio, p.m_pDataCallback);
             EXPECT_EQ(t, p.m_pUserData);
             EXPECT_EQ(1, p.m_bBroadcastOpt1);
             EXPECT_EQ(0, p.m_bBroadcastOpt2);
         })},
        {"StopTalk", [=] { return t->StopTalk("DEV1", 1, 42); }, RWSDK_CMD_STOP_TALK_EX, TRANSIT, NO_GATE,
         Fields<StopTalkExMsg>([](StopTalkExMsg& p) {
             EXPECT_EQ(42, p.m_nSessionId);
             EXPECT_STREQ("", p.m_szId) << "the target is the session's, not sent by the facade";
         })},
        {"PauseTalk", [=] { return t->PauseTalk(42); }, RWSDK_CMD_PAUSE_TALK, TRANSIT, NO_GATE,
         Fields<PauseTalkMsg>([](PauseTalkMsg& p) { EXPECT_EQ(42, p.m_nSessionId); })},
        {"ResumeTalk", [=] { return t->ResumeTalk(42); }, RWSDK_CMD_RESUME_TALK, TRANSIT, LOGIN_GATE,
         Fields<ResumeTalkMsg>([](ResumeTalkMsg& p) { EXPECT_EQ(42, p.m_nSessionId); })},
        {"OperTalkFile", [=] { return t->OperTalkFile(RWSDK_FTP_UPLOAD, "/tmp/t.wav", "talk/t.wav"); },
         RWSDK_CMD_OPER_TALK_FILE, RWSDK_MDL_FTP, NO_GATE, Fields<OperTalkFileMsg>([](OperTalkFileMsg& p) {
             EXPECT_EQ(RWSDK_FTP_UPLOAD, p.m_nOperation);
             EXPECT_STREQ("/tmp/t.wav", p.m_szLocalPath);
             EXPECT_STREQ("talk/t.wav", p.m_szRemotePath);
         })},
        {"SaveTalkFileInfo", [=] { return t->SaveTalkFileInfo(record); }, RWSDK_CMD_SAVE_TALK_FILE_INFO,
         RWSDK_MDL_CMS, NO_GATE, Fields<SaveTalkFileInfoMsg>([](SaveTalkFileInfoMsg& p) {
             EXPECT_EQ("R1", p.m_record.strTalkRecId);
             EXPECT_EQ(1400000000, p.m_record.nRecStartTime);
             EXPECT_EQ("gate", p.m_record.strDeviceName);
         })},
        {"QueryTalkFileInfo", [=] { return t->QueryTalkFileInfo(10, 20, "C1", "A1"); },
         RWSDK_CMD_QUERY_TALK_FILE_INFO, RWSDK_MDL_CMS, NO_GATE,
         Fields<QueryTalkFileInfoMsg>([](QueryTalkFileInfoMsg& p) {
             EXPECT_EQ(10, p.m_nStartTime);
             EXPECT_EQ(20, p.m_nEndTime);
             EXPECT_EQ("C1", p.m_strChannelId);
             EXPECT_EQ("A1", p.m_strAlarmId);
         })},
    };
}
}  // namespace

TEST(TalkFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheTalkCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_TALK, TalkCalls);
}

TEST(TalkFacadeCalls, StopPauseAndResumeSetTheSessionStateFirst)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* t = env.Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK);
    StandInModule* transit = env.Module(RWSDK_MDL_TRANSIT);
    ASSERT_GT(t->PauseTalk(7), 0);
    ASSERT_GT(t->ResumeTalk(7), 0);
    ASSERT_GT(t->StopTalk("DEV1", 1, 7), 0);
    int mine = env.m_entity->NewSequence();
    EXPECT_EQ(0, t->StopTalkWithSeq("DEV1", mine, 8, 0)) << "the caller's sequence; 0";
    Received r = transit->WaitSeq(mine);
    EXPECT_EQ(RWSDK_CMD_STOP_TALK_EX, r.typeId);
    EXPECT_EQ(RWSDK_CMD_STOP_TALK_EX, env.Log(RWSDK_FUNC_MDL_TALK).WaitSeq(mine).typeId);
    auto changes = transit->StateChanges();
    ASSERT_EQ(4u, changes.size());
    const int expected[][2] = {{7, RWSDK_SESSION_PAUSED},
                               {7, RWSDK_SESSION_RUNNING},
                               {7, RWSDK_SESSION_STOPPED},
                               {8, RWSDK_SESSION_STOPPED}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ("talk", changes[i].what);
        EXPECT_EQ(expected[i][0], changes[i].sessionId);
        EXPECT_EQ(expected[i][1], changes[i].state);
    }

    // Another client type posts but leaves the sessions alone.
    FacadeEnv other(2);
    auto* t2 = other.Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK);
    ASSERT_GT(t2->PauseTalk(7), 0);
    EXPECT_TRUE(other.Module(RWSDK_MDL_TRANSIT)->StateChanges().empty());
}

TEST(TalkFacadeCalls, TheAudioSenderReachesTheTalkSessions)
{
    FacadeEnv env;
    auto* t = env.Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK);
    fSendAudioData send = nullptr;
    void* cell = nullptr;
    EXPECT_EQ(0, t->GetSendAudioFunc(&send, nullptr));
    EXPECT_EQ(nullptr, send) << "nothing set without a cell";
    EXPECT_EQ(0, t->GetSendAudioFunc(&send, &cell));
    ASSERT_NE(nullptr, send);
    ASSERT_NE(nullptr, cell);
    const unsigned char audio[] = {'p', 'c', 'm'};
    EXPECT_EQ(0, send(audio, 3, &cell));
    EXPECT_EQ(std::vector<std::string>{"talk:pcm"}, env.Module(RWSDK_MDL_TRANSIT)->SentAudio());
    void* empty = nullptr;
    EXPECT_EQ(-1, send(audio, 3, &empty)) << "a cell without a module sends nothing";
    EXPECT_EQ(-1, send(audio, 3, nullptr));

    FacadeEnv other(2);
    fSendAudioData none = nullptr;
    void* otherCell = nullptr;
    EXPECT_EQ(0, other.Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK)->GetSendAudioFunc(&none, &otherCell));
    EXPECT_EQ(nullptr, none);
    EXPECT_EQ(nullptr, otherCell);
}

TEST(TalkFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* t = env.Facade<IRWSDKTalk>(RWSDK_FUNC_MDL_TALK);
    LogCapture log;
    ExpectRefused(env,
                  {
                      {"StartTalk null id",
                       [&] { return t->StartTalk(nullptr, 1, 1, 0, 0, 1, nullptr, nullptr, 0, 0); }, -1},
                      {"StopTalk null id", [&] { return t->StopTalk(nullptr, 1, 3); }, -1},
                      {"StopTalkWithSeq null id", [&] { return t->StopTalkWithSeq(nullptr, 5, 3, 0); }, -1},
                  });
    EXPECT_TRUE(log.Contains("[WSDK] start talk begin"));
    EXPECT_TRUE(log.Contains("[WSDK] stop talk begin"));
    EXPECT_TRUE(env.Module(RWSDK_MDL_TRANSIT)->StateChanges().empty());
}
