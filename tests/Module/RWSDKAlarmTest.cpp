#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKAlarm.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "Src/msg/FaceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

AlarmQueryCondition Condition()
{
    AlarmQueryCondition c;
    std::strcpy(c.szChannelId, "DEV1$1$0$1");
    c.nStartTime = 100;
    c.nEndTime = 200;
    c.nAlarmLevel = -1;
    c.nAlarmType = 3;
    c.bAllChannels = 1;
    return c;
}

CallTable AlarmCalls(FacadeEnv& env)
{
    auto* a = env.Facade<IRWSDKAlarm>(RWSDK_FUNC_MDL_ALARM);
    static const AlarmQueryCondition kCondition = Condition();
    AlarmConfirmInfo confirm;
    std::strcpy(confirm.szChannelId, "DEV1$3$0$1");
    std::strcpy(confirm.szAlarmId, "AL-5");
    confirm.bConfirmForm = 1;
    AlarmRequestInfo request;
    request.nChannel = 2;
    std::strcpy(request.szId, "REQ1");
    std::strcpy(request.szDeviceId, "DEV4");
    request.nStatus = 1;
    std::strcpy(request.szPicPath, "p.jpg");
    ADSTransferAlarmMsg transfer;
    std::strcpy(transfer.m_szChannelId, "DEV1$1$0$1");
    transfer.m_strData = "dataXX";
    transfer.m_nDataLength = 4;
    transfer.m_nDstUserId = 31;
    std::strcpy(transfer.m_szCheckMessage, "check");
    transfer.m_nWatchDate = 99;
    return {
        {"GetSchemeList", [=] { return a->GetSchemeList(true); }, RWSDK_CMD_GET_SCHEME_LIST, CMS, LOGIN_GATE,
         Fields<GetSchemeListMsg>([](GetSchemeListMsg& p) { EXPECT_EQ(1, p.m_nParam); })},
        {"GetSchemeFile", [=] { return a->GetSchemeFile(12); }, RWSDK_CMD_GET_SCHEME_FILE, CMS, LOGIN_GATE,
         Fields<GetSchemeFileMsg>([](GetSchemeFileMsg& p) { EXPECT_EQ(12, p.m_nSchemeId); })},
        {"DelSchemeFile", [=] { return a->DelSchemeFile(12, false); }, RWSDK_CMD_DEL_SCHEME_FILE, CMS,
         LOGIN_GATE, Fields<DelSchemeFileMsg>([](DelSchemeFileMsg& p) {
             EXPECT_EQ(12, p.m_nSchemeId);
             EXPECT_EQ(0, p.m_bParam);
         })},
        {"SaveSchemeFile", [=] { return a->SaveSchemeFile(0, "night", 1, 4, "d", "<s/>", 4, false); },
         RWSDK_CMD_SAVE_SCHEME_FILE, CMS, LOGIN_GATE, Fields<SaveSchemeFileMsg>([](SaveSchemeFileMsg& p) {
             EXPECT_EQ(1, p.m_nStatus);
             EXPECT_STREQ("night", p.m_szSchemeName);
             EXPECT_EQ(4, p.m_nTemplateId);
             EXPECT_EQ("<s/>", p.m_strFile);
             EXPECT_EQ(4, p.m_nFileLength);
         })},
        {"SaveSchemeFile without a file",
         [=] { return a->SaveSchemeFile(3, "n", 1, 4, "d", nullptr, 0, true); }, RWSDK_CMD_SAVE_SCHEME_FILE,
         CMS, LOGIN_GATE, Fields<SaveSchemeFileMsg>([](SaveSchemeFileMsg& p) {
             EXPECT_TRUE(p.m_strFile.empty());
             EXPECT_EQ(0, p.m_nFileLength);
             EXPECT_EQ(1, p.m_nParam);
         })},
        {"QueryTimeTemplate", [=] { return a->QueryTimeTemplate(0); }, RWSDK_CMD_TIME_TEMPLATE, CMS,
         LOGIN_GATE, nullptr},
        {"GetShowLevelAlarmType", [=] { return a->GetShowLevelAlarmType(); }, RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE,
         CMS, LOGIN_GATE | TYPE1_TEST, nullptr},
        {"GetCustomAlarmType", [=] { return a->GetCustomAlarmType(); }, RWSDK_CMD_CUSTOM_ALARM_TYPE, CMS,
         LOGIN_GATE | TYPE1_TEST, nullptr},
        {"SetAlarmEnable", [=] { return a->SetAlarmEnable("<e/>", 4); }, RWSDK_CMD_SET_ALARM_ENABLE, SM,
         LOGIN_GATE, Fields<SetAlarmEnableMsg>([](SetAlarmEnableMsg& p) {
             EXPECT_EQ("<e/>", p.m_strDocument);
             EXPECT_EQ(4, p.m_nLength) << "without the NUL";
         })},
        {"SetAlarmAcceptCapacity", [=] { return a->SetAlarmAcceptCapacity(50); },
         RWSDK_CMD_SET_ALARM_ACCEPT_CAPACITY, SM, LOGIN_GATE | TYPE1_TEST,
         Fields<SetAlarmAcceptCapacityMsg>([](SetAlarmAcceptCapacityMsg& p) { EXPECT_EQ(50, p.m_nCount); })},
        {"QueryAlarmCount", [=] { return a->QueryAlarmCount(&kCondition, 2, "plan"); },
         RWSDK_CMD_QUERY_ALARM_COUNT, SM, LOGIN_GATE, Fields<QueryAlarmCountMsg>([](QueryAlarmCountMsg& p) {
             EXPECT_STREQ("DEV1$1$0$1", p.m_condition.szChannelId);
             EXPECT_EQ(-1, p.m_condition.nAlarmLevel);
             EXPECT_EQ(1, p.m_condition.bAllChannels);
             EXPECT_EQ(2, p.m_nCountType);
             EXPECT_STREQ("plan", p.m_szPlanName);
         })},
        {"QueryAlarm", [=] { return a->QueryAlarm(&kCondition, 10, 20, nullptr); }, RWSDK_CMD_QUERY_ALARM, SM,
         LOGIN_GATE, Fields<QueryAlarmMsg>([](QueryAlarmMsg& p) {
             EXPECT_EQ(3, p.m_condition.nAlarmType);
             EXPECT_EQ(10, p.m_nFirstNo);
             EXPECT_EQ(20, p.m_nCount);
             EXPECT_STREQ("", p.m_szPlanName);
         })},
        {"QueryZhAlarm", [=] { return a->QueryZhAlarm(&kCondition, 7, 8, 9, 10); }, RWSDK_CMD_QUERY_ZH_ALARM,
         SM, LOGIN_GATE | TYPE1_TEST, Fields<QueryZhAlarmMsg>([](QueryZhAlarmMsg& p) {
             EXPECT_EQ(100, p.m_condition.nStartTime);
             EXPECT_EQ(7, p.m_nAlarmType);
             EXPECT_EQ(8, p.m_nDbSn);
             EXPECT_EQ(9, p.m_nFirstNum);
             EXPECT_EQ(10, p.m_nQueryCount);
         })},
        {"QueryDoorInAndOut", [=] { return a->QueryDoorInAndOut("DEP1", 1, 2); },
         RWSDK_CMD_QUERY_DOOR_IN_AND_OUT, SM, LOGIN_GATE | TYPE1_TEST,
         Fields<QueryDoorInAndOutMsg>([](QueryDoorInAndOutMsg& p) {
             EXPECT_STREQ("DEP1", p.m_szDepId);
             EXPECT_EQ(2, p.m_nEndTime);
         })},
        {"NotifySchemeInvalidate", [=] { return a->NotifySchemeInvalidate(0x100000001LL, 7); },
         RWSDK_CMD_NOTIFY_SCHEME_INVALIDATE, SM, LOGIN_GATE,
         Fields<NotifySchemeInvalidateMsg>([](NotifySchemeInvalidateMsg& p) {
             EXPECT_EQ(0x100000001LL, p.m_nSchemeId);
             EXPECT_EQ(7, p.m_nNotifyType);
         })},
        {"ConfirmAlarm", [=] { return a->ConfirmAlarm(&confirm); }, RWSDK_CMD_CONFIRM_ALARM, SM, LOGIN_GATE,
         Fields<ConfirmAlarmMsg>([](ConfirmAlarmMsg& p) {
             EXPECT_STREQ("DEV1$3$0$1", p.m_info.szChannelId);
             EXPECT_STREQ("AL-5", p.m_info.szAlarmId);
             EXPECT_EQ(1, p.m_info.bConfirmForm);
             EXPECT_EQ(16, p.m_info.nAlarmLevel);
         })},
        {"QueryIvsbAlarmPic download",
         [=] { return a->QueryIvsbAlarmPic(1, "t", "alarm/1.jpg", "/tmp/1.jpg"); },
         RWSDK_CMD_QUERY_IVSB_ALARM_PIC, RWSDK_MDL_FTP, CMS_LOGGED_IN,
         Fields<QueryIvsbAlarmPicMsg>([](QueryIvsbAlarmPicMsg& p) {
             EXPECT_EQ(RWSDK_FTP_DOWNLOAD, p.m_nOperation) << "in the FTP module's numbering";
             EXPECT_STREQ("alarm/1.jpg", p.m_szRemotePath);
             EXPECT_STREQ("/tmp/1.jpg", p.m_szLocalPath);
         })},
        {"QueryIvsbAlarmPic upload", [=] { return a->QueryIvsbAlarmPic(2, "t", "r", "l"); },
         RWSDK_CMD_QUERY_IVSB_ALARM_PIC, RWSDK_MDL_FTP, CMS_LOGGED_IN,
         Fields<QueryIvsbAlarmPicMsg>(
             [](QueryIvsbAlarmPicMsg& p) { EXPECT_EQ(RWSDK_FTP_UPLOAD, p.m_nOperation); })},
        {"ExtractFacePic", [=] { return a->ExtractFacePic("C1", 5, "JPEG", 4, 640, 480); },
         RWSDK_CMD_EXTRACT_FACE_PIC, SM, NO_GATE, Fields<ExtractFacePicMsg>([](ExtractFacePicMsg& p) {
             EXPECT_STREQ("C1", p.m_szChannelId);
             EXPECT_EQ("JPEG", p.m_strPic);
             EXPECT_EQ(5, p.m_nPicLength) << "counting the NUL";
             EXPECT_EQ(640, p.m_nPicWidth);
             EXPECT_EQ(480, p.m_nPicHeight);
             EXPECT_EQ(5, p.m_nTag);
         })},
        {"ExtractFacePic without a picture", [=] { return a->ExtractFacePic("C1", 5, nullptr, 0, 1, 1); },
         RWSDK_CMD_EXTRACT_FACE_PIC, SM, NO_GATE, Fields<ExtractFacePicMsg>([](ExtractFacePicMsg& p) {
             EXPECT_TRUE(p.m_strPic.empty());
             EXPECT_EQ(0, p.m_nPicLength);
         })},
        {"QueryFaceCount", [=] { return a->QueryFaceCount("C1", 2, "cond", 4); }, RWSDK_CMD_QUERY_FACE_COUNT,
         SM, NO_GATE, Fields<QueryFaceCountMsg>([](QueryFaceCountMsg& p) {
             EXPECT_EQ("cond", p.m_strCondition);
             EXPECT_EQ(5, p.m_nConditionLength);
             EXPECT_EQ(2, p.m_nFaceType);
         })},
        {"QueryFaceData", [=] { return a->QueryFaceData("C1", 6, 0, 50); }, RWSDK_CMD_QUERY_FACE_DATA, SM,
         NO_GATE, Fields<QueryFaceDataMsg>([](QueryFaceDataMsg& p) {
             EXPECT_EQ(6, p.m_nQuerySequence);
             EXPECT_EQ(50, p.m_nNeedCount);
         })},
        {"OperateFaceLib", [=] { return a->OperateFaceLib("C1", 1, 3, "lib", 3); },
         RWSDK_CMD_OPERATE_FACE_LIB, SM, NO_GATE, Fields<OperateFaceLibMsg>([](OperateFaceLibMsg& p) {
             EXPECT_EQ(3, p.m_nOperation);
             EXPECT_EQ("lib", p.m_strData);
             EXPECT_EQ(4, p.m_nDataLength);
         })},
        {"StopFaceQuery", [=] { return a->StopFaceQuery("C1", 6); }, RWSDK_CMD_STOP_FACE_QUERY, SM, NO_GATE,
         Fields<StopFaceQueryMsg>([](StopFaceQueryMsg& p) { EXPECT_EQ(6, p.m_nQuerySequence); })},
        {"QueryIvsfAlarmCount", [=] { return a->QueryIvsfAlarmCount("C1", 2, 10, 20, "hall", 4); },
         RWSDK_CMD_QUERY_IVSF_ALARM_COUNT, SM, NO_GATE,
         Fields<QueryIvsfAlarmCountMsg>([](QueryIvsfAlarmCountMsg& p) {
             EXPECT_EQ(10, p.m_nStartTime);
             EXPECT_STREQ("hall", p.m_szAddress);
             EXPECT_EQ(4, p.m_nAlarmType);
         })},
        {"QueryIvsfAlarmData", [=] { return a->QueryIvsfAlarmData("C1", 7, 1, 2); },
         RWSDK_CMD_QUERY_IVSF_ALARM_DATA, SM, NO_GATE,
         Fields<QueryIvsfAlarmDataMsg>([](QueryIvsfAlarmDataMsg& p) { EXPECT_EQ(7, p.m_nQuerySequence); })},
        {"StopIvsfAlarmQuery", [=] { return a->StopIvsfAlarmQuery("C1", 7); },
         RWSDK_CMD_STOP_IVSF_ALARM_QUERY, SM, NO_GATE, nullptr},
        {"GetIvsfAlarmPic", [=] { return a->GetIvsfAlarmPic("C1", 1, "pic", 3); },
         RWSDK_CMD_GET_IVSF_ALARM_PIC, SM, NO_GATE, Fields<GetIvsfAlarmPicMsg>([](GetIvsfAlarmPicMsg& p) {
             EXPECT_EQ("pic", p.m_strData);
             EXPECT_EQ(3, p.m_nDataLength) << "without the NUL";
         })},
        {"ClientAlarmToServer", [=] { return a->ClientAlarmToServer("C1", 9, 1, 1400000000, "help"); },
         RWSDK_CMD_CLIENT_ALARM_TO_SERVER, SM, CMS_LOGGED_IN,
         Fields<ClientAlarmToServerMsg>([](ClientAlarmToServerMsg& p) {
             EXPECT_EQ(9, p.m_nAlarmType);
             EXPECT_EQ(1400000000, p.m_nAlarmTime);
             EXPECT_STREQ("help", p.m_szMessage);
         })},
        {"RequestAlarm", [=] { return a->RequestAlarm(&request); }, RWSDK_CMD_REQUEST_ALARM, SM,
         LOGIN_GATE | TYPE1_TEST, Fields<RequestAlarmMsg>([](RequestAlarmMsg& p) {
             EXPECT_EQ(2, p.m_nChannel);
             EXPECT_STREQ("REQ1", p.m_szId);
             EXPECT_STREQ("REQ1", p.m_szSendId);
             EXPECT_STREQ("DEV4", p.m_szDeviceId);
             EXPECT_EQ(1, p.m_nStatus);
             EXPECT_STREQ("p.jpg", p.m_szPicPath);
         })},
        {"TransferAlarm", [=] { return a->TransferAlarm(&transfer); }, RWSDK_CMD_ADS_TRANSFER_ALARM, SM,
         CMS_LOGGED_IN | TYPE1_TEST, Fields<ADSTransferAlarmMsg>([](ADSTransferAlarmMsg& p) {
             EXPECT_STREQ("DEV1$1$0$1", p.m_szChannelId);
             EXPECT_EQ("data", p.m_strData) << "the record's length of data";
             EXPECT_EQ(4, p.m_nDataLength);
             EXPECT_EQ(31, p.m_nDstUserId);
             EXPECT_STREQ("check", p.m_szCheckMessage);
             EXPECT_EQ(0, p.m_nWatchDate) << "the duty-alarm fields are not copied";
         })},
        {"UpdateAlarmPicPath", [=] { return a->UpdateAlarmPicPath("AL-1", "p/1.jpg"); },
         RWSDK_CMD_ALARM_PIC_PATH, SM, LOGIN_GATE | TYPE1_TEST,
         Fields<AlarmPicPathMsg>([](AlarmPicPathMsg& p) {
             EXPECT_STREQ("AL-1", p.m_szAlarmId);
             EXPECT_STREQ("p/1.jpg", p.m_szPicPath);
         })},
    };
}
}  // namespace

TEST(AlarmFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerTheAlarmCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_ALARM, AlarmCalls);
}

TEST(AlarmFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* a = env.Facade<IRWSDKAlarm>(RWSDK_FUNC_MDL_ALARM);
    AlarmConfirmInfo noChannel;
    ExpectRefused(
        env,
        {
            {"ConfirmAlarm without a channel", [&] { return a->ConfirmAlarm(&noChannel); }, -1},
            {"ConfirmAlarm null", [&] { return a->ConfirmAlarm(nullptr); }, -1},
            {"TransferAlarm null: -1, never a result code", [&] { return a->TransferAlarm(nullptr); }, -1},
            {"QueryAlarmCount null", [&] { return a->QueryAlarmCount(nullptr, 0, nullptr); }, -1},
            {"QueryAlarm null", [&] { return a->QueryAlarm(nullptr, 0, 0, nullptr); }, -1},
            {"QueryZhAlarm null", [&] { return a->QueryZhAlarm(nullptr, 0, 0, 0, 0); }, -1},
            {"RequestAlarm null", [&] { return a->RequestAlarm(nullptr); }, -1},
        });
}
