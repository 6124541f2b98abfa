// Bus lines, schedule plans and stations over JSON, and the schedule
// notices of the CMS, through the extra-M facade and the CMS module.
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/msg/ExtraMLineMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "wbl/doc/Json.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

std::string Compact(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return wbl::Json::writeString(compact, value);
}

class CmsBusLines : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_extra = Facade<IRWSDKExtra_M>(RWSDK_FUNC_MDL_EXTRA_M);
        ASSERT_NE(nullptr, m_extra);
        auto json = [](GeneralJsonTransportMsg& m, Fields& f) { f["json"] = Compact(m.m_answer); };
        for (int type :
             {RWSDK_CMD_GET_OWN_LINE_INFO, RWSDK_CMD_GET_BUS_SCHEDULE, RWSDK_CMD_GET_LAST_STATIONS})
            m_log.SetReader(type, ReaderOf<GeneralJsonTransportMsg>(json));
        m_log.SetReader(RWSDK_CMD_NOTIFY_SCHEDULE_CHANGE,
                        ReaderOf<NotifyScheduleChangeMsg>([](NotifyScheduleChangeMsg& m, Fields& f) {
                            f["value"] = std::to_string(m.m_nValue);
                        }));
        m_log.SetReader(
            RWSDK_CMD_NOTIFY_SCHEDULE_STATE_CHANGE,
            ReaderOf<NotifyScheduleStateChangeMsg>([](NotifyScheduleStateChangeMsg& m, Fields& f) {
                f["state"] = std::to_string(m.m_nLineId) + "|" + m.m_strDeviceCode.str() + "|" +
                             std::to_string(m.m_nState) + "|" + std::to_string(m.m_nLineType) + "|" +
                             std::to_string(m.m_nPlanId);
            }));
    }
    IRWSDKExtra_M* m_extra = nullptr;
};

TEST_F(CmsBusLines, QueriesCarryTheirParametersAndGetTheAnswer)
{
    const uint32_t op = CFLGeneralJsonTransportRequest::kOperation;
    const struct {
        const char* what;
        std::function<int()> call;
        std::string method;
        std::string params;
    } cases[] = {
        {"lines of the user", [&] { return m_extra->GetOwnLineInfo(); }, "user.QueryLineInfo", ""},
        {"plans of two lines",
         [&] {
             return m_extra->GetBusSchedule("08:00", "18:00", {3, 7});
         },
         "user.QueryLinePlan",
         "{\"LineIDList\":[{\"EndTime\":\"18:00\",\"LineID\":3,\"beginTime\":\"08:00\"},"
         "{\"EndTime\":\"18:00\",\"LineID\":7,\"beginTime\":\"08:00\"}]}"},
        {"plans of no line", [&] { return m_extra->GetBusSchedule("a", "b", {}); }, "user.QueryLinePlan",
         "{\"LineIDList\":null}"},
        {"stations", [&] { return m_extra->GetLastStations(42); }, "user.QueryImportSiteInfo",
         "{\"LineID\":42}"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int seq = c.call();
        ASSERT_GT(seq, 0);
        platformsim::Received r = Request(op, ++n);
        EXPECT_EQ(c.method, r.fields["method"]);
        // The user is the logged-in one, as a decimal string.
        const std::string params =
            c.params.empty() ? "{\"UserID\":\"" + std::to_string(r.id) + "\"}" : c.params;
        EXPECT_EQ(params, r.fields["params"]);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(0, d.result);
        EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
        EXPECT_NE(std::string::npos, d.fields["json"].find("\"lines\":[1,2]")) << d.fields["json"];
    }
}

TEST_F(CmsBusLines, NoticesOfTheCmsReachTheExtraCallbacks)
{
    auto* notice = new CFLGeneralJsonTransportRequest;
    wbl::Json::Value json(wbl::Json::objectValue);
    json["method"] = "user.QueryLinePlan";
    json["params"]["plan"] = 9;
    notice->m_jsonValue = json;
    const std::string text = Compact(json);
    notice->Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
    notice->Http().m_nContentLength = static_cast<int32_t>(text.size());
    ASSERT_TRUE(Push(notice));
    Delivered d = m_log.WaitNotice(RWSDK_CMD_GET_BUS_SCHEDULE);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
    EXPECT_EQ("{\"plan\":9}", d.fields["json"]);

    const struct {
        int code;
        const char* msg1;
    } pushes[] = {
        {874, "15 minutes"},
        {876, "x"},
        {877, "not json"},
        {877, "{\"params\":{\"LineID\":3,\"DeviceCode\":\"BUS9\",\"State\":2,\"LineType\":1,\"PlanID\":44}}"},
    };
    for (const auto& p : pushes) {
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(p.code);
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", p.msg1);
        ASSERT_TRUE(Push(push));
    }
    EXPECT_EQ("15", m_log.WaitNotice(RWSDK_CMD_NOTIFY_SCHEDULE_CHANGE, 0).fields["value"]);
    EXPECT_EQ("0", m_log.WaitNotice(RWSDK_CMD_NOTIFY_SCHEDULE_CHANGE, 1).fields["value"]);
    d = m_log.WaitNotice(RWSDK_CMD_NOTIFY_SCHEDULE_STATE_CHANGE);
    EXPECT_EQ(RWSDK_FUNC_MDL_EXTRA_M, d.funcMdl);
    EXPECT_EQ("3|BUS9|2|1|44", d.fields["state"]);
    // The push that is no JSON posted nothing.
    EXPECT_EQ(1u, m_log.CountOfType(RWSDK_CMD_NOTIFY_SCHEDULE_STATE_CHANGE));
}

}  // namespace
