// Video diagnosis through the diagnosis facade and the CMS module: the
// paged sessions the simulator holds, from the count to the pages and the stop.
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKDiagnose.h"
#include "Src/IRWSDKIvspcStat.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/msg/DiagnoseMsg.h"
#include "Src/msg/IvspcStatMsg.h"
#include "Src/msg/PowerEnergyMsg.h"
#include "cfl/further/CFLCUGetChnDiagResultCount.h"
#include "cfl/further/CFLCUGetDiagReportData.h"
#include "cfl/further/CFLCUGetPeData.h"
#include "cfl/further/CFLCUGetPeDataCount.h"
#include "cfl/further/CFLCUGetPeopleCount.h"
#include "cfl/further/CFLCUReportPeopleCount.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// Base for the tests on paged results. It fills the simulator with three diagnosis reports and two
// channel results, and its readers turn each delivered page into one string with a ";" after every
// item, so that a comparison covers the content, the number and the order of the items. The power
// and people tests use it too, but fetch their own facades and readers.
class CmsDiagnosis : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_diag = Facade<IRWSDKDiagnose>(RWSDK_FUNC_MDL_DIAGNOSE);
        ASSERT_NE(nullptr, m_diag);
        {
            std::lock_guard<std::mutex> guard(State().mutex);
            // Each entry is an item number and a camera id, which come back in the same form in
            // "items".
            State().diagReports = {"1:D1$1", "2:D1$2", "3:D2$1"};
            // The entries hold camera id, time and loss. The paged query reads time and loss from
            // them, the organisation query id and loss, so both are checked against the same two
            // entries.
            State().diagChannels = {"D1$1:1700000000:1", "D1$2:1700000100:0"};
        }
        // Gives count and session together: "3@40" is three reports in session 40, the number the
        // page and stop calls must pass on.
        m_log.SetReader(RWSDK_CMD_QUERY_DIAGNOSE_COUNT,
                        ReaderOf<QueryDiagnoseCountMsg>([](QueryDiagnoseCountMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount) + "@" + std::to_string(m.m_nQuerySession);
                        }));
        m_log.SetReader(RWSDK_CMD_QUERY_CHN_DIAGNOSE_COUNT,
                        ReaderOf<QueryChnDiagnoseCountMsg>([](QueryChnDiagnoseCountMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount) + "@" + std::to_string(m.m_nQuerySession);
                        }));
        // Adds to the field item by item, so an empty page leaves it empty.
        m_log.SetReader(RWSDK_CMD_GET_DIAGNOSE_DATE,
                        ReaderOf<GetDiagnoseDateMsg>([](GetDiagnoseDateMsg& m, Fields& f) {
                            for (const DiagReportItem& r : m.m_reports)
                                f["items"] += std::to_string(r.nItem) + ":" + r.strCameraId + ";";
                        }));
        m_log.SetReader(RWSDK_CMD_GET_CHN_DIAGNOSE_DATE,
                        ReaderOf<GetChnDiagnoseDateMsg>([](GetChnDiagnoseDateMsg& m, Fields& f) {
                            for (const ChnDiagResultItem& r : m.m_results)
                                f["results"] +=
                                    std::to_string(r.nDiagTime) + ":" + std::to_string(r.nLoss) + ";";
                        }));
        m_log.SetReader(RWSDK_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE,
                        ReaderOf<QueryChnListDiagnoseDateMsg>([](QueryChnListDiagnoseDateMsg& m, Fields& f) {
                            for (const VqdChnItem& c : m.m_channels)
                                f["channels"] += c.strCameraId + ":" + std::to_string(c.values.nLoss) + ";";
                        }));
    }
    // Waits for the answer to a diagnosis call and checks that it came from the diagnosis module.
    // It returns a value, so it can only use EXPECT checks: a bad sequence is reported, yet the
    // wait still takes place.
    Delivered Call(int seq)
    {
        EXPECT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_DIAGNOSE, d.funcMdl);
        return d;
    }
    IRWSDKDiagnose* m_diag = nullptr;
};

// Follows one session from its count through two pages to its stop; each step needs the session
// left by the one before.
TEST_F(CmsDiagnosis, ReportsArePagedThroughTheSessionOfTheirCount)
{
    Delivered d = Call(m_diag->QueryDiagnoseCount("ORG1"));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("3@40", d.fields["count"]);
    // Starts at item 0 and asks for 2, which the request carries as "0+2".
    d = Call(m_diag->GetDiagnoseDate(40, 0, 2));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("1:D1$1;2:D1$2;", d.fields["items"]);
    EXPECT_EQ("0+2", Request(CFLCUGetDiagReportDataRequest::kOperation).fields["page"]);
    // Two more are asked for from item 2, but only the third report is left, so the page is short
    // and still succeeds.
    d = Call(m_diag->GetDiagnoseDate(40, 2, 2));
    EXPECT_EQ("3:D2$1;", d.fields["items"]);
    EXPECT_EQ(0, Call(m_diag->StopDiagnose(40)).result);
    // A page of the stopped session is refused by the server.
    EXPECT_EQ(RWSDK_RET_CMS_ERR_NOT_FOUND, Call(m_diag->GetDiagnoseDate(40, 0, 1)).result);
}

// Covers the session per channel, with its own count, page and stop calls, and then the query by
// organisation, which needs no session.
TEST_F(CmsDiagnosis, ChannelResultsUseTheTwoPartCameraId)
{
    Delivered d = Call(m_diag->QueryChnDiagnoseCount("D9$1$0$12", 0x100000010LL, 0x100000020LL));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("2@40", d.fields["count"]);
    platformsim::Received r = Request(CFLCUGetChnDiagResultCountRequest::kOperation);
    // Only the first and last of the four parts are kept: "D9$1$0$12" is sent as "D9$12".
    EXPECT_EQ("D9$12", r.fields["cameraId"]);
    // The times go out as their low 32 bits: 0x100000010 is 4294967312, and taking off 4294967296
    // leaves 16. In the same way the end becomes 32.
    EXPECT_EQ("16", r.fields["beginDate"]);
    EXPECT_EQ("32", r.fields["endDate"]);
    // Asks for 5 where 2 exist and gets both, in the order they were stored.
    d = Call(m_diag->GetChnDiagnoseDate(40, 0, 5));
    EXPECT_EQ("1700000000:1;1700000100:0;", d.fields["results"]);
    EXPECT_EQ(0, Call(m_diag->StopChnDiagnose(40)).result);
    d = Call(m_diag->QueryChnListDiagnoseDate("ORG1"));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("D1$1:1;D1$2:0;", d.fields["channels"]);
}

// Queries, reports and queries again, so the second answer can only hold what the report stored.
// The last step replaces the simulator's answer and must stay last, as the handler is not put
// back.
TEST_F(CmsDiagnosis, PeopleCountsAreReportedAndQueriedBack)
{
    auto* stat = Facade<IRWSDKIvspcStat>(RWSDK_FUNC_MDL_IVSPCSTAT);
    ASSERT_NE(nullptr, stat);
    m_log.SetReader(
        RWSDK_CMD_GET_PEOPLE_COUNT, ReaderOf<GetPeopleCountMsg>([](GetPeopleCountMsg& m, Fields& f) {
            f["count"] = std::to_string(m.m_nCount);
            for (const auto& r : m.m_records)
                f["records"] += r.strText[0] + "|" + r.strText[1] + "|" + r.strText[2] + "|" + r.strText[3] +
                                "|" + std::to_string(r.nValue[0]) + "|" + std::to_string(r.nValue[1]) + ";";
        }));
    int seq = stat->GetPeopleCount("2026-01-01 00:00", "2026-01-02 00:00");
    ASSERT_GT(seq, 0);
    Delivered d = m_log.WaitSeq(seq);
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("0", d.fields["count"]);  // no record leaves the message as it was
    // The order changes on the way. The call gives "DEP7" before "gate" and the counts last; the
    // request puts 12 and 9 before "gate" and "DEP7"; the record read back has its texts first and
    // its numbers after.
    seq = stat->ReportPeopleCount("2026-01-01 08:00", "2026-01-01 09:00", "DEP7", "gate", 12, 9);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_EQ("2026-01-01 08:00|2026-01-01 09:00|12|9|gate|DEP7",
              Request(CFLCUReportPeopleCountRequest::kOperation).fields["report"]);
    seq = stat->GetPeopleCount("2026-01-01 00:00", "2026-01-02 00:00");
    d = m_log.WaitSeq(seq);
    EXPECT_EQ(RWSDK_FUNC_MDL_IVSPCSTAT, d.funcMdl);
    EXPECT_EQ("1", d.fields["count"]);
    EXPECT_EQ("2026-01-01 08:00|2026-01-01 09:00|gate|DEP7|12|9;", d.fields["records"]);

    // An answer that is no XML document fails; its records are not taken as none.
    m_sim.SetHandler(CFLCUGetPeopleCountRequest::kOperation,
                     [](platformsim::Connection& connection, CFLMessage* request, platformsim::Received&) {
                         connection.m_strBody = "<root><Data beginTime=";
                         return CFLMessage::CreateResponseFor(request, 200, "OK");
                     });
    seq = stat->GetPeopleCount("2026-01-01 00:00", "2026-01-02 00:00");
    ASSERT_GT(seq, 0);
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, m_log.WaitSeq(seq).result);
}

}  // namespace

namespace {

// Stores readings that differ in one respect at a time and checks count, page and number format
// against them.
TEST_F(CmsDiagnosis, SensorReadingsAreCountedAndPagedWithoutTheirUnit)
{
    auto* pe = Facade<IRWSDKPowerEnergy>(RWSDK_FUNC_MDL_POWERENERGY);
    ASSERT_NE(nullptr, pe);
    m_log.SetReader(RWSDK_CMD_QUERY_PE_DATA_COUNT,
                    ReaderOf<QueryPEDataCountMsg>(
                        [](QueryPEDataCountMsg& m, Fields& f) { f["count"] = std::to_string(m.m_nCount); }));
    // Writes each reading as name=value pairs closed by commas, and ends the reading with ";".
    m_log.SetReader(RWSDK_CMD_QUERY_PE_DATA, ReaderOf<QueryPEDataMsg>([](QueryPEDataMsg& m, Fields& f) {
                        for (const PowerEnergyDataRecord& r : m.m_records) {
                            for (const auto& kv : r)
                                f["readings"] += kv.first + "=" + kv.second + ",";
                            f["readings"] += ";";
                        }
                    }));
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // A row holds device, channel, type, value, time and status. For channel 2, type 5 and the
        // window below, only the first two rows fit: the third is too late and the fourth is on
        // channel 3. The last three are type 6 and serve the check of the digits.
        State().peReadings = {
            {"PE1", 2, 5, 21.5f, 1700000000, 0},        {"PE1", 2, 5, 22.25f, 1700000060, 1},
            {"PE1", 2, 5, 23.0f, 1800000000, 0},        {"PE1", 3, 5, 9.0f, 1700000000, 0},
            {"PE1", 2, 6, 1234567.5, 1700000001, 0},    {"PE1", 2, 6, 0.1, 1700000002, 0},
            {"PE1", 2, 6, -98765432.125, 1700000003, 0}};
    }
    // The window opens one second before the first reading and closes 40 seconds after the second,
    // at 1700000060.
    const int64_t begin = 1699999999;
    const int64_t end = 1700000100;
    Delivered d = m_log.WaitSeq(pe->QueryDataCount("PE1", 2, begin, end, 5));
    EXPECT_EQ(RWSDK_FUNC_MDL_POWERENERGY, d.funcMdl);
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("2", d.fields["count"]);
    EXPECT_EQ("PE1|0|2|1699999999|1700000100|5",
              Request(CFLCUGetPeDataCountRequest::kOperation).fields["query"]);
    // The page size comes before the start here: 10 and 0 are sent as "0+10". The final argument
    // is the type.
    d = m_log.WaitSeq(pe->QueryData("PE1", 2, begin, end, 10, 0, 5));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ(
        "channelSeq=2,dataStatus=0,date=1700000000,devCode=PE1,picUrl=ftp://pe/0.jpg,type=5,value=21.5,;"
        "channelSeq=2,dataStatus=1,date=1700000060,devCode=PE1,picUrl=ftp://pe/1.jpg,type=5,value=22.25,;",
        d.fields["readings"]);
    EXPECT_EQ("0+10", Request(CFLCUGetPeDataRequest::kOperation).fields["page"]);
    // Values keep every digit they have.
    d = m_log.WaitSeq(pe->QueryData("PE1", 2, begin, end, 10, 0, 6));
    EXPECT_EQ(0, d.result);
    std::vector<std::string> values;
    // Cuts out each value by position. "value=" has six characters, so for "value=0.1," the text
    // starts at + 6 and the comma at + 9 leaves a length of 3. The search resumes at + 1 to find
    // the next one.
    for (size_t at = d.fields["readings"].find("value="); at != std::string::npos;
         at = d.fields["readings"].find("value=", at + 1))
        values.push_back(d.fields["readings"].substr(at + 6, d.fields["readings"].find(',', at) - at - 6));
    // Each number catches a different loss: six significant digits would turn 1234567.5 into
    // 1.23457e+06, printing 0.1 with 17 digits would give it a tail, and -98765432.125 needs more
    // bits than a float has.
    EXPECT_EQ((std::vector<std::string>{"1234567.5", "0.1", "-98765432.125"}), values);
    // A page past the end is empty; an answer that is not XML fails.
    d = m_log.WaitSeq(pe->QueryData("PE1", 2, begin, end, 10, 5, 5));
    EXPECT_EQ(0, d.result);
    // No reading was appended, so the field was not created and reads as an empty string.
    EXPECT_EQ("", d.fields["readings"]);
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        // From here the data answer is this cut-off document instead of the stored readings.
        State().peDataBody = "<root><Data devCode=";
    }
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED,
              m_log.WaitSeq(pe->QueryData("PE1", 2, begin, end, 10, 0, 5)).result);
}

}  // namespace
