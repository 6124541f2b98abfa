// Patrol tasks, span tests, VMS errors and people counting.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetPeopleCount.h"
#include "cfl/further/CFLCUPatrolTask.h"
#include "cfl/further/CFLCUReportPeopleCount.h"
#include "cfl/further/CFLReportSpanTestInfo.h"
#include "cfl/further/CFLVMSReportError.h"

namespace {

using namespace furthertest;

TEST(CFLPatrolPeoplePacketTest, PatrolTaskBody)
{
    CFLCUPatrolTaskRequest task;
    task.m_nUserId = 7;
    task.m_nStartTime = 100;
    task.m_nEndTime = 200;
    task.m_nTotalNum = 10;
    task.m_nFinishNum = 8;
    task.m_nOfflineNum = 1;
    task.SetData(3, "abc");
    ASSERT_EQ(task.BuildBody(), 0);
    std::string body(task.GetBody(), static_cast<size_t>(task.GetBodyLength()));
    EXPECT_EQ(body,
              "userId=7&StartTime=100&EndTime=200&TotalNum=10&FinishNum=8&OfflineNum=1&length=3&data=abc");

    CFLCUPatrolTaskRequest back;
    back.m_nStartTime = -1;
    ASSERT_EQ(back.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(back.m_nUserId, 7u);
    EXPECT_EQ(back.m_nStartTime, 100);
    EXPECT_EQ(back.m_nOfflineNum, 1u);
    EXPECT_EQ(back.GetDataLength(), 3u);
    EXPECT_STREQ(back.GetData(), "abc");
    std::string cut = "length=3&data=a&b";
    ASSERT_EQ(back.ParseBody(cut.data(), static_cast<int32_t>(cut.size())), 0);
    EXPECT_STREQ(back.GetData(), "a");
    EXPECT_EQ(back.GetDataLength(), 1u);
    EXPECT_EQ(back.ParseBody(nullptr, 0), -1);

    CFLCUPatrolTaskRequest late;
    late.m_nStartTime = (1LL << 32) + 5;
    late.SetData(0, "ignored");
    EXPECT_EQ(late.GetData(), nullptr);
    ASSERT_EQ(late.BuildBody(), 0);
    EXPECT_EQ(std::string(late.GetBody(), static_cast<size_t>(late.GetBodyLength())),
              "userId=0&StartTime=5&EndTime=0&TotalNum=0&FinishNum=0&OfflineNum=0&length=0&data=");
    // Data the reader would cut at "&" is refused.
    late.SetData(3, "a&b");
    EXPECT_EQ(late.BuildBody(), -1);

    int32_t consumed = 0;
    std::string partial = RequestWire("CU_PATROLTASK", "");
    partial.replace(partial.find("Content-Length: 0"), 17, "Content-Length: 500");
    EXPECT_EQ(Receive(partial + std::string(200, 'x'), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
}

TEST(CFLPatrolPeoplePacketTest, SpanTestKeysInByteOrder)
{
    CFLReportSpanTestInfoRequest span;
    Copy(span.m_szCarNum, sizeof(span.m_szCarNum), "A12345");
    span.m_nStartCapTime = UINT64_MAX;
    span.m_nPicNum = 2;
    Copy(span.m_szPicURL1, sizeof(span.m_szPicURL1), "http://pcs/p1.jpg");
    Address(span);
    Encoded encoded = Encode(span);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(body.substr(0, 72), "areaId=&areaName=&areaRange=0&carAvgSpeed=0&carColor=0&carLogo=0&carNum=");
    EXPECT_NE(body.find("&picURL0=&picURL1=http://pcs/p1.jpg&picURL2="), std::string::npos);
    EXPECT_NE(body.find("&startCapTime=18446744073709551615&startCarSpeed=0&"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 26), "&startPosId=&startPosName=");
    // 43 pairs.
    EXPECT_EQ(std::count(body.begin(), body.end(), '&'), 42);

    std::string wire = RequestWire("reportSpanTestInfo", "carNum=" + std::string(40, 'n') +
                                                             "&startCapTime=18446744073709551615&picNum=3");
    PacketPtr packet = Receive(wire);
    auto* back = As<CFLReportSpanTestInfoRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::string(back->m_szCarNum), std::string(31, 'n'));
    EXPECT_EQ(back->m_nStartCapTime, UINT64_MAX);
    EXPECT_EQ(back->m_nPicNum, 3u);
}

TEST(CFLPatrolPeoplePacketTest, PeopleCountAndErrorRequests)
{
    const RequestCase cases[] = {
        {"report people count",
         [] {
             auto* p = new CFLCUReportPeopleCountRequest();
             p->m_strBeginTime = "2026-12-17 08:00:00";
             p->m_strEndTime = "2026-12-17 09:00:00";
             p->m_nCountIn = 12;
             p->m_nCountOut = -1;
             p->m_strMemo = "gate";
             p->m_strDepartmentCode = "d1";
             return p;
         },
         "cuReportPeopleCount",
         "_begin_time=2026-12-17 08:00:00&_count_in_ship=12&_count_out_ship=-1&_end_time=2026-12-17 09:00:00&"
         "_memo=gate&_department_code=d1"},
        {"get people count",
         [] {
             auto* p = new CFLCUGetPeopleCountRequest();
             p->m_strBeginTime = "a";
             p->m_strEndTime = "b";
             return p;
         },
         "cuGetPeopleCount", "_begin_time=a&_end_time=b"},
        {"VMS error",
         [] {
             auto* p = new CFLVMSReportErrorRequest();
             p->m_strDeviceId = "V1";
             p->m_nTvWallId = 1;
             p->m_nScreenId = 2;
             p->m_nWindowId = 3;
             p->m_nErrorCode = -4;
             p->m_nOperatorType = 5;
             p->m_strData = "x";
             return p;
         },
         "vmsReportError", "data=x&deviceId=V1&errorCode=-4&operatorType=5&screenId=2&tvWallId=1&windowId=3"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLPatrolPeoplePacketTest, PeopleCountDocument)
{
    CFLCUGetPeopleCountResponse answer;
    answer.m_vecRecords.push_back({"b", "e", 3, 4, "m&<>", "d"});
    ASSERT_EQ(answer.ToXml(), 0);
    EXPECT_EQ(answer.m_strXml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n\t<Data beginTime=\"b\" endTime=\"e\" "
              "count_in_ship=\"3\" count_out_ship=\"4\" memo=\"m&amp;&lt;>\" "
              "department_code=\"d\" />\n</root>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(answer.m_strXml), "");
    }
    CFLCUGetPeopleCountResponse back;
    ASSERT_EQ(back.FromXml(answer.m_strXml.c_str()), 0);
    ASSERT_EQ(back.m_vecRecords.size(), 1u);
    EXPECT_EQ(back.m_vecRecords[0].strMemo, "m&<>");
    EXPECT_EQ(back.m_vecRecords[0].nCountOut, 4);
    EXPECT_EQ(back.FromXml("<root><Other/></root>"), 0);
    EXPECT_TRUE(back.m_vecRecords.empty());
    back.m_vecRecords.resize(2);
    EXPECT_EQ(back.FromXml("not xml"), -1);
    EXPECT_TRUE(back.m_vecRecords.empty());
}

}  // namespace
