// Meter threshold, status report and status query packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetMeterStatus.h"
#include "cfl/further/CFLCUStartGetMeterStatus.h"
#include "cfl/further/CFLFunUpdateThreshold.h"
#include "cfl/further/CFLReportMeterStatus.h"

namespace {

using namespace furthertest;

TEST(CFLMeterPacketTest, RequestsAndRules)
{
    const RequestCase cases[] = {
        {"threshold",
         [] {
             auto* p = new CFLFunUpdateThresholdRequest();
             p->m_nChannelSeq = 2;
             Copy(p->m_szDevCode, sizeof(p->m_szDevCode), "D1");
             p->m_fGasUpperLimit = 1.5f;
             return p;
         },
         "funUpdateThreshold",
         "_channelSeq=2&_devCode=D1&_flowUpperLimit=0.000000&_gasUpperLimit=1.500000&_pressureLowerLimit=0."
         "000000&"
         "_pressureUpperLimit=0.000000&_tempreatureLowerLimit=0.000000&_tempreatureUpperLimit=0.000000&_"
         "unitSeq=0"},
        {"start query",
         [] {
             auto* p = new CFLCUStartGetMeterStatusRequest();
             p->m_nBeginDate = -1;
             p->m_nEndDate = 5000000000LL;
             return p;
         },
         "cuStartGetMeterStatus",
         "_beginDate=-1&_channelSeq=0&_devCode=&_endDate=5000000000&_param=0&_unitSeq=0"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    int32_t consumed = 0;
    std::string report = RequestWire("dmsReportMeterStatus", "");
    report.replace(report.find("Content-Length: 0"), 17, "Content-Length: 9000");
    EXPECT_EQ(Receive(report + std::string(8192, 'x'), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
    std::string start = RequestWire("cuStartGetMeterStatus", "");
    start.replace(start.find("Content-Length: 0"), 17, "Content-Length: 9000");
    EXPECT_NE(Receive(start + std::string(8192, 'x'), &consumed), nullptr);

    PacketPtr packet = Receive(RequestWire("dmsReportMeterStatus", "_gas=2.5&_date=-3&_gasStat=-1"));
    auto* meter = As<CFLReportMeterStatusRequest>(packet);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->m_fGas, 2.5f);
    EXPECT_EQ(meter->m_nDate, -3);
    EXPECT_EQ(meter->m_nGasStat, -1);

    CFLCUStartGetMeterStatusResponse answer;
    answer.m_nQuerySession = 4;
    answer.m_nCount = 9;
    answer.m_nSequence = kSequence;
    EXPECT_EQ(Encode(answer).bytes,
              ResponseWire("cuStartGetMeterStatus", "_count=9&_querySession=4", "application/octet-stream"));
}

TEST(CFLMeterPacketTest, StatusDocument)
{
    CFLCUGetMeterStatusResponse page;
    page.m_fGasUpperLimit = 1.5f;
    MeterStatusRecord record;
    Copy(record.szDevCode, sizeof(record.szDevCode), "D1");
    record.fTempreature = 21.5f;
    record.nDate = 5000000000LL;
    page.m_vecRecords.push_back(record);
    ASSERT_EQ(page.ToXml(0), 0);
    EXPECT_EQ(page.m_strXml.find("<Cfg"), std::string::npos);
    EXPECT_NE(page.m_strXml.find("gas=\"0\" flow=\"0\" tempreature=\"21.5\" pressure=\"0\" dailyValue=\"0\" "
                                 "date=\"5000000000\""),
              std::string::npos);
    ASSERT_EQ(page.ToXml(3), 0);
    EXPECT_NE(page.m_strXml.find("<Cfg _gasUpperLimit=\"1.5\""), std::string::npos);
    EXPECT_NE(page.m_strXml.find("channelSeq=\"0\" tempreature=\"21.5\" date="), std::string::npos);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(page.m_strXml), "");
    }
    ASSERT_EQ(page.ToXml(9), 0);
    EXPECT_EQ(page.m_strXml.find("<Data"), std::string::npos);

    CFLCUGetMeterStatusResponse back;
    back.m_fFlowUpperLimit = 7;
    ASSERT_EQ(back.FromXml("<root><Data devCode='a' gas='1.25'/><Other date='-1'/></root>"), 0);
    EXPECT_EQ(back.m_fFlowUpperLimit, 7.0f);
    ASSERT_EQ(back.m_vecRecords.size(), 2u);
    EXPECT_EQ(back.m_vecRecords[0].fGas, 1.25f);
    EXPECT_EQ(back.m_vecRecords[1].nDate, -1);
    EXPECT_EQ(back.FromXml("<root"), -1);
    EXPECT_EQ(back.m_vecRecords.size(), 2u);
}

}  // namespace
