// Interrogation rooms, notes, tags, burn parameters and device clocks
// through the prison facade, the CMS module and the simulator.
#include <functional>
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKPrison.h"
#include "Src/msg/PrisonMsg.h"
#include "cfl/further/CFLCUCommonSentence.h"
#include "cfl/further/CFLCUDiskRecordParam.h"
#include "cfl/further/CFLCUDownLoadNote.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUGetInterrogateLabelInfo.h"
#include "cfl/further/CFLCUGetInterrogationUserGroups.h"
#include "cfl/further/CFLCUGetSingleCaseInfo.h"
#include "cfl/further/CFLCUGetTemplateList.h"
#include "cfl/further/CFLCUInterrogationSeq.h"
#include "cfl/further/CFLCUKvapOperateRecordTag.h"
#include "cfl/further/CFLCULoginInterrogation.h"
#include "cfl/further/CFLCUNoteTemplate.h"
#include "cfl/further/CFLCUNotifyAll.h"
#include "cfl/further/CFLCUQueryInterrogationCaseInfo.h"
#include "cfl/further/CFLCUQueryInterrogationPersonInfo.h"
#include "cfl/further/CFLCUSaveInterrogationCaseInfo.h"
#include "cfl/further/CFLCUSaveInterrogationInfo.h"
#include "cfl/further/CFLCUSaveInterrogationPersonInfo.h"
#include "cfl/further/CFLCUSyncTime.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

template <size_t N>
void Set(char (&to)[N], const char* text)
{
    snprintf(to, N, "%s", text);
}

class CmsInterrogation : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_prison = Facade<IRWSDKPrison>(RWSDK_FUNC_MDL_PRISON);
        ASSERT_NE(nullptr, m_prison);
        m_log.SetReader(RWSDK_CMD_SYNC_TIME, ReaderOf<SyncTimeMsg>([](SyncTimeMsg& m, Fields& f) {
                            f["answer"] = std::to_string(m.m_nAnswer);
                        }));
        m_log.SetReader(RWSDK_CMD_GENERAL_MESSAGE,
                        ReaderOf<GeneralMessageMsg>([](GeneralMessageMsg& m, Fields& f) {
                            f["answer"] = std::to_string(m.m_nAnswer1) + "|" + std::to_string(m.m_nAnswer2) +
                                          "|" + m.m_szAnswer1 + "|" + m.m_szAnswer2;
                        }));
        m_log.SetReader(
            RWSDK_CMD_INTERROGATION_SEQ, ReaderOf<InterrogationSeqMsg>([](InterrogationSeqMsg& m, Fields& f) {
                f["answer"] = std::string(m.m_szAnswerCaseId) + "|" + std::to_string(m.m_nAnswerSeq);
            }));
        m_log.SetReader(RWSDK_CMD_NOTE_TEMPLATE, ReaderOf<NoteTemplateMsg>([](NoteTemplateMsg& m, Fields& f) {
                            f["answer"] = std::string(m.m_szAnswer1) + "|" + m.m_szAnswer2;
                        }));
        m_log.SetReader(RWSDK_CMD_COMMON_SENTENCE,
                        ReaderOf<CommonSentenceMsg>([](CommonSentenceMsg& m, Fields& f) {
                            f["answer"] = std::string(m.m_szAnswer) + "|" + m.m_strAnswer + "|" +
                                          std::to_string(m.m_nAnswerLength) + "|" +
                                          std::to_string(m.m_strAnswer.c_str()[m.m_strAnswer.size()] == '\0');
                        }));
        m_log.SetReader(RWSDK_CMD_NOTIFY_ALL, ReaderOf<NotifyAllMsg>([](NotifyAllMsg& m, Fields& f) {
                            f["answer"] = std::to_string(m.m_nCount);
                            for (auto& a : m.m_answers)
                                f["answer"] += std::string(";") + a.szText1 + "|" + a.szText2 + "|" +
                                               a.szText3 + "|" + a.szText4 + "|" + std::to_string(a.nStatus);
                        }));
        m_log.SetReader(RWSDK_CMD_LOGIN_INTERROGATION,
                        ReaderOf<LoginInterrogationMsg>([](LoginInterrogationMsg& m, Fields& f) {
                            for (auto& a : m.m_answers)
                                f["answer"] += std::to_string(a.nRoomId) + "|" + a.szText1 + "|" + a.szText2 +
                                               "|" + a.szText3 + "|" + a.szText4 + "|" +
                                               std::to_string(a.nDevPort) + "|" + a.szText5 + "|" +
                                               a.szText6 + ";";
                        }));
        m_log.SetReader(
            RWSDK_CMD_GET_TEMPLATE_LIST, ReaderOf<GetTemplateListMsg>([](GetTemplateListMsg& m, Fields& f) {
                f["answer"] = std::to_string(m.m_nCount);
                for (auto& a : m.m_answers)
                    f["answer"] += ";" + std::to_string(a.nId) + "|" + a.szText1 + "|" + a.szText2;
            }));
        m_log.SetReader(RWSDK_CMD_QUERY_TAG, ReaderOf<QueryTagMsg>([](QueryTagMsg& m, Fields& f) {
                            f["answer"] = m.m_strAnswer;
                        }));
        m_log.SetReader(RWSDK_CMD_ADD_TRIAL_TAG, ReaderOf<AddTrialTagMsg>([](AddTrialTagMsg& m, Fields& f) {
                            f["answer"] = std::to_string(m.m_bDone);
                        }));
        auto burn = [](BurnParamMsg& m, Fields& f) {
            f["answer"] = std::to_string(m.m_bDone) + "|" + m.m_record.szDeviceId + "|" +
                          std::to_string(m.m_record.nExpectTime) + "|" + m.m_szPassword + "|" +
                          std::to_string(m.m_record.nDataCheckOsdEn) + "|" +
                          std::to_string(m.m_record.nMultiBurnerDataCheck) + "|" +
                          std::to_string(m.m_record.nMultiBurnerDataCheckSpeed) + "|" +
                          std::to_string(m.m_bAppendFile);
        };
        m_log.SetReader(RWSDK_CMD_SAVE_BURN_PARAM, ReaderOf<BurnParamMsg>(burn));
        m_log.SetReader(RWSDK_CMD_QUERY_BURN_PARAM, ReaderOf<BurnParamMsg>(burn));
        std::lock_guard<std::mutex> guard(State().mutex);
        State().deviceTime = 1700000000;
        State().generalAnswers[0] = {7, 8, "first", "second"};
        State().onlineUsers = {"ann|10.1.1.2|Room A|R1|1", "bob|10.1.1.3|Room B|R2|0"};
        State().rooms = {"4|Room A|10.1.1.2|DEV1|10.1.1.9|8000|host|secret"};
        State().noteTemplates = {"3|Standard|1", "5|Short|2"};
        State().sentence = "hello";
        State().tagBody = "<Tags><Tag t=\"5\"/></Tags>";
        State().burnParams =
            "<Root><BurnParam devId=\"DEV1\" expectTime=\"90\" pwd=\"burn-pw\" dataCheckOsdEn=\"1\" "
            "multiBurnerDataCheck=\"0\" multiBurnerDataCheckSpeed=\"4\" appendFile=\"1\" "
            "other=\"x\"/></Root>";
    }
    IRWSDKPrison* m_prison = nullptr;
};

struct InterrogationCase {
    const char* name;
    std::function<int(IRWSDKPrison*)> call;
    uint32_t operation;  // 0: nothing reaches the simulator
    std::string sent;    // the simulator's "ask" field
    int result;
    std::string answer;
};

TEST_F(CmsInterrogation, RequestsReachTheSimulatorAndTheirAnswersTheCaller)
{
    InterrogationRecord query;
    Set(query.szPersonName, "Li");
    Set(query.szCaseId, "C-1");
    Set(query.szCaseName, "theft");
    query.nInterrogateStartTime = 1000;
    query.nInterrogateEndTime = 2000;
    query.nCaseSeq = 3;
    query.nDbOperator = 2;
    InterrogationPersonRecord person;
    person.nId = 11;
    Set(person.szName, "Wang");
    person.nAge = 40;
    person.nSex = 1;
    Set(person.szAddr, "North Street 1");
    InterrogationInfoRecord info;
    Set(info.szCaseId, "C-1");
    info.nInterrogateSeq = 2;
    info.nRoomId = 4;
    Set(info.szNotePerson, "Zhao");
    InterrogationCaseRecord saved;
    saved.nId = 12;
    Set(saved.szCaseId, "C-2");
    Set(saved.szCaseName, "fraud");
    Set(saved.szReason, "report");
    NoteTemplateRecord tpl;
    tpl.nId = 6;
    tpl.nDbOperator = 1;
    Set(tpl.szTemplateType, "T");
    Set(tpl.szTemplateName, "N");
    NotifyAllRecord all;
    Set(all.szUserName, "admin");
    Set(all.szIp, "10.1.1.1");
    Set(all.szRoomName, "Room A");
    Set(all.szRoomId, "R1");
    all.nFirstTimeAsk = 1;
    all.nStatus = 2;
    PrisonTagRecord tag;
    tag.strCaseId = std::string(140, 'c');
    tag.nTrialSeq = 9;
    tag.nTagTime = 0x100000001LL;
    tag.strContent = "mark";
    tag.strDepCode = "D7";
    BurnParamRecord burn;
    Set(burn.szDeviceId, "DEV1");
    burn.nExpectTime = 30;
    burn.nDataCheckOsdEn = 1;
    burn.nMultiBurnerDataCheck = 1;
    burn.nMultiBurnerDataCheckSpeed = 2;
    const std::vector<InterrogationCase> cases = {
        {"device clock", [](IRWSDKPrison* p) { return p->SyncTime("DEV1", 1); },
         CFLCUSyncTimeRequest::kOperation, "1|DEV1|", 0, "1700000000"},
        {"device clock of an unknown device", [](IRWSDKPrison* p) { return p->SyncTime("NODEV", 1); }, 0, "",
         RWSDK_RET_UNKNOW_CHANNEL, "0"},
        {"person query sends the start and end times",
         [&](IRWSDKPrison* p) { return p->QueryInterrogationPersonInfo(query); },
         CFLCUQueryInterrogationPersonInfoRequest::kOperation, "2|Li|1000|2000|C-1|3", 0, ""},
        {"case query", [&](IRWSDKPrison* p) { return p->QueryInterrogationCaseInfo(query); },
         CFLCUQueryInterrogationCaseInfoRequest::kOperation, "C-1|theft||0", 0, ""},
        {"save person", [&](IRWSDKPrison* p) { return p->SaveInterrogationPersonInfo(person); },
         CFLCUSaveInterrogationPersonInfoRequest::kOperation, "11|Wang|40|1|North Street 1", 0, ""},
        {"save session with its note",
         [&](IRWSDKPrison* p) { return p->SaveInterrogationInfo(info, "note text", 9); },
         CFLCUSaveInterrogationInfoRequest::kOperation, "C-1|2|4|Zhao", 0, ""},
        {"save case", [&](IRWSDKPrison* p) { return p->SaveInterrogationCaseInfo(saved); },
         CFLCUSaveInterrogationCaseInfoRequest::kOperation, "12|C-2|fraud|report", 0, ""},
        {"note download", [](IRWSDKPrison* p) { return p->DownLoadNote("C-1", 5, 3); },
         CFLCUDownLoadNoteRequest::kOperation, "3|5|C-1|", 0, ""},
        {"general message", [](IRWSDKPrison* p) { return p->GeneralMessage(1, 2, "a", "b"); },
         CFLCUGeneralMessageRequest::kOperation, "", 0, "7|8|first|second"},
        {"label info", [](IRWSDKPrison* p) { return p->GetInterrogateLabelInfo(3, 4, "m1", "m2"); },
         CFLCUGetInterrogateLabelInfoRequest::kOperation, "3|4|m1|m2", 0, ""},
        {"user groups", [](IRWSDKPrison* p) { return p->GetInterrogationUserGroups(6); },
         CFLCUGetInterrogationUserGroupsRequest::kOperation, "6", 0, ""},
        {"single case goes with room 0", [](IRWSDKPrison* p) { return p->GetSingleCaseInfo(8, 0, "x", ""); },
         CFLCUGetSingleCaseInfoRequest::kOperation, "0|8|x", 0, ""},
        {"session number", [](IRWSDKPrison* p) { return p->InterrogationSeq("C-1", 1); },
         CFLCUInterrogationSeqRequest::kOperation, "1|C-1", 0, "C-1|1"},
        {"note template", [&](IRWSDKPrison* p) { return p->NoteTemplate(tpl, "tpl", 3); },
         CFLCUNoteTemplateRequest::kOperation, "6|1|T|N", 0, "kept T|kept N"},
        {"common sentence of 5 bytes", [](IRWSDKPrison* p) { return p->CommonSentence("u7", 2); },
         CFLCUCommonSentenceRequest::kOperation, "2|u7|0", 0, "u7|hello|5|1"},
        {"online users", [&](IRWSDKPrison* p) { return p->NotifyAll(all); },
         CFLCUNotifyAllRequest::kOperation, "admin|10.1.1.1|Room A|R1|1|2", 0,
         "2;ann|10.1.1.2|Room A|R1|1;bob|10.1.1.3|Room B|R2|0"},
        {"room log-in", [](IRWSDKPrison* p) { return p->LoginInterrogation("admin"); },
         CFLCULoginInterrogationRequest::kOperation, "admin", 0,
         "4|Room A|10.1.1.2|DEV1|10.1.1.9|8000|host|secret;"},
        {"note templates", [](IRWSDKPrison* p) { return p->GetTemplateList(4); },
         CFLCUGetTemplateListRequest::kOperation, "4", 0, "2;3|Standard|1;5|Short|2"},
        {"tag query cuts the case id to 127", [&](IRWSDKPrison* p) { return p->QueryTag(tag); },
         CFLCUKvapOperateRecordTagRequest::kOperation, "3|9|0|" + std::string(127, 'c') + "||D7", 0,
         "<Tags><Tag t=\"5\"/></Tags>"},
        {"tag added", [&](IRWSDKPrison* p) { return p->AddTrialTag(tag); },
         CFLCUKvapOperateRecordTagRequest::kOperation, "1|9|4294967297|" + std::string(127, 'c') + "|mark|D7",
         0, "1"},
        {"burn parameters saved", [&](IRWSDKPrison* p) { return p->SaveBurnParam(&burn); },
         CFLCUDiskRecordParamRequest::kOperation, "1|DEV1||30|1|1|2|0", 0, "1|DEV1|30||1|1|2|0"},
        {"burn parameters read", [&](IRWSDKPrison* p) { return p->QueryBurnParam(burn); },
         CFLCUDiskRecordParamRequest::kOperation, "3|DEV1||0|0|0|0|0", 0, "0|DEV1|90|burn-pw|1|0|4|1"},
    };
    for (const InterrogationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.operation ? m_sim.CountOf(c.operation) : 0;
        const int seq = c.call(m_prison);
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_PRISON, d.funcMdl);
        EXPECT_EQ(c.result, d.result);
        EXPECT_EQ(c.answer, d.fields["answer"]);
        if (!c.operation)
            continue;
        platformsim::Received r = Request(c.operation, before + 1);
        if (!c.sent.empty()) {
            EXPECT_EQ(c.sent, r.fields["ask"]);
        }
        if (c.operation == CFLCUSaveInterrogationInfoRequest::kOperation) {
            EXPECT_EQ("note text", r.fields["note"]);
        }
        if (c.operation == CFLCUNoteTemplateRequest::kOperation) {
            EXPECT_EQ("tpl", r.fields["note"]);
        }
    }
    // The general message goes with sub-type 0; the unknown device's clock never left.
    platformsim::Received general = Request(CFLCUGeneralMessageRequest::kOperation);
    EXPECT_EQ("0", general.fields["_subType"]);
    EXPECT_EQ("a", general.fields["_strMsg1"]);
    EXPECT_EQ(1, m_sim.CountOf(CFLCUSyncTimeRequest::kOperation));
}

TEST_F(CmsInterrogation, BrokenAnswersAndRefusalsReachTheCaller)
{
    struct Broken {
        const char* name;
        std::function<void()> seed;
        std::function<int(IRWSDKPrison*)> call;
        int result;
    };
    BurnParamRecord burn;
    Set(burn.szDeviceId, "DEV1");
    const std::vector<Broken> cases = {
        {"burn parameters that are not XML",
         [&] {
             std::lock_guard<std::mutex> guard(State().mutex);
             State().burnParams = "not xml <";
         },
         [&](IRWSDKPrison* p) { return p->QueryBurnParam(burn); }, -1},
        {"a refused session number", [&] { m_sim.SetStatus(CFLCUInterrogationSeqRequest::kOperation, 500); },
         [](IRWSDKPrison* p) { return p->InterrogationSeq("C-1", 1); }, 65},
        {"a bad request to the room list", [&] { m_sim.SetStatus(CFLCUNotifyAllRequest::kOperation, 400); },
         [](IRWSDKPrison* p) { return p->NotifyAll(NotifyAllRecord()); }, 70},
        {"a refused note template", [&] { m_sim.SetStatus(CFLCUNoteTemplateRequest::kOperation, 432); },
         [](IRWSDKPrison* p) { return p->NoteTemplate(NoteTemplateRecord(), nullptr, 0); },
         RWSDK_RET_CMS_STATUS_BASE + 432},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        c.seed();
        const int seq = c.call(m_prison);
        ASSERT_GT(seq, 0);
        EXPECT_EQ(c.result, m_log.WaitSeq(seq).result);
    }
}

}  // namespace
