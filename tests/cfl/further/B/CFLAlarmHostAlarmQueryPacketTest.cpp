// Alarm hosts and customers; alarm queries, confirmations and VQDS alarms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUAlarmUpdateConfirm.h"
#include "cfl/further/CFLCUControlAlarmHost.h"
#include "cfl/further/CFLCUQueryAllAlarm.h"
#include "cfl/further/CFLCUQueryAllAlarmCount.h"
#include "cfl/further/CFLCUQueryContact.h"
#include "cfl/further/CFLCUQueryCustomer.h"
#include "cfl/further/CFLCUQueryDefendCustomer.h"
#include "cfl/further/CFLCUQueryOnlineCustomer.h"
#include "cfl/further/CFLCUQueryVideoAlarmDevice.h"
#include "cfl/further/CFLCUReportAlarmHostStatus.h"
#include "cfl/further/CFLVqdsAlarm.h"

namespace {

using namespace furthertest;

template <class T>
T* Customers(int32_t flag)
{
    auto* p = new T();
    if (flag != -1)
        p->m_nFlag = flag;
    Copy(p->m_szOrgCode, sizeof(p->m_szOrgCode), "org");
    Copy(p->m_szCustomerCode, sizeof(p->m_szCustomerCode), "c1");
    p->m_nCustomerType = 2;
    p->m_nBeginTime = 5000000000LL;
    p->m_nEndTime = -1;
    p->m_nBeginIndex = 0;
    p->m_nEndIndex = 49;
    p->m_nUserId = 7;
    return p;
}

TEST(CFLAlarmHostAlarmQueryPacketTest, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"control alarm host",
         [] {
             auto* p = new CFLCUControlAlarmHostRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "AH1");
             p->m_nChannel = -1;
             p->m_nControlType = 3;
             return p;
         },
         "CU_ControlAlarmHost", "deviceId=AH1&channel=-1&controlType=3"},
        {"customer",
         [] {
             auto* p = new CFLCUQueryCustomerRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "-1");
             Copy(p->m_szCustomerCode, sizeof(p->m_szCustomerCode), "C9");
             p->m_nUserId = 4000000000u;
             return p;
         },
         "CU_QueryCustomer", "id=-1&customerCode=C9&userId=4000000000"},
        {"video alarm device",
         [] {
             auto* p = new CFLCUQueryVideoAlarmDeviceRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "-1");
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D");
             return p;
         },
         "CU_QueryVideoAlarmDevice", "id=-1&deviceId=D&userId=0"},
        {"contact",
         [] {
             auto* p = new CFLCUQueryContactRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "12");
             Copy(p->m_szCustomerId, sizeof(p->m_szCustomerId), "C9");
             return p;
         },
         "CU_QueryContact", "id=12&customerId=C9&userId=0"},
        {"alarm host status",
         [] {
             auto* p = new CFLCUReportAlarmHostStatusRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "AH1");
             p->m_nChannel = 2;
             p->m_nStatus = 1;
             p->m_nTime = 5000000000LL;
             return p;
         },
         "CU_ReportAlarmHostStatus", "deviceId=AH1&channel=2&status=1&time=5000000000"},
        {"armed customers, flag by default", [] { return Customers<CFLCUQueryDefendCustomerRequest>(-1); },
         "CU_QueryDefendCustomer",
         "defendFlag=-1&orgCode=org&customerCode=c1&customerType=2&beginTime=5000000000&endTime=-1&"
         "beginIndex=0&"
         "endIndex=49&userId=7"},
        {"online customers", [] { return Customers<CFLCUQueryOnlineCustomerRequest>(1); },
         "CU_QueryOnlineCustomer",
         "onlinFlag=1&orgCode=org&customerCode=c1&customerType=2&beginTime=5000000000&endTime=-1&beginIndex="
         "0&"
         "endIndex=49&userId=7"},
        {"VQDS alarm",
         [] {
             auto* p = new CFLVqdsAlarmRequest();
             p->m_nChannel = 1;
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "V");
             p->m_nType = 4;
             p->m_nStatus = -1;
             p->m_nAlarmTime = 3000000000u;
             p->m_nDeviceType = 2;
             return p;
         },
         "CU_VqdsAlarm", "channel=1&deviceId=V&type=4&status=-1&alarmTime=3000000000&deviceType=2"},
        {"all alarms",
         [] {
             auto* p = new CFLCUQueryAllAlarmRequest();
             p->m_nUserId = 7;
             p->m_nChannelNo = 0xFFFFFFFFu;
             p->m_nStartTime = 100;
             p->m_nEndTime = 200;
             p->m_nAlarmLevel = 1;
             p->m_nSource = 2;
             p->m_nType = 3;
             p->m_nDevType = 4;
             p->m_nChannelAlarmType = 5;
             p->m_nFirstNo = 0;
             p->m_nCount = 50;
             Copy(p->m_szPlanName, sizeof(p->m_szPlanName), "plan");
             p->m_nDealState = 3;
             p->m_strDevIdList = "a,b";
             p->m_strAlarmTypeList = "never";
             p->m_strLevelList = "1,2";
             p->m_strChannelIdList = "c";
             p->m_nOrderType = 1;
             return p;
         },
         "CU_QueryAllAlarm",
         "userId=7&devid=&channelno=4294967295&startTime=100&endtime=200&alarmLevel=1&source=2&devtype=4&"
         "type=3&"
         "channelAlarmType=5&planname=plan&firstNo=0&dealState=3&devId_n=a,b&level_n=1,2&channelId_n=c&"
         "orderType=1&"
         "structType=0&count=50"},
        {"alarm count",
         [] {
             auto* p = new CFLCUQueryAllAlarmCountRequest();
             p->m_nUserId = 7;
             p->m_nChannelNo = 0xFFFFFFFFu;
             p->m_nDevType = 4;
             p->m_nOrderType = 2;
             p->m_strHandleUserList = "never";
             return p;
         },
         "CU_QueryAllAlarmCount",
         "userId=7&channelno=4294967295&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=4&planname=&"
         "dealState=0&"
         "devId_n=&level_n=&channelId_n=&orderType=2&"},
        {"alarm confirmation",
         [] {
             auto* p = new CFLCUAlarmUpdateConfirmRequest();
             p->m_nChannel = 2;
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D");
             p->m_nType = 1;
             p->m_nStatus = 2;
             p->m_nAlarmLevel = 3;
             p->m_nAlarmNewLevel = 9;
             p->m_nAlarmTime = 4;
             p->m_nUserId = 5;
             p->m_nConfirmTime = 6;
             Copy(p->m_szMessage, sizeof(p->m_szMessage), "handled on site");
             Copy(p->m_szAlarmId, sizeof(p->m_szAlarmId), "A1");
             return p;
         },
         "CU_AlarmUpdateConfirm",
         "channel=2&deviceId=D&type=1&status=2&alarmLevel=3&alarmTime=4&userId=5&confirmTime=6&alarmNewLevel="
         "9&"
         "message=handled on site&alarmId=A1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLAlarmHostAlarmQueryPacketTest, RequestsReadBack)
{
    // The time is read as a signed 32-bit number and widened.
    struct TimeCase {
        const char* text;
        int64_t time;
    } times[] = {{"-5", -5}, {"5000000000", 2147483647}, {"1700000000", 1700000000}};
    for (const TimeCase& c : times) {
        PacketPtr packet =
            Receive(RequestWire("CU_ReportAlarmHostStatus", std::string("deviceId=") + std::string(80, 'd') +
                                                                "&status=-3&time=" + c.text));
        auto* status = As<CFLCUReportAlarmHostStatusRequest>(packet);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->m_nTime, c.time) << c.text;
        EXPECT_EQ(status->m_nStatus, -3);
        EXPECT_EQ(std::string(status->m_szDeviceId), std::string(63, 'd'));
    }

    // An absent flag reads as 0, not as the -1 of a new packet.
    PacketPtr packet = Receive(RequestWire("CU_QueryOnlineCustomer", "orgCode=o&beginTime=-7&userId=9"));
    auto* online = As<CFLCUQueryOnlineCustomerRequest>(packet);
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->m_nFlag, 0);
    EXPECT_EQ(online->m_nBeginTime, -7);
    EXPECT_EQ(online->m_nUserId, 9u);

    // Lists the request never writes are read.
    packet = Receive(
        RequestWire("CU_QueryAllAlarm", "alarmType_n=1,2&planname=" + std::string(600, 'p') + "&count=3"));
    auto* all = As<CFLCUQueryAllAlarmRequest>(packet);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->m_strAlarmTypeList, "1,2");
    EXPECT_EQ(std::string(all->m_szPlanName), std::string(511, 'p'));
    EXPECT_EQ(all->m_nCount, 3u);

    packet =
        Receive(RequestWire("CU_AlarmUpdateConfirm", "message=" + std::string(5000, 'm') + "&alarmId=A"));
    auto* confirm = As<CFLCUAlarmUpdateConfirmRequest>(packet);
    ASSERT_NE(confirm, nullptr);
    // The pair is cut to its 4096-byte piece first: 4095 characters less "message=".
    EXPECT_EQ(std::string(confirm->m_szMessage), std::string(4095 - 8, 'm'));
    EXPECT_STREQ(confirm->m_szAlarmId, "A");
}

TEST(CFLAlarmHostAlarmQueryPacketTest, ConfirmationEncodesTheSameBodyTwice)
{
    CFLCUAlarmUpdateConfirmRequest request;
    Copy(request.m_szAlarmId, sizeof(request.m_szAlarmId), "A1");
    Address(request);
    Encoded first = Encode(request);
    Encoded second = Encode(request);
    ASSERT_EQ(first.result, 0);
    EXPECT_EQ(first.bytes, second.bytes);
}

TEST(CFLAlarmHostAlarmQueryPacketTest, AnswersAndTheirLengthRules)
{
    struct Case {
        const char* name;
        bool large;  // the large-body rule with -2
    } cases[] = {
        {"CU_ControlAlarmHost", false},   {"CU_ReportAlarmHostStatus", false},
        {"CU_QueryCustomer", true},       {"CU_QueryVideoAlarmDevice", true},
        {"CU_QueryContact", true},        {"CU_QueryDefendCustomer", true},
        {"CU_QueryOnlineCustomer", true}, {"CU_VqdsAlarm", false},
        {"CU_QueryAllAlarm", true},       {"CU_QueryAllAlarmCount", true},
        {"CU_AlarmUpdateConfirm", true},
    };
    for (const Case& c : cases) {
        std::string head = ResponseWire(c.name, "", nullptr, 200, "OK", 9000);
        int32_t consumed = 0;
        PacketPtr packet = Receive(head + std::string(100, 'x'), &consumed);
        EXPECT_EQ(packet != nullptr, c.large) << c.name;
        EXPECT_EQ(consumed, c.large ? static_cast<int32_t>(head.size() + 100) : -1) << c.name;

        std::string small = ResponseWire(c.name, "", nullptr, 200, "OK", 100);
        EXPECT_EQ(Receive(small + "x", &consumed), nullptr) << c.name;
        EXPECT_EQ(consumed, c.large ? -2 : -1) << c.name;
    }

    CFLCUQueryAllAlarmCountResponse count;
    count.m_nCount = -4;
    count.m_nSequence = kSequence;
    Encoded encoded = Encode(count);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        encoded.bytes,
        ResponseWire("CU_QueryAllAlarmCount",
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<body>\n\t<count>-4</count>\n</body>\n"));
    PacketPtr back = Receive(encoded.bytes);
    ASSERT_NE(As<CFLCUQueryAllAlarmCountResponse>(back), nullptr);
    EXPECT_EQ(As<CFLCUQueryAllAlarmCountResponse>(back)->m_nCount, -4);
    back = Receive(ResponseWire("CU_QueryAllAlarmCount", "<body><count>12"));
    ASSERT_NE(As<CFLCUQueryAllAlarmCountResponse>(back), nullptr);
    EXPECT_EQ(As<CFLCUQueryAllAlarmCountResponse>(back)->m_nCount, 0);
}

TEST(CFLAlarmHostAlarmQueryPacketTest, AllAlarmRecordsAreCopiedWhole)
{
    AllAlarmRecord fresh;
    const uint8_t one[4] = {1, 0, 0, 0};
    const uint8_t sixteen[4] = {16, 0, 0, 0};
    EXPECT_EQ(memcmp(fresh.bytes + 4, one, 4), 0);
    EXPECT_EQ(memcmp(fresh.bytes + 4456, one, 4), 0);
    EXPECT_EQ(memcmp(fresh.bytes + 4460, sixteen, 4), 0);
    EXPECT_EQ(fresh.bytes[0], 0);

    std::string body(9568, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7);
    std::vector<AllAlarmRecord> records;
    EXPECT_EQ(ReadAllAlarmRecords(body.data(), body.size(), records), 2u);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(memcmp(records[1].bytes, body.data() + 4784, 4784), 0);
    EXPECT_EQ(ReadAllAlarmRecords(body.data(), 4783, records), 0u);
    EXPECT_EQ(ReadAllAlarmRecords(nullptr, 0, records), 0u);
    EXPECT_EQ(records.size(), 2u);
}

TEST(CFLAlarmHostAlarmQueryPacketTest, StandardFormParserReadsOurBodies)
{
    if (!HavePython())
        GTEST_SKIP() << "python3 is not installed";
    CFLCUQueryAllAlarmRequest request;
    request.m_nCount = 50;
    Copy(request.m_szPlanName, sizeof(request.m_szPlanName), "night plan");
    Address(request);
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    kva_test::TempDir dir;
    ASSERT_TRUE(WriteFile(dir.File("body"), BodyOf(encoded.bytes)));
    std::string out;
    std::string errors;
    ASSERT_EQ(Python("import sys, urllib.parse\n"
                     "pairs = urllib.parse.parse_qsl(open(sys.argv[1]).read(), keep_blank_values=True)\n"
                     "print(len(pairs), dict(pairs)['count'], dict(pairs)['planname'])\n",
                     {dir.File("body")}, &out, &errors),
              0)
        << errors;
    EXPECT_EQ(out, "19 50 night plan\n");
}

}  // namespace
