// Class changes, OSD templates, SMS and the database type through the
// Extra_M facade, the CMS module and the simulator, and the pushes that have
// the module fetch lists again.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUGetAuthority.h"
#include "cfl/further/CFLCUOSDOperation.h"
#include "cfl/further/CFLCUQuerySMS.h"
#include "cfl/further/CFLCUSaveSMS.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsUserFiles : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_extra = Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
        ASSERT_NE(nullptr, m_extra);
        m_log.SetReader(RWSDK_CMD_GET_DATA_BASE_TYPE,
                        ReaderOf<GetDataBaseTypeMsg>(
                            [](GetDataBaseTypeMsg& m, Fields& f) { f["db"] = std::to_string(m.m_nAnswer); }));
        m_log.SetReader(RWSDK_CMD_GET_HISTORY_OSD_INFO,
                        ReaderOf<GetHistoryOSDInfoMsg>([](GetHistoryOSDInfoMsg& m, Fields& f) {
                            f["history"] = m.m_strAnswer + "/" + std::to_string(m.m_nAnswer2);
                        }));
        m_log.SetReader(RWSDK_CMD_SAVE_CLASS_CHANGE,
                        ReaderOf<SaveClassChangeMsg>([](SaveClassChangeMsg& m, Fields& f) {
                            f["change"] = std::to_string(m.m_nValue) + "|" + m.m_strText[0].str() + "|" +
                                          m.m_strText[1].str() + "|" + m.m_strText[2].str();
                        }));
        m_log.SetReader(
            RWSDK_CMD_GET_OSD_TEMPLAT,
            ReaderOf<GetOSDTemplatMsg>([](GetOSDTemplatMsg& m, Fields& f) { f["answer"] = m.m_strAnswer; }));
        std::lock_guard<std::mutex> guard(State().mutex);
        State().authority["DB_TYPE"] = "2";
        State().files[23] = "templates";
        State().files[304] = "users";
        State().files[307] = "times";
    }
    IRWSDKExtra_M* m_extra = nullptr;
};

struct UserFilesCase {
    const char* name;
    std::function<int(IRWSDKExtra_M*)> call;
    uint32_t operation;
    Fields sent;
    Fields got;
};

TEST_F(CmsUserFiles, RequestsReachTheSimulatorAndTheirAnswersTheCaller)
{
    const std::vector<UserFilesCase> cases = {
        {"class change",
         [](IRWSDKExtra_M* x) { return x->SaveClassChange(5, "alpha", "beta", "detail", ""); },
         CFLCUMessageRequest::kOperation,
         {{"code", "2174"},
          {"fromtype", "7"},
          {"totype", "3"},
          {"param1", "5"},
          {"param2", "0"},
          {"msg1", "alpha$beta"},
          {"msg2", "detail"}},
         {}},
        {"class change of a negative value and long names",
         [](IRWSDKExtra_M* x) {
             return x->SaveClassChange(-2, std::string(40, 'a'), std::string(40, 'b'), "", "");
         },
         CFLCUMessageRequest::kOperation,
         {{"param1", "18446744073709551614"}, {"msg1", std::string(40, 'a') + "$" + std::string(22, 'b')}},
         {}},
        {"OSD template",
         [](IRWSDKExtra_M* x) { return x->OperateOSDTemplat(7, 1, 3, "content", "name", "memo"); },
         CFLCUOSDOperationRequest::kOperation,
         {{"osd", "1|7|name|3|content|memo"}},
         {}},
        {"SMS saved with the low half of its time",
         [](IRWSDKExtra_M* x) { return x->SendSMS(100, "DEV1", "Dev one", "hello", "555", 0x12345678, 1); },
         CFLCUSaveSMSRequest::kOperation,
         {{"sms", "0|100|2|hello|DEV1|Dev one|555|305419896|0|0"}},
         {}},
        {"database type",
         [](IRWSDKExtra_M* x) { return x->GetDataBaseType(); },
         CFLCUGetAuthorityRequest::kOperation,
         {{"type", "3"}},
         {{"db", "2"}}},
    };
    for (const UserFilesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = m_sim.CountOf(c.operation);
        const int seq = c.call(m_extra);
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
        EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, d.kind);
        EXPECT_EQ(0, d.result);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
        platformsim::Received r = Request(c.operation, before + 1);
        for (const auto& f : c.sent)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
    }
    // A refused request gives the mapped failure.
    m_sim.SetStatus(CFLCUOSDOperationRequest::kOperation, 430);
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 430,
              m_log.WaitSeq(m_extra->OperateOSDTemplat(7, 2, 3, "c", "n", "m")).result);
}

TEST_F(CmsUserFiles, TheSmsHistoryComesAsANotification)
{
    ASSERT_EQ(0, m_log.WaitSeq(m_extra->SendSMS(100, "DEV1", "Dev one", "hello", "555", 1, 0)).result);
    const int seq = m_extra->GetHistoryOSDInfo(1700000000, 0, 1700086400, 0, 4, "DEV1");
    Delivered d = m_log.WaitSeq(seq);
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, d.kind);
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("<SMS>hello;</SMS>/17", d.fields["history"]);
    EXPECT_EQ("4|1700000000|1700086400|DEV1", Request(CFLCUQuerySMSRequest::kOperation).fields["query"]);
}

TEST_F(CmsUserFiles, PushesFetchListsAgainOrTellAClassChange)
{
    const struct {
        int code;
        const char* msg1;
        const char* type;
        const char* filename;
    } fetches[] = {{530, "", "23", ""}, {2177, "", "304", ""}, {534, "A7", "307", "A7"}};
    int n = 0;
    for (const auto& f : fetches) {
        SCOPED_TRACE(f.code);
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(f.code);
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", f.msg1);
        push->m_nSequence = 700 + n;
        ASSERT_TRUE(Push(push));
        platformsim::Received r = Request(CFLCUGetFileRequest::kOperation, ++n);
        EXPECT_EQ(f.type, r.fields["type"]);
        EXPECT_EQ(f.filename, r.fields["filename"]);
    }
    Delivered templates = m_log.WaitType(RWSDK_CMD_GET_OSD_TEMPLAT);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, templates.kind);
    EXPECT_EQ("templates", templates.fields["answer"]);
    EXPECT_NE(-1, m_log.WaitType(RWSDK_CMD_GET_USER_INFO_LIST).typeId);
    EXPECT_NE(-1, m_log.WaitType(RWSDK_CMD_AREA_TIME_RANGE).typeId);

    auto* change = new CFLCUMessageRequest;
    change->m_nCode = 2175;
    change->m_nParam1 = 0x100000009ULL;
    snprintf(change->m_szMsg1, sizeof change->m_szMsg1, "%s", "details");
    snprintf(change->m_szMsg2, sizeof change->m_szMsg2, "%s", "second");
    change->m_nSequence = 777;
    ASSERT_TRUE(Push(change));
    Delivered d = m_log.WaitNotice(RWSDK_CMD_SAVE_CLASS_CHANGE);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
    EXPECT_EQ("9||second|details", d.fields["change"]);
}

}  // namespace
