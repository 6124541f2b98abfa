// Video-quality diagnosis queries: the paged count, data and stop requests
// and the three list documents.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetChnDiagResultCount.h"
#include "cfl/further/CFLCUGetChnDiagResultData.h"
#include "cfl/further/CFLCUGetDiagReportCount.h"
#include "cfl/further/CFLCUGetDiagReportData.h"
#include "cfl/further/CFLCUGetVqdChnList.h"
#include "cfl/further/CFLCUStopGetChnDiagResult.h"
#include "cfl/further/CFLCUStopGetDiagReport.h"

namespace {

using namespace furthertest;

TEST(CFLVqdQueryPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"channel list, empty organisation", [] { return new CFLCUGetVqdChnListRequest(); },
         "cuGetVqdChnList", "orgCode="},
        {"report count",
         [] {
             auto* p = new CFLCUGetDiagReportCountRequest();
             p->m_strOrgCode = "3301";
             return p;
         },
         "cuGetDiagReportCount", "orgCode=3301"},
        {"report page",
         [] {
             auto* p = new CFLCUGetDiagReportDataRequest();
             p->m_nQuerySession = 12;
             p->m_nStartIndex = 500;
             p->m_nCount = 500;
             return p;
         },
         "cuGetDiagReportData", "querySession=12&startIndex=500&count=500"},
        {"report stop",
         [] {
             auto* p = new CFLCUStopGetDiagReportRequest();
             p->m_nQuerySession = -1;
             return p;
         },
         "cuStopGetDiagReport", "querySession=-1"},
        {"history count",
         [] {
             auto* p = new CFLCUGetChnDiagResultCountRequest();
             p->m_strCameraId = "7$1";
             p->m_nBeginDate = 100;
             p->m_nEndDate = 200;
             return p;
         },
         "cuGetChnDiagResultCount", "cameraId=7$1&beginDate=100&endDate=200"},
        {"history count of late dates",
         [] {
             auto* p = new CFLCUGetChnDiagResultCountRequest();
             p->m_strCameraId = "7$1";
             p->m_nBeginDate = 3000000000LL;
             p->m_nEndDate = 0x100000005LL;
             return p;
         },
         "cuGetChnDiagResultCount", "cameraId=7$1&beginDate=-1294967296&endDate=5"},
        {"history page",
         [] {
             auto* p = new CFLCUGetChnDiagResultDataRequest();
             p->m_nQuerySession = 3;
             p->m_nCount = 500;
             return p;
         },
         "cuGetChnDiagResultData", "querySession=3&startIndex=0&count=500"},
        {"history stop",
         [] {
             auto* p = new CFLCUStopGetChnDiagResultRequest();
             p->m_nQuerySession = 3;
             return p;
         },
         "cuStopGetChnDiagResult", "querySession=3"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    PacketPtr packet = Receive(RequestWire("cuGetChnDiagResultCount", "cameraId=7$1&beginDate=-1294967296"));
    auto* count = As<CFLCUGetChnDiagResultCountRequest>(packet);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_nBeginDate, -1294967296LL);
    EXPECT_EQ(count->m_nEndDate, 0);
}

TEST(CFLVqdQueryPacketTest, CountAnswersGoWithoutContentType)
{
    CFLCUGetDiagReportCountResponse answer;
    answer.m_nCount = 3;
    answer.m_nQuerySession = 12;
    answer.m_nSequence = kSequence;
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuGetDiagReportCount", "count=3&querySession=12", nullptr));

    PacketPtr packet = Receive(ResponseWire("cuGetChnDiagResultCount", "querySession=-4", nullptr));
    auto* back = As<CFLCUGetChnDiagResultCountResponse>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nQuerySession, -4);
    EXPECT_EQ(back->m_nCount, 0);
}

TEST(CFLVqdQueryPacketTest, ListDocuments)
{
    CFLCUGetVqdChnListResponse list;
    EXPECT_EQ(list.ToXml(), 0);
    EXPECT_EQ(list.m_strXml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VqdChnInfo />\n");
    list.m_vecRecords.push_back({"D$1", 1, 0, 2, 0, 1, 0, 3000000000LL});
    EXPECT_EQ(list.ToXml(), 0);
    EXPECT_EQ(
        list.m_strXml,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VqdChnInfo>\n\t<ChnInfo cameraId=\"D$1\" "
        "diagTime=\"-1294967296\" loss=\"1\" highbright=\"0\" lowbright=\"2\" clarify=\"0\" constract=\"1\" "
        "color=\"0\" />\n</VqdChnInfo>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(list.m_strXml), "");
    }
    CFLCUGetVqdChnListResponse back;
    EXPECT_EQ(back.FromXml(list.m_strXml.c_str()), 0);
    EXPECT_EQ(back.FromXml(list.m_strXml.c_str()), 0);
    ASSERT_EQ(back.m_vecRecords.size(), 2u);
    EXPECT_EQ(back.m_vecRecords[1].cameraId, "D$1");
    EXPECT_EQ(back.m_vecRecords[1].diagTime, -1294967296LL);
    EXPECT_EQ(back.m_vecRecords[1].lowbright, 2);
    EXPECT_EQ(back.m_vecRecords[1].constract, 1);

    CFLCUGetChnDiagResultDataResponse results;
    results.m_vecRecords.push_back({1, 2, 3, 4, 5, 6, 1700000000});
    EXPECT_EQ(results.ToXml(), 0);
    CFLCUGetChnDiagResultDataResponse resultsBack;
    // Another layout (xmllint reformats) reads the same.
    std::string reformatted =
        "<VqdChnDiagResult><ChnResult color='6' constract='5' clarify='4' lowbright='3' "
        "highbright='2' loss='1' diagTime='1700000000'/><Other/></VqdChnDiagResult>";
    EXPECT_EQ(resultsBack.FromXml(reformatted.c_str()), 0);
    ASSERT_EQ(resultsBack.m_vecRecords.size(), 1u);
    EXPECT_EQ(resultsBack.m_vecRecords[0].color, 6);
    EXPECT_EQ(resultsBack.m_vecRecords[0].diagTime, 1700000000);

    CFLCUGetDiagReportDataResponse report;
    struct Case {
        const char* what;
        const char* text;
        int32_t result;
        size_t records;
    } cases[] = {
        {"no item", "<DiagReportInfo><DiagInfo cameraId=\"c\"/></DiagReportInfo>", 0, 1},
        {"other root", "<Other><DiagInfo item=\"1\"/></Other>", 0, 1},
        {"not well-formed", "<DiagReportInfo><DiagInfo item=\"1\">", -1, 1},
        {"empty text", "", -1, 1},
        {"missing text", nullptr, -1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(report.FromXml(c.text), c.result) << c.what;
        EXPECT_EQ(report.m_vecRecords.size(), c.records) << c.what;
    }
    EXPECT_EQ(report.m_vecRecords[0].item, 0);
    EXPECT_EQ(report.m_vecRecords[0].cameraId, "c");
    report.m_vecRecords[0].cameraId = "a&b<c>";
    EXPECT_EQ(report.ToXml(), 0);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(report.m_strXml), "");
    }
    report.m_nSequence = kSequence;
    EXPECT_EQ(Encode(report).bytes, ResponseWire("cuGetDiagReportData", ""));
}

TEST(CFLVqdQueryPacketTest, ListAnswersTakeLargeBodies)
{
    const char* names[] = {"cuGetVqdChnList", "cuGetChnDiagResultData", "cuGetDiagReportData"};
    for (const char* name : names) {
        int32_t consumed = 0;
        std::string head = ResponseWire(name, "", "text/xml", 200, "OK", 9000);
        EXPECT_NE(Receive(head + "<Vqd", &consumed), nullptr) << name;
        EXPECT_EQ(consumed, static_cast<int32_t>(head.size() + 4));
        std::string small = ResponseWire(name, "", "text/xml", 200, "OK", 100);
        EXPECT_EQ(Receive(small + std::string(50, ' '), &consumed), nullptr) << name;
        EXPECT_EQ(consumed, -1);
    }
}

}  // namespace
