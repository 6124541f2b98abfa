// Alarm-receiving services, the user's own password and the user and case
// JSON queries through the alarm-business and general facades, the CMS
// module and the simulator.
#include <functional>
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKAlarmBusiness.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/AlarmBusinessMsg.h"
#include "Src/msg/CustomerInfoNotifyMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLAppAlarm.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUQueryContact.h"
#include "cfl/further/CFLCUQueryCustomer.h"
#include "cfl/further/CFLCUQueryDefendCustomer.h"
#include "cfl/further/CFLCUQueryOnlineCustomer.h"
#include "cfl/further/CFLCUQueryVideoAlarmDevice.h"
#include "cfl/further/CFLCUUserPwdUpdate.h"
#include "cfl/further/CFLGeneralJsonTransport.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// Base for the tests on alarm-receiving services. Its setup gives every query a log reader that
// flattens the delivered message into one text field, "answer", and puts two canned answers into
// the simulator's state. A test can then call the facade, wait in the log for the returned
// sequence, and compare one string whatever the message type was.
class CmsCustomers : public rwsdktest::CmsSimFixture {
protected:
    // The base setup goes first because the facade, the log and the simulator state are used right
    // after it. A null facade ends the setup with a fatal failure, and GoogleTest then skips the
    // test body, so the tests use m_business without checking it.
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_business = Facade<IRWSDKAlarmBusiness>(RWSDK_FUNC_MDL_ALARMBUSINESS);
        ASSERT_NE(nullptr, m_business);
        m_log.SetReader(RWSDK_CMD_CHN_ALARM_TYPE_QUERY,
                        ReaderOf<ChnAlarmTypeQueryMsg>(
                            [](ChnAlarmTypeQueryMsg& m, Fields& f) { f["answer"] = m.m_strAnswer; }));
        // Customer and contacts come from two requests but arrive in one message. Joining them
        // with "+" lets a single comparison show that both halves were filled, and in the right
        // order.
        m_log.SetReader(RWSDK_CMD_CUSTOMER_INFO_EX,
                        ReaderOf<CustomerInfoMsgEx>([](CustomerInfoMsgEx& m, Fields& f) {
                            f["answer"] = m.m_strCustomer + "+" + m.m_strContact;
                        }));
        m_log.SetReader(RWSDK_CMD_VIDEO_ALARM_HOST,
                        ReaderOf<VideoAlarmHostMsg>(
                            [](VideoAlarmHostMsg& m, Fields& f) { f["answer"] = m.m_strAnswer; }));
        // Defended and online customers share one message type, so one reader serves both
        // commands.
        for (int type : {RWSDK_CMD_DEFEND_CUSTOMER_INFO, RWSDK_CMD_ONLINE_CUSTOMER_INFO})
            m_log.SetReader(type, ReaderOf<CustomerQueryMsg>(
                                      [](CustomerQueryMsg& m, Fields& f) { f["answer"] = m.m_strAnswer; }));
        m_log.SetReader(RWSDK_CMD_GET_ALARM_RE_DEAL_TIME,
                        ReaderOf<GetAlarmReDealTimeMsg>([](GetAlarmReDealTimeMsg& m, Fields& f) {
                            f["answer"] = std::to_string(m.m_nReDealTime);
                        }));
        // These four commands deliver the same JSON message. The reader takes only params.Users
        // from the answer, which is why the four JSON cases of the table all expect "ann,bob".
        for (int type : {RWSDK_CMD_ONLINE_USERS_BY_ROLE, RWSDK_CMD_WRITE_CASE_INFO,
                         RWSDK_CMD_GET_110_ONLINE_USER_ROLE, RWSDK_CMD_GET_ALL_USERS})
            m_log.SetReader(type,
                            ReaderOf<GeneralJsonTransportMsg>([](GeneralJsonTransportMsg& m, Fields& f) {
                                f["answer"] = m.m_answer["params"]["Users"].asString();
                            }));
        // The lock is held until SetUp returns, covering both writes below.
        std::lock_guard<std::mutex> guard(State().mutex);
        // The re-handling time travels as text in the first message slot of this answer. The
        // message holds it as a number, and the reader turns it back into "45".
        State().generalAnswers[0].msg1 = "45";
        State().chnAlarmTypes = "<ChnAlarmTypes><T chn=\"D1$1\"/></ChnAlarmTypes>";
    }
    IRWSDKAlarmBusiness* m_business = nullptr;
};

// One row of the table: a facade call and what should come of it. The call returns the sequence to
// wait for. An operation of 0 skips the look at the request, and an empty answer skips the look at
// the delivered text.
struct CustomersCase {
    const char* name;
    std::function<int(IRWSDKAlarmBusiness*)> call;
    uint32_t operation;
    // Only the fields listed here are compared, so other fields of the request may differ without
    // failing the row.
    Fields sent;
    std::string answer;
};

TEST_F(CmsCustomers, RequestsReachTheSimulatorAndTheirAnswersTheCaller)
{
    // The logged-in user's id closes each "ask" text in the table, though the callers do not pass
    // it.
    const std::string user = std::to_string(UserId());
    CustomerQueryInfo online = CustomerQueryInfo::Online();
    snprintf(online.szOrgCode, sizeof online.szOrgCode, "%s", "ORG1");
    // 0x100000000 is 4294967296, one more than 32 bits can hold. If the begin time were narrowed
    // on its way, the fifth part of "ask" would read 0 instead.
    online.nBeginTime = 0x100000000LL;
    CustomerQueryInfo defend;
    snprintf(defend.szCustomerCode, sizeof defend.szCustomerCode, "%s", "C9");
    // The order of the rows matters: the JSON bodies are checked by index after the loop, so a
    // JSON row that is added or moved shifts json[0] to json[3].
    const std::vector<CustomersCase> cases = {
        {"channel alarm types",
         [](IRWSDKAlarmBusiness* b) { return b->ChnAlarmTypeQuery(); },
         0,
         {},
         "<ChnAlarmTypes><T chn=\"D1$1\"/></ChnAlarmTypes>"},
        {"customer and contacts in two steps",
         [](IRWSDKAlarmBusiness* b) { return b->QueryCustomerInfo("C7", 0); },
         CFLCUQueryContactRequest::kOperation,
         {{"ask", "-1|C7|" + user}},
         "<Customer code=\"C7\"/>+<Contacts of=\"C7\"/>"},
        {"video alarm hosts",
         [](IRWSDKAlarmBusiness* b) { return b->QueryVideoAlarmHost("D1", 0); },
         CFLCUQueryVideoAlarmDeviceRequest::kOperation,
         {{"ask", "-1|D1|" + user}},
         "<Hosts of=\"D1\"/>"},
        {"defended customers",
         [&](IRWSDKAlarmBusiness* b) { return b->QueryDefendCustomerInfo(&defend); },
         CFLCUQueryDefendCustomerRequest::kOperation,
         {{"ask", "1||C9|1|0|0|1|100|" + user}},
         "<Defend/>"},
        {"online customers send flag 2 as 0",
         [&](IRWSDKAlarmBusiness* b) { return b->QueryOnlineCustomerInfo(&online); },
         CFLCUQueryOnlineCustomerRequest::kOperation,
         {{"ask", "0|ORG1||1|4294967296|0|1|100|" + user}},
         "<Online/>"},
        {"re-handling time",
         [](IRWSDKAlarmBusiness* b) { return b->GetAlarmReDealTime(); },
         CFLCUGeneralMessageRequest::kOperation,
         {{"_strMsg1", "vodrix"}, {"_subType", "0"}},
         "45"},
        {"application alarm",
         [](IRWSDKAlarmBusiness* b) { return b->SmSSendMessage("fire at gate 2 & 3"); },
         CFLAppAlarmRequest::kOperation,
         {{"body", "fire at gate 2 & 3"}},
         ""},
        {"online users by role",
         [](IRWSDKAlarmBusiness* b) { return b->GetOnlineUsersByRole(); },
         CFLGeneralJsonTransportRequest::kOperation,
         {},
         "ann,bob"},
        {"case",
         [](IRWSDKAlarmBusiness* b) {
             // The arguments differ from one another so that a swap shows up in the body: "car"
             // becomes CaseObject, 2 CaseLevel, 3 CaseType, "theft" CaseName, "desc" CaseDesc, and
             // true becomes CaseClosed 1.
             return b->WriteCaseInfo("car", 2, 3, "2026-01-01", "theft", "desc", true);
         },
         CFLGeneralJsonTransportRequest::kOperation,
         {},
         "ann,bob"},
        {"110 online users",
         [](IRWSDKAlarmBusiness* b) { return b->Query110OnlineUserRole(); },
         CFLGeneralJsonTransportRequest::kOperation,
         {},
         "ann,bob"},
        {"all users",
         [](IRWSDKAlarmBusiness* b) { return b->QueryAllUsers(); },
         CFLGeneralJsonTransportRequest::kOperation,
         {},
         "ann,bob"},
    };
    for (const CustomersCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the call, because four rows use the same JSON operation. With two such
        // requests already received, this row's own request is number 3, which is before + 1.
        const int before = c.operation ? m_sim.CountOf(c.operation) : 0;
        const int seq = c.call(m_business);
        // Without a positive sequence there is no answer to wait for, so the whole test stops
        // here.
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_ALARMBUSINESS, d.funcMdl);
        EXPECT_EQ(0, d.result);
        if (!c.answer.empty()) {
            EXPECT_EQ(c.answer, d.fields["answer"]);
        }
        if (!c.operation)
            continue;
        platformsim::Received r = Request(c.operation, before + 1);
        for (const auto& f : c.sent)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
    }
    // The JSON bodies: the user id as text, the case fields, no params for the lists.
    std::vector<std::string> json;
    // The body of the "case" row is compared only here, since its row lists no sent fields.
    // Requests of other operations are passed over.
    std::vector<platformsim::Received> all = m_sim.Requests();
    for (platformsim::Received& r : all)
        if (r.operation == CFLGeneralJsonTransportRequest::kOperation)
            json.push_back(r.fields["json"]);
    // Fatal on purpose of the indexing below: four JSON rows must have left exactly four bodies.
    ASSERT_EQ(4u, json.size());
    EXPECT_NE(std::string::npos, json[0].find("\"params\":{\"UserId\":\"" + user + "\"}")) << json[0];
    EXPECT_NE(std::string::npos,
              json[1].find(
                  "\"params\":{\"CaseClosed\":1,\"CaseDesc\":\"desc\",\"CaseLevel\":2,\"CaseName\":\"theft\","
                  "\"CaseObject\":\"car\",\"CaseTime\":\"2026-01-01\",\"CaseType\":3}"))
        << json[1];
    // The key itself must be missing; an empty "params" object would fail as well.
    EXPECT_EQ(std::string::npos, json[2].find("params")) << json[2];
    EXPECT_EQ(std::string::npos, json[3].find("params")) << json[3];
}

// Sets a key on the entity and then reads it back from the request on the wire. The table test
// covers the other side, where no key was set and "vodrix" is sent.
TEST_F(CmsCustomers, TheReDealTimeRequestSendsTheEntitysKey)
{
    ASSERT_EQ(0, m_entity->SetReDealTimeKey("Key42"));
    // A key that could add or cut a pair, an empty or a long one is refused and the last kept.
    for (const char* bad : {"a&b", "a=b", "", static_cast<const char*>(nullptr), "k y"})
        EXPECT_EQ(-1, m_entity->SetReDealTimeKey(bad)) << (bad ? bad : "null");
    // 64 characters are already too many. This is the last refused key before the request, so
    // "Key42" arriving below proves that no refusal overwrote it.
    EXPECT_EQ(-1, m_entity->SetReDealTimeKey(std::string(64, 'k').c_str()));
    const int before = m_sim.CountOf(CFLCUGeneralMessageRequest::kOperation);
    const int seq = m_business->GetAlarmReDealTime();
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_EQ("Key42", Request(CFLCUGeneralMessageRequest::kOperation, before + 1).fields["_strMsg1"]);
}

// Makes two changes in a row that both give "admin" as the old password. The first is right and
// replaces it, which makes the same old password wrong for the second.
TEST_F(CmsCustomers, TheUsersOwnPasswordChangesOnlyFromTheRightOne)
{
    auto* general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    EXPECT_EQ(0, m_log.WaitSeq(general->UserClientChangePsw("admin", "n3w-Pass")).result);
    EXPECT_EQ(std::to_string(UserId()), Request(CFLCUUserPwdUpdateRequest::kOperation).fields["userId"]);
    {
        // The inner scope releases the state before the next change is sent and waited for.
        std::lock_guard<std::mutex> guard(State().mutex);
        EXPECT_EQ("n3w-Pass", State().passwords["admin"]);
    }
    // The refusal reaches the caller as the status base plus the CMS's own status, here 432.
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 432,
              m_log.WaitSeq(general->UserClientChangePsw("admin", "x")).result);
}

}  // namespace

namespace {

// Pushes two CMS messages that name a customer and follows each through the customer query and the
// contact query to the closing notice.
TEST_F(CmsCustomers, ACustomerTheCmsNamesEndsWithAContactNoticeAndNoAnswer)
{
    m_log.SetReader(RWSDK_CMD_CUSTOMER_INFO_NOTIFY,
                    ReaderOf<CustomerInfoNotifyMsg>([](CustomerInfoNotifyMsg& m, Fields& f) {
                        f["answer"] = m.m_strText + "+" + m.m_strBody;
                    }));
    const std::string user = std::to_string(UserId());
    // Counts notices over both rounds, so the second round waits for the second notice and does
    // not match the first one again.
    size_t nth = 0;
    for (int code : {523, 525}) {
        SCOPED_TRACE(code);
        const std::string id = "K" + std::to_string(code);
        // One count serves both operations below. This holds because each notice causes one
        // customer query and one contact query, which keeps the two counts level.
        const int before = m_sim.CountOf(CFLCUQueryContactRequest::kOperation);
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(code);
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", id.c_str());
        ASSERT_TRUE(Push(push));
        // For code 523 the text is "K523||" and the user id: the pushed id fills the first part
        // and the second stays empty. QueryCustomerInfo("C7", 0) does the reverse, sending -1
        // first and the code second.
        EXPECT_EQ(id + "||" + user, Request(CFLCUQueryCustomerRequest::kOperation, before + 1).fields["ask"]);
        EXPECT_EQ(id + "||" + user, Request(CFLCUQueryContactRequest::kOperation, before + 1).fields["ask"]);
        Delivered d = m_log.WaitType(RWSDK_CMD_CUSTOMER_INFO_NOTIFY, nth++);
        EXPECT_EQ(RWSDK_FUNC_MDL_ALARMBUSINESS, d.funcMdl);
        // The simulator echoes the customer code, the second part of "ask". It was empty, so both
        // documents name an empty customer.
        EXPECT_EQ("<Customer code=\"\"/>+<Contacts of=\"\"/>", d.fields["answer"]);
    }
    // The query the notice started is never answered as a request.
    EXPECT_EQ(0u, m_log.CountOfType(RWSDK_CMD_CUSTOMER_INFO_EX));
}

}  // namespace
