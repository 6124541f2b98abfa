#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKPrison.h"
#include "Src/msg/GeneralTransferMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

template <class T>
std::function<void(RWSDKCBMessage*)> OnDevice(const char* deviceId, std::function<void(T&)> more = nullptr)
{
    std::string id = deviceId;
    return Fields<T>([id, more](T& p) {
        EXPECT_EQ(id, p.m_szDeviceId);
        if (more)
            more(p);
    });
}

CallTable PrisonCalls(FacadeEnv& env)
{
    auto* x = env.Facade<IRWSDKPrison>(RWSDK_FUNC_MDL_PRISON);
    InterrogationRecord record;
    std::strcpy(record.szCaseId, "CASE1");
    record.nInterrogateStartTime = 11;
    InterrogationPersonRecord person;
    std::strcpy(person.szName, "P");
    InterrogationInfoRecord info;
    info.nRoomId = 4;
    InterrogationCaseRecord caseRecord;
    std::strcpy(caseRecord.szCaseName, "theft");
    NoteTemplateRecord note;
    std::strcpy(note.szTemplateName, "tpl");
    NotifyAllRecord notify;
    std::strcpy(notify.szRoomId, "R7");
    PrisonTagRecord tag;
    tag.strCaseId = "CASE2";
    tag.nTrialSeq = 3;
    tag.nTagTime = 1400000000;
    tag.strContent = "quiet";
    tag.strDepCode = "DEP";
    BurnerHeaderRecord header = {};
    std::strcpy(header.szDeviceId, "REC1");
    header.nNumber = 8;
    BurnerLabelRecord labels = {};
    std::strcpy(labels.szLabel[19], "last");
    EncodePlanRecord plan;
    std::strcpy(plan.szDeviceId, "REC2");
    plan.nChannel = 2;
    plan.nBitRate = 4096;
    static const BurnParamRecord kBurn = [] {
        BurnParamRecord r;
        std::strcpy(r.szDeviceId, "REC3");
        r.nExpectTime = 60;
        return r;
    }();
    CombinedScreenRecord screen;
    screen.strDeviceId = "REC4";
    screen.nChannel = 1;
    screen.nCombineMode = 2;
    screen.details = {1, 2, 3};
    const std::string longCase(40, 'k');
    return {
        {"SyncTime", [=] { return x->SyncTime("DEV1", 1); }, RWSDK_CMD_SYNC_TIME, CMS, LOGIN_GATE,
         Fields<SyncTimeMsg>([](SyncTimeMsg& p) {
             EXPECT_STREQ("DEV1", p.m_szDeviceId);
             EXPECT_EQ(1, p.m_nFlag);
         })},
        {"QueryInterrogationPersonInfo", [=] { return x->QueryInterrogationPersonInfo(record); },
         RWSDK_CMD_INTERROGATION_PERSON_INFO, CMS, LOGIN_GATE,
         Fields<InterrogationPersonInfoMsg>([](InterrogationPersonInfoMsg& p) {
             EXPECT_STREQ("CASE1", p.m_record.szCaseId);
             EXPECT_EQ(11, p.m_record.nInterrogateStartTime);
         })},
        {"QueryInterrogationCaseInfo", [=] { return x->QueryInterrogationCaseInfo(record); },
         RWSDK_CMD_INTERROGATION_CASE_INFO, CMS, LOGIN_GATE,
         Fields<InterrogationCaseInfoMsg>(
             [](InterrogationCaseInfoMsg& p) { EXPECT_STREQ("CASE1", p.m_record.szCaseId); })},
        {"SaveInterrogationPersonInfo", [=] { return x->SaveInterrogationPersonInfo(person); },
         RWSDK_CMD_SAVE_INTERROGATION_PERSON_INFO, CMS, LOGIN_GATE,
         Fields<SaveInterrogationPersonInfoMsg>(
             [](SaveInterrogationPersonInfoMsg& p) { EXPECT_STREQ("P", p.m_record.szName); })},
        {"SaveInterrogationInfo", [=] { return x->SaveInterrogationInfo(info, "note", 4); },
         RWSDK_CMD_SAVE_INTERROGATION_INFO, CMS, LOGIN_GATE,
         Fields<SaveInterrogationInfoMsg>([](SaveInterrogationInfoMsg& p) {
             EXPECT_EQ(4, p.m_record.nRoomId);
             EXPECT_EQ("note", p.m_strNote);
             EXPECT_EQ(4, p.m_nNoteLength);
         })},
        {"SaveInterrogationCaseInfo", [=] { return x->SaveInterrogationCaseInfo(caseRecord); },
         RWSDK_CMD_SAVE_INTERROGATION_CASE_INFO, CMS, LOGIN_GATE,
         Fields<SaveInterrogationCaseInfoMsg>(
             [](SaveInterrogationCaseInfoMsg& p) { EXPECT_STREQ("theft", p.m_record.szCaseName); })},
        {"DownLoadNote", [=] { return x->DownLoadNote(longCase.c_str(), 2, 3); }, RWSDK_CMD_DOWN_LOAD_NOTE,
         CMS, LOGIN_GATE, Fields<DownLoadNoteMsg>([](DownLoadNoteMsg& p) {
             EXPECT_EQ(std::string(31, 'k'), p.m_szCaseId) << "the first 31 characters";
             EXPECT_EQ(2, p.m_nTrialSeq);
             EXPECT_EQ(3, p.m_nDbOperator);
         })},
        {"GeneralMessage", [=] { return x->GeneralMessage(1, 2, "m1", "m2"); }, RWSDK_CMD_GENERAL_MESSAGE,
         CMS, LOGIN_GATE, Fields<GeneralMessageMsg>([](GeneralMessageMsg& p) {
             EXPECT_EQ(1, p.m_nParam1);
             EXPECT_EQ(2, p.m_nParam2);
             EXPECT_STREQ("m1", p.m_szMsg1);
             EXPECT_STREQ("m2", p.m_szMsg2);
         })},
        {"GetInterrogateLabelInfo", [=] { return x->GetInterrogateLabelInfo(3, 4, "a", "b"); },
         RWSDK_CMD_GET_INTERROGATE_LABEL_INFO, CMS, LOGIN_GATE, nullptr},
        {"GetInterrogationUserGroups", [=] { return x->GetInterrogationUserGroups(5); },
         RWSDK_CMD_GET_INTERROGATION_USER_GROUPS, CMS, LOGIN_GATE,
         Fields<GetInterrogationUserGroupsMsg>(
             [](GetInterrogationUserGroupsMsg& p) { EXPECT_EQ(5, p.m_nRole); })},
        {"GetSingleCaseInfo", [=] { return x->GetSingleCaseInfo(3, 4, "a", "b"); },
         RWSDK_CMD_GET_SINGLE_CASE_INFO, CMS, LOGIN_GATE, nullptr},
        {"InterrogationSeq", [=] { return x->InterrogationSeq(longCase.c_str(), 1); },
         RWSDK_CMD_INTERROGATION_SEQ, CMS, LOGIN_GATE,
         Fields<InterrogationSeqMsg>(
             [](InterrogationSeqMsg& p) { EXPECT_EQ(std::string(31, 'k'), p.m_szCaseId); })},
        {"NoteTemplate", [=] { return x->NoteTemplate(note, "elec", 4); }, RWSDK_CMD_NOTE_TEMPLATE, CMS,
         LOGIN_GATE, Fields<NoteTemplateMsg>([](NoteTemplateMsg& p) {
             EXPECT_STREQ("tpl", p.m_record.szTemplateName);
             EXPECT_EQ("elec", p.m_strNote);
         })},
        {"CommonSentence", [=] { return x->CommonSentence("hello", 2); }, RWSDK_CMD_COMMON_SENTENCE, CMS,
         LOGIN_GATE,
         Fields<CommonSentenceMsg>([](CommonSentenceMsg& p) { EXPECT_STREQ("hello", p.m_szKey); })},
        {"NotifyAll", [=] { return x->NotifyAll(notify); }, RWSDK_CMD_NOTIFY_ALL, CMS, LOGIN_GATE,
         Fields<NotifyAllMsg>([](NotifyAllMsg& p) { EXPECT_STREQ("R7", p.m_record.szRoomId); })},
        {"LoginInterrogation", [=] { return x->LoginInterrogation("judge"); }, RWSDK_CMD_LOGIN_INTERROGATION,
         CMS, LOGIN_GATE, Fields<LoginInterrogationMsg>([](LoginInterrogationMsg& p) {
             EXPECT_STREQ("judge", p.m_szUserName);
         })},
        {"GetTemplateList", [=] { return x->GetTemplateList(3); }, RWSDK_CMD_GET_TEMPLATE_LIST, CMS,
         LOGIN_GATE,
         Fields<GetTemplateListMsg>([](GetTemplateListMsg& p) { EXPECT_EQ(3, p.m_nDbOperator); })},
        {"QueryTag", [=] { return x->QueryTag(tag); }, RWSDK_CMD_QUERY_TAG, CMS, LOGIN_GATE,
         Fields<QueryTagMsg>([](QueryTagMsg& p) {
             EXPECT_EQ("CASE2", p.m_strCaseId);
             EXPECT_EQ(3, p.m_nTrialSeq);
             EXPECT_EQ("DEP", p.m_strDepCode);
         })},
        {"AddTrialTag", [=] { return x->AddTrialTag(tag); }, RWSDK_CMD_ADD_TRIAL_TAG, CMS, LOGIN_GATE,
         Fields<AddTrialTagMsg>([](AddTrialTagMsg& p) {
             EXPECT_EQ(1400000000, p.m_nTagTime);
             EXPECT_EQ("quiet", p.m_strContent);
         })},
        {"UploadNoteFile", [=] { return x->UploadNoteFile("notes/1", "/tmp/1"); }, RWSDK_CMD_FTP_SX, FTP,
         LOGIN_GATE, Fields<FtpSxMsg>([](FtpSxMsg& p) {
             EXPECT_EQ(RWSDK_FTP_UPLOAD, p.m_nOperation) << "in the FTP module's numbering";
             EXPECT_STREQ("notes/1", p.m_szRemotePath);
             EXPECT_STREQ("/tmp/1", p.m_szLocalPath);
         })},
        {"DownloadNoteFile", [=] { return x->DownloadNoteFile("notes/1", "/tmp/1"); }, RWSDK_CMD_FTP_SX, FTP,
         LOGIN_GATE, Fields<FtpSxMsg>([](FtpSxMsg& p) { EXPECT_EQ(RWSDK_FTP_DOWNLOAD, p.m_nOperation); })},
        {"DeleteNoteFile", [=] { return x->DeleteNoteFile("notes/1"); }, RWSDK_CMD_FTP_SX, FTP, LOGIN_GATE,
         Fields<FtpSxMsg>([](FtpSxMsg& p) {
             EXPECT_EQ(RWSDK_FTP_DELETE, p.m_nOperation);
             EXPECT_STREQ("", p.m_szLocalPath) << "no local path";
         })},
        {"GetDevBurnerInfo", [=] { return x->GetDevBurnerInfo("REC0"); }, RWSDK_CMD_GET_DEV_BURNER_INFO, SM,
         LOGIN_GATE, OnDevice<GetDevBurnerInfoMsg>("REC0")},
        {"SetDevBurnerHeader", [=] { return x->SetDevBurnerHeader(&header, &labels); },
         RWSDK_CMD_SET_DEV_BURNER_HEADER, SM, LOGIN_GATE,
         OnDevice<SetDevBurnerHeaderMsg>("REC1",
                                         [](SetDevBurnerHeaderMsg& p) {
                                             EXPECT_EQ(8, p.m_header.nNumber);
                                             EXPECT_STREQ("last", p.m_labels.szLabel[19]);
                                         })},
        {"ControlDevBurner", [=] { return x->ControlDevBurner("REC0", 1, 2, 3, 4, 5); },
         RWSDK_CMD_CONTROL_DEV_BURNER, SM, LOGIN_GATE,
         OnDevice<ControlDevBurnerMsg>("REC0",
                                       [](ControlDevBurnerMsg& p) {
                                           EXPECT_EQ(1, p.m_nControlType);
                                           EXPECT_EQ(4, p.m_nEmMode);
                                           EXPECT_EQ(5, p.m_nEmPack);
                                       })},
        {"ControlDevBurner with four arguments", [=] { return x->ControlDevBurner("REC0", 1, 2, 3); },
         RWSDK_CMD_CONTROL_DEV_BURNER, SM, LOGIN_GATE,
         OnDevice<ControlDevBurnerMsg>("REC0",
                                       [](ControlDevBurnerMsg& p) {
                                           EXPECT_EQ(3, p.m_nBurnerMask);
                                           EXPECT_EQ(-1, p.m_nEmMode);
                                           EXPECT_EQ(-1, p.m_nEmPack);
                                       })},
        {"GetDevBurnerCDState", [=] { return x->GetDevBurnerCDState("REC0", 2); },
         RWSDK_CMD_GET_DEV_BURNER_CD_STATE, SM, LOGIN_GATE,
         OnDevice<GetDevBurnerCDStateMsg>("REC0",
                                          [](GetDevBurnerCDStateMsg& p) { EXPECT_EQ(2, p.m_nBurnerId); })},
        {"GetEncodePlan", [=] { return x->GetEncodePlan(plan); }, RWSDK_CMD_GET_ENCODE_PLAN, SM, LOGIN_GATE,
         OnDevice<GetEncodePlanMsg>("REC2", [](GetEncodePlanMsg& p) { EXPECT_EQ(2, p.m_plan.nChannel); })},
        {"SetEncodePlan", [=] { return x->SetEncodePlan(plan); }, RWSDK_CMD_SET_ENCODE_PLAN, SM, LOGIN_GATE,
         OnDevice<SetEncodePlanMsg>("REC2", [](SetEncodePlanMsg& p) { EXPECT_EQ(4096, p.m_plan.nBitRate); })},
        {"SetBurnRecordFormat", [=] { return x->SetBurnRecordFormat("REC0", "mp4"); },
         RWSDK_CMD_SET_BURN_RECORD_FORMAT, SM, LOGIN_GATE,
         OnDevice<SetBurnRecordFormatMsg>(
             "REC0", [](SetBurnRecordFormatMsg& p) { EXPECT_STREQ("mp4", p.m_szFormat); })},
        {"SaveBurnParam", [=] { return x->SaveBurnParam(&kBurn); }, RWSDK_CMD_SAVE_BURN_PARAM, CMS,
         LOGIN_GATE, Fields<SaveBurnParamMsg>([](SaveBurnParamMsg& p) {
             EXPECT_STREQ("REC3", p.m_record.szDeviceId);
             EXPECT_EQ(60, p.m_record.nExpectTime);
         })},
        {"QueryBurnParam", [=] { return x->QueryBurnParam(kBurn); }, RWSDK_CMD_QUERY_BURN_PARAM, CMS,
         LOGIN_GATE, nullptr},
        {"SetVoiceImpel", [=] { return x->SetVoiceImpel("REC0", 1); }, RWSDK_CMD_VOICE_IMPEL, SM, LOGIN_GATE,
         OnDevice<VoiceImpelMsg>("REC0", [](VoiceImpelMsg& p) { EXPECT_EQ(1, p.m_nOperation); })},
        {"DVDControl", [=] { return x->DVDControl("REC0", 2, 3); }, RWSDK_CMD_DVD_CONTROL, SM, LOGIN_GATE,
         OnDevice<DVDControlMsg>("REC0",
                                 [](DVDControlMsg& p) {
                                     EXPECT_EQ(2, p.m_nOperation);
                                     EXPECT_EQ(3, p.m_nChannel);
                                 })},
        {"SetCombinedScreen", [=] { return x->SetCombinedScreen(screen); }, RWSDK_CMD_SET_COMBINED_SCREEN, SM,
         LOGIN_GATE,
         OnDevice<SetCombinedScreenMsg>("REC4",
                                        [](SetCombinedScreenMsg& p) {
                                            EXPECT_EQ(2, p.m_nCombineMode);
                                            EXPECT_EQ(1, p.m_nChannel);
                                            EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), p.m_details);
                                        })},
        {"GetCombinedScreen", [=] { return x->GetCombinedScreen("REC0", 6); }, RWSDK_CMD_GET_COMBINED_SCREEN,
         SM, LOGIN_GATE,
         OnDevice<GetCombinedScreenMsg>("REC0", [](GetCombinedScreenMsg& p) { EXPECT_EQ(6, p.m_nChannel); })},
    };
}
}  // namespace

TEST(PrisonFacadeCalls, EveryRequestReachesItsModuleAndItsAnswerThePrisonCallbacks)
{
    ExpectCallsReachTheirModules(RWSDK_FUNC_MDL_PRISON, PrisonCalls);
}

TEST(PrisonFacadeCalls, BadArgumentsAreRefusedAndPostNothing)
{
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* x = env.Facade<IRWSDKPrison>(RWSDK_FUNC_MDL_PRISON);
    BurnerLabelRecord labels = {};
    ExpectRefused(
        env,
        {
            {"SyncTime null device", [&] { return x->SyncTime(nullptr, 1); }, -1},
            {"DownLoadNote null case", [&] { return x->DownLoadNote(nullptr, 1, 1); }, -1},
            {"GeneralMessage null text", [&] { return x->GeneralMessage(1, 1, nullptr, "b"); }, -1},
            {"GetSingleCaseInfo null text", [&] { return x->GetSingleCaseInfo(1, 1, "a", nullptr); }, -1},
            {"InterrogationSeq null case", [&] { return x->InterrogationSeq(nullptr, 1); }, -1},
            {"SetDevBurnerHeader null header", [&] { return x->SetDevBurnerHeader(nullptr, &labels); }, -1},
            {"SaveBurnParam null", [&] { return x->SaveBurnParam(nullptr); }, -1},
        });
}
