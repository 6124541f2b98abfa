#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKPlayback.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/GetPbByTimeUrlMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

int OnMedia(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

PlaybackSourceInfo Source()
{
    PlaybackSourceInfo s;
    s.nSource = 2;
    s.nPlayType = RWSDK_PLAY_DOWNLOAD;
    std::strcpy(s.szFileName, "rec001.dat");
    s.nSsId = 9;
    std::strcpy(s.szDiskId, "disk-3");
    s.nHandle = 77;
    s.nBeginTime = 1000;
    s.nEndTime = 2000;
    std::strcpy(s.szUrlSuffix, "?s=1");
    return s;
}

CallTable PlaybackCalls(FacadeEnv& env)
{
    auto* pb = env.Facade<IRWSDKPlayback>(RWSDK_FUNC_MDL_PLAYBACK);
    static const PlaybackSourceInfo kSource = Source();
    static PlaybackSourceInfoEx kSourceEx;
    std::strcpy(kSourceEx.szFileName, "rec002.dat");
    std::strcpy(kSourceEx.szDestAddr, "10.0.0.9");
    std::strcpy(kSourceEx.szUrlSuffix, "?x");
    kSourceEx.nDestPort = 6100;
    TagInfo tag;
    tag.nTagId = 5;
    std::strcpy(tag.szSubject, "door");
    return {
        {"QueryRecord",
         [=] {
             return pb->QueryRecord("C1", 2, 4, 100, 200, 0, 1, "AL9", 1, {1, 7});
         },
         RWSDK_CMD_QUERY_RECORD, CMS, LOGIN_GATE, Fields<QueryRecordMsg>([](QueryRecordMsg& p) {
             EXPECT_STREQ("C1", p.m_szCameraId);
             EXPECT_EQ(0, p.m_nDirectId);
             EXPECT_EQ(2, p.m_nSource);
             EXPECT_EQ(4, p.m_nRecordType);
             EXPECT_EQ(100, p.m_nBeginTime);
             EXPECT_EQ(200, p.m_nEndTime);
             EXPECT_EQ(1, p.m_nStreamType);
             EXPECT_EQ((std::vector<int32_t>{1, 7}), p.m_recordTypes);
             EXPECT_STREQ("AL9", p.m_szAlarmId);
             EXPECT_EQ(1, p.m_bExtended);
         })},
        {"QueryDateHasRecord", [=] { return pb->QueryDateHasRecord("C1", 2, 4, 100, 200); },
         RWSDK_CMD_QUERY_DATE_HAS_RECORD, CMS, LOGIN_GATE,
         Fields<QueryDateHasRecordMsg>([](QueryDateHasRecordMsg& p) {
             EXPECT_EQ(4, p.m_nRecordType);
             EXPECT_STREQ("C1", p.m_szCameraId);
             EXPECT_EQ(2, p.m_nSource);
             EXPECT_EQ(100, p.m_nBeginTime);
         })},
        {"StartPlaybackByFile", [=] { return pb->StartPlaybackByFile("C2", &kSource, OnMedia, pb, 1, 0, 1); },
         RWSDK_CMD_START_PB_BY_FILE_EX, TRANSIT, LOGIN_GATE,
         Fields<StartPbByFileExMsg>([pb](StartPbByFileExMsg& p) {
             EXPECT_STREQ("C2", p.m_szCameraId);
             EXPECT_EQ(2, p.m_nSource);
             EXPECT_EQ(RWSDK_PLAY_DOWNLOAD, p.m_nPlayType);
             EXPECT_STREQ("rec001.dat", p.m_szFileName);
             EXPECT_EQ(9, p.m_nSsId);
             EXPECT_STREQ("disk-3", p.m_szDiskId);
             EXPECT_EQ(77, p.m_nHandle);
             EXPECT_EQ(1000, p.m_nBeginTime);
             EXPECT_EQ(2000, p.m_nEndTime);
             EXPECT_EQ(1, p.m_nDirectId);
             EXPECT_EQ(&OnMedia, p.m_pDataCallback);
             EXPECT_EQ(pb, p.m_pUserData);
             EXPECT_EQ(0, p.m_nImmediate);
             EXPECT_EQ(1, p.m_bReverse);
             EXPECT_STREQ("rec001.dat", p.m_fileRecord.szFileName);
             EXPECT_EQ("?s=1", p.m_strUrlSuffix);
         })},
        {"StartPlaybackByFileEx", [=] { return pb->StartPlaybackByFileEx("C3", &kSourceEx); },
         RWSDK_CMD_START_PB_BY_FILE_EX_EX, TRANSIT, LOGIN_GATE,
         Fields<StartPbByFileExMsgEx>([](StartPbByFileExMsgEx& p) {
             EXPECT_STREQ("rec002.dat", p.m_szFileName);
             EXPECT_EQ(nullptr, p.m_pDataCallback);
             EXPECT_EQ(1, p.m_bRedirect);
             EXPECT_EQ("10.0.0.9", p.m_strDestAddr);
             EXPECT_EQ(6100, p.m_nDestPort);
             EXPECT_EQ("?x", p.m_strUrlSuffix);
         })},
        {"StartPlaybackByTime",
         [=] { return pb->StartPlaybackByTime("C4", 3, 300, 400, 1, OnMedia, nullptr, 0, 0, "?t", 1, 0, 1); },
         RWSDK_CMD_START_PB_BY_TIME_EX, TRANSIT, LOGIN_GATE,
         Fields<StartPbByTimeExMsg>([](StartPbByTimeExMsg& p) {
             EXPECT_EQ(3, p.m_nSource);
             EXPECT_EQ(1, p.m_nPlayType);
             EXPECT_STREQ("C4", p.m_szCameraId);
             EXPECT_EQ(0, p.m_nStreamType);
             EXPECT_EQ(300, p.m_nBeginTime);
             EXPECT_EQ(400, p.m_nEndTime);
             EXPECT_EQ(&OnMedia, p.m_pDataCallback);
             EXPECT_EQ(1, p.m_nImmediate);
             EXPECT_EQ(1, p.m_bPlaybackRight);
             EXPECT_EQ("?t", p.m_strUrlSuffix);
         })},
        {"StartPlaybackByTimeEx",
         [=] { return pb->StartPlaybackByTimeEx("C5", 2, 1, 2, 2, "10.0.0.8", 6200, "?y", 1, 3, 0.5f); },
         RWSDK_CMD_START_PB_BY_TIME_EX_EX, TRANSIT, LOGIN_GATE,
         Fields<StartPbByTimeExMsgEx>([](StartPbByTimeExMsgEx& p) {
             EXPECT_EQ(1, p.m_bRedirect);
             EXPECT_EQ(nullptr, p.m_pDataCallback);
             EXPECT_EQ("10.0.0.8", p.m_strDestAddr);
             EXPECT_EQ(6200, p.m_nDestPort);
             EXPECT_EQ("?y", p.m_strUrlSuffix);
             EXPECT_EQ(3, p.m_nTransport);
             EXPECT_FLOAT_EQ(0.5f, p.m_fValue);
         })},
        {"StopPlayback", [=] { return pb->StopPlayback(31); }, RWSDK_CMD_STOP_PLAYBACK_EX, TRANSIT, NO_GATE,
         Fields<StopPlaybackExMsg>([](StopPlaybackExMsg& p) { EXPECT_EQ(31, p.m_nSessionId); })},
        {"PausePlayback", [=] { return pb->PausePlayback(31, 2); }, RWSDK_CMD_PAUSE_PLAYBACK, TRANSIT,
         NO_GATE, Fields<PausePlaybackMsg>([](PausePlaybackMsg& p) {
             EXPECT_EQ(31, p.m_nSessionId);
             EXPECT_EQ(2, p.m_nPlayType);
         })},
        {"ResumePlayback", [=] { return pb->ResumePlayback(31, 2.0f, 1); }, RWSDK_CMD_RESUME_PLAYBACK,
         TRANSIT, LOGIN_GATE, Fields<ResumePlaybackMsg>([](ResumePlaybackMsg& p) {
             EXPECT_FLOAT_EQ(2.0f, p.m_fSpeed);
             EXPECT_EQ(1, p.m_nPlayType);
         })},
        {"SeekPlayback", [=] { return pb->SeekPlayback(31, 500, 600); }, RWSDK_CMD_SEEK_PLAYBACK, TRANSIT,
         LOGIN_GATE, Fields<SeekPlaybackMsg>([](SeekPlaybackMsg& p) {
             EXPECT_EQ(500, p.m_nSeekBegin);
             EXPECT_EQ(600, p.m_nSeekEnd);
         })},
        {"SetSpeedPlayback", [=] { return pb->SetSpeedPlayback(31, 4.0f, 1); }, RWSDK_CMD_SET_SPEED_PLAYBACK,
         TRANSIT, LOGIN_GATE,
         Fields<SetSpeedPlaybackMsg>([](SetSpeedPlaybackMsg& p) { EXPECT_FLOAT_EQ(4.0f, p.m_fSpeed); })},
        {"QueryAlarmRecord", [=] { return pb->QueryAlarmRecord("AL7"); }, RWSDK_CMD_QUERY_ALARM_RECORD, CMS,
         LOGIN_GATE,
         Fields<QueryAlarmRecordMsg>([](QueryAlarmRecordMsg& p) { EXPECT_STREQ("AL7", p.m_szAlarmId); })},
        {"QueryTagInfo", [=] { return pb->QueryTagInfo(nullptr, 1, 2, 3, 4, nullptr); },
         RWSDK_CMD_QUERY_TAG_INFO, CMS, LOGIN_GATE, Fields<QueryTagInfoMsg>([](QueryTagInfoMsg& p) {
             EXPECT_STREQ("", p.m_szCameraId) << "null texts are sent empty";
             EXPECT_STREQ("", p.m_szSubject);
             EXPECT_EQ(3, p.m_nSource);
             EXPECT_EQ(4, p.m_nOwner);
         })},
        {"OperatorTagInfo", [=] { return pb->OperatorTagInfo(tag, 2); }, RWSDK_CMD_OPERATOR_TAG_INFO, CMS,
         LOGIN_GATE, Fields<OperatorTagInfoMsg>([](OperatorTagInfoMsg& p) {
             EXPECT_EQ(2, p.m_nOperation);
             EXPECT_EQ(5, p.m_tag.nTagId);
             EXPECT_STREQ("door", p.m_tag.szSubject);
         })},
        {"OperatorTagImage",
         [=] { return pb->OperatorTagImage(RWSDK_FTP_DOWNLOAD, "tags/1.jpg", "/tmp/1.jpg"); },
         RWSDK_CMD_OPERATOR_TAG_IMAGE, RWSDK_MDL_FTP, LOGIN_GATE,
         Fields<OperatorTagImageMsg>([](OperatorTagImageMsg& p) {
             EXPECT_EQ(RWSDK_FTP_DOWNLOAD, p.m_nOperation);
             EXPECT_STREQ("tags/1.jpg", p.m_szRemoteName);
             EXPECT_STREQ("/tmp/1.jpg", p.m_szLocalPath);
         })},
        {"OptionPlayback", [=] { return pb->OptionPlayback(31); }, RWSDK_CMD_OPTION_PLAYBACK, TRANSIT,
         NO_GATE, Fields<OptionPlaybackMsg>([](OptionPlaybackMsg& p) { EXPECT_EQ(31, p.m_nSessionId); })},
        {"QueryFirstRecord", [=] { return pb->QueryFirstRecord("C6"); }, RWSDK_CMD_FIRST_RECORD, CMS, NO_GATE,
         Fields<FirstRecordMsg>([](FirstRecordMsg& p) { EXPECT_STREQ("C6", p.m_szChannelId); })},
        {"DeleteRecord", [=] { return pb->DeleteRecord(3, "disk", 4, "f.dat"); }, RWSDK_CMD_DELETE_RECORD,
         CMS, LOGIN_GATE, Fields<DeleteRecordMsg>([](DeleteRecordMsg& p) {
             EXPECT_EQ(3, p.m_nSsId);
             EXPECT_STREQ("disk", p.m_szDiskId);
             EXPECT_EQ(4, p.m_nHandle);
             EXPECT_STREQ("f.dat", p.m_szFileName);
         })},
        {"GetPbByTimeUrl", [=] { return pb->GetPbByTimeUrl("C7", 2, 5, 6, 0); }, RWSDK_CMD_GET_PB_BY_TIME_URL,
         CMS, LOGIN_GATE, Fields<GetPbByTimeUrlMsg>([](GetPbByTimeUrlMsg& p) {
             EXPECT_STREQ("C7", p.m_szCameraId);
             EXPECT_EQ(2, p.m_nSource);
             EXPECT_EQ(5, p.m_nBeginTime);
             EXPECT_EQ(0, p.m_nDirectId);
         })},
        {"ClosePbByTimeUrl", [=] { return pb->ClosePbByTimeUrl(88); }, RWSDK_CMD_CLOSE_PB_BY_TIME_URL, CMS,
         LOGIN_GATE,
         Fields<ClosePbByTimeUrlMsg>([](ClosePbByTimeUrlMsg& p) { EXPECT_EQ(88, p.m_nCmsSession); })},
    };
}
}  // namespace

TEST(PlaybackFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerThePlaybackCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_PLAYBACK, PlaybackCalls);
}

TEST(PlaybackFacadeCalls, TheEntitysBypassSetsTheDirectIdFlag)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* pb = env.Facade<IRWSDKPlayback>(RWSDK_FUNC_MDL_PLAYBACK);
    env.m_entity->SetOptions(0, 1, 0, 0);
    PlaybackSourceInfo source = Source();
    int seqs[] = {pb->QueryRecord("C1", 0, 0, 0, 0, 0, 0, nullptr, 0, {}),
                  pb->StartPlaybackByFile("C1", &source, nullptr, nullptr, 0, 1, 0),
                  pb->StartPlaybackByTime("C1", 3, 0, 1, 1, nullptr, nullptr, 0, 0, nullptr, 1, 0, 0),
                  pb->GetPbByTimeUrl("C1", 3, 0, 1, 0)};
    const int targets[] = {RWSDK_MDL_CMS, RWSDK_MDL_TRANSIT, RWSDK_MDL_TRANSIT, RWSDK_MDL_CMS};
    for (int i = 0; i < 4; ++i) {
        ASSERT_GT(seqs[i], 0);
        Received r = env.Module(targets[i])->WaitSeq(seqs[i]);
        env.Log(RWSDK_FUNC_MDL_PLAYBACK).WaitSeq(seqs[i]);
        int flag = -1;
        if (auto* q = dynamic_cast<QueryRecordMsg*>(r.Payload()))
            flag = q->m_nDirectId;
        else if (auto* f = dynamic_cast<StartPbByFileMsg*>(r.Payload()))
            flag = f->m_nDirectId;
        else if (auto* t = dynamic_cast<StartPbByTimeMsg*>(r.Payload()))
            flag = t->m_nDirectId;
        else if (auto* u = dynamic_cast<GetPbByTimeUrlMsg*>(r.Payload()))
            flag = u->m_nDirectId;
        EXPECT_EQ(1, flag) << i;
    }
}

TEST(PlaybackFacadeCalls, StopUnderTheStartsSequenceAndTheFourArgumentStartThatSendsNothing)
{
    FacadeEnv env;
    auto* pb = env.Facade<IRWSDKPlayback>(RWSDK_FUNC_MDL_PLAYBACK);
    int start = env.m_entity->NewSequence();
    EXPECT_EQ(0, pb->StopPlayback(12, start)) << "posted without a log-in, under the caller's number";
    Received r = env.Module(RWSDK_MDL_TRANSIT)->WaitSeq(start);
    EXPECT_EQ(RWSDK_CMD_STOP_PLAYBACK_EX, r.typeId);
    EXPECT_EQ(RWSDK_CMD_STOP_PLAYBACK_EX, env.Log(RWSDK_FUNC_MDL_PLAYBACK).WaitSeq(start).typeId);

    PlaybackSourceInfo source = Source();
    int before = env.TotalPushes();
    EXPECT_EQ(0, pb->StartPlaybackByFile("C1", &source, 1, 2));
    EXPECT_EQ(0, pb->StartPlaybackByFile("C1", nullptr, 1, 2));
    EXPECT_EQ(before, env.TotalPushes()) << "the four-argument start sends nothing";
    LogCapture log;
    EXPECT_EQ(-1, pb->StartPlaybackByFile(nullptr, &source, 1, 2));
    EXPECT_TRUE(log.Contains("bad cameraId [(null)]"));
}

TEST(PlaybackFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* pb = env.Facade<IRWSDKPlayback>(RWSDK_FUNC_MDL_PLAYBACK);
    PlaybackSourceInfo source = Source();
    LogCapture log;
    ExpectRefused(
        env,
        {
            {"QueryRecord null camera",
             [&] { return pb->QueryRecord(nullptr, 0, 0, 0, 0, 0, 0, nullptr, 0, {}); }, -1},
            {"QueryDateHasRecord null camera", [&] { return pb->QueryDateHasRecord(nullptr, 0, 0, 0, 0); },
             -1},
            {"StartPlaybackByFile null camera",
             [&] { return pb->StartPlaybackByFile(nullptr, &source, nullptr, nullptr, 0, 1, 0); }, -1},
            {"StartPlaybackByFile null record",
             [&] { return pb->StartPlaybackByFile("C", nullptr, nullptr, nullptr, 0, 1, 0); }, -1},
            {"StartPlaybackByFileEx null record", [&] { return pb->StartPlaybackByFileEx("C", nullptr); },
             -1},
            {"StartPlaybackByTime null camera",
             [&] {
                 return pb->StartPlaybackByTime(nullptr, 3, 0, 1, 1, nullptr, nullptr, 0, 0, nullptr, 1, 0,
                                                0);
             },
             -1},
            {"StartPlaybackByTimeEx port 0",
             [&] { return pb->StartPlaybackByTimeEx("C", 3, 0, 1, 1, "10.0.0.1", 0, nullptr, 0, 1, 0); }, -1},
            {"StartPlaybackByTimeEx no destination",
             [&] { return pb->StartPlaybackByTimeEx("C", 3, 0, 1, 1, nullptr, 6000, nullptr, 0, 1, 0); }, -1},
            {"DeleteRecord null disk", [&] { return pb->DeleteRecord(1, nullptr, 1, "f"); }, -1},
            {"DeleteRecord null name", [&] { return pb->DeleteRecord(1, "d", 1, nullptr); }, -1},
            {"GetPbByTimeUrl null camera", [&] { return pb->GetPbByTimeUrl(nullptr, 3, 0, 1, 0); }, -1},
        });
    EXPECT_TRUE(log.Contains("[WSDK] dstIp is NULL or dstPort is 0"));
}
