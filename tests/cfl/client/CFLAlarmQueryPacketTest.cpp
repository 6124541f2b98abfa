// Alarm and vehicle query packets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cfl/client/CFLCUQueryAlarm.h"
#include "cfl/client/CFLCUQueryAlarmCount.h"
#include "cfl/client/CFLCUQueryAlarmEx.h"
#include "cfl/client/CFLCUQueryCarInfo.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/client/RWSdkAlarmInfo.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

std::string Le32(uint32_t v)
{
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

TEST(AlarmQueryPackets, RequestsTheClientSends)
{
    const std::string freshFilters =
        "userId=0&devid=&channelno=4294967295&startTime=0&endtime=4294967295&alarmLevel=0&source=0&"
        "devtype=4294967295&type=0&channelAlarmType=0&planname=&firstNo=0&count=0&";
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"cuQueryAlarm", [] { return new CFLCUQueryAlarmRequest(); }, freshFilters + "handle=-1"},
        {"cuQueryAlarm",
         [] {
             auto* p = new CFLCUQueryAlarmRequest();
             p->m_nUserId = 1001;
             strcpy(p->m_szDevId, "DEV01");
             p->m_nChannelNo = 2;
             p->m_nStartTime = 1700000000;
             p->m_nEndTime = 1700086400;
             p->SetLevelFilter(16);
             p->m_nSource = 1;
             p->m_nDevType = 3;
             p->m_nType = 5;
             strcpy(p->m_szPlanName, "night");
             p->m_nFirstNo = 40;
             p->m_nCount = 20;
             return p;
         },
         "userId=1001&devid=DEV01&channelno=2&startTime=1700000000&endtime=1700086400&alarmLevel=16&source=1&"
         "devtype=3&type=5&channelAlarmType=0&planname=night&firstNo=40&count=20&handle=5"},
        {"cuQueryAlarmEx", [] { return new CFLCUQueryAlarmExRequest(); },
         freshFilters + "handle=4294967295&handle_user=&handle_date=0&handle_message="},
        {"cuQueryAlarmCount", [] { return new CFLCUQueryAlarmCountRequest(); },
         "userId=0&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&alarmtype=0&"
         "type=0&planname=&"},
        {"cuQueryAlarmCount",  // over all channels
         [] {
             auto* p = new CFLCUQueryAlarmCountRequest();
             p->m_nUserId = 9;
             p->m_nAlarmType = 4294967295u;
             p->m_nType = 2;
             return p;
         },
         "userId=9&devid=&channelno=0&startTime=0&endtime=0&alarmLevel=0&source=0&devtype=0&"
         "alarmtype=4294967295&type=2&planname=&"},
        {"cuQueryCarInfo",
         [] {
             auto* p = new CFLCUQueryCarInfoRequest();
             strcpy(p->m_szCameraId, "4403001");
             return p;
         },
         "cameraid=4403001"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> packet(c.make());
        clienttest::Address(*packet);
        clienttest::Encoded encoded = Encode(*packet);
        ASSERT_EQ(encoded.result, 0) << c.body;
        EXPECT_EQ(encoded.bytes, RequestWire(c.name, c.body)) << c.body;

        clienttest::PacketPtr back = Receive(encoded.bytes);
        ASSERT_NE(back, nullptr) << c.body;
        const CFLMessage& made = *back;
        const CFLMessage& sent = *packet;
        EXPECT_EQ(typeid(made), typeid(sent)) << c.body;
    }
}

TEST(AlarmQueryPackets, LevelFilterGivesLevelAndHandle)
{
    struct Case {
        uint64_t filter;
        uint32_t level;
        int32_t handle;
    } cases[] = {
        {UINT64_MAX, 0, -1},
        {16, 16, 5},
        {1, 1, 1},
        {0, 0, 1},
        {0x40000000u, 0x40000000u, 31},
        {0x80000010u, 0x80000010u, 1},
        {0x100000010ull, 16, 5},
        {6, 6, 3},
    };
    for (const Case& c : cases) {
        CFLCUQueryAlarmRequest request;
        request.SetLevelFilter(c.filter);
        EXPECT_EQ(request.m_nAlarmLevel, c.level) << c.filter;
        EXPECT_EQ(request.m_nHandle, c.handle) << c.filter;
    }
    // handle -1 travels as "-1" and reads back as -1.
    CFLCUQueryAlarmRequest request;
    clienttest::Address(request);
    clienttest::PacketPtr back = Receive(Encode(request).bytes);
    ASSERT_NE(clienttest::As<CFLCUQueryAlarmRequest>(back), nullptr);
    EXPECT_EQ(clienttest::As<CFLCUQueryAlarmRequest>(back)->m_nHandle, -1);
    EXPECT_EQ(clienttest::As<CFLCUQueryAlarmRequest>(back)->m_nChannelNo, 4294967295u);

    // A plan name holding "&" would add pairs: refused.
    strcpy(request.m_szPlanName, "a&count=999");
    EXPECT_EQ(request.Encode(), -1);
}

TEST(AlarmQueryPackets, AlarmAnswerBodyHoldsWholeRecords)
{
    std::vector<RWSdk::AlarmInfo> infos(2);
    infos[0].nAlarmType = 5;
    strcpy(infos[1].szMessage, "smoke");
    std::vector<uint8_t> records = RWSdk::WriteAlarmInfoList(infos);
    std::string body(records.begin(), records.end());
    ASSERT_EQ(body.size(), 9552u);
    std::string wire = ResponseWire("cuQueryAlarm", body, "application/octet-stream");

    // The body is 8192 bytes or more: Decode takes what fits, the session
    // hands over the rest.
    int32_t consumed = 0;
    clienttest::PacketPtr packet = Receive(wire, &consumed);
    ASSERT_NE(clienttest::As<CFLCUQueryAlarmResponse>(packet), nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(wire.size() - body.size()) + 8192);
    std::vector<RWSdk::AlarmInfo> read;
    EXPECT_EQ(RWSdk::ReadAlarmInfoList(body.data(), body.size(), read), 2);
    EXPECT_EQ(read[0].nAlarmType, 5);
    EXPECT_STREQ(read[1].szMessage, "smoke");
    std::vector<RWSdk::AlarmInfoEx> readEx;
    EXPECT_EQ(RWSdk::ReadAlarmInfoExList(body.data(), body.size(), readEx), 2);

    // An empty answer is no records, not an error.
    clienttest::PacketPtr empty = Receive(ResponseWire("cuQueryAlarm", "", nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(RWSdk::ReadAlarmInfoList(empty->Http().m_body, 0, read), 0);

    std::string cut = ResponseWire("cuQueryAlarm", "0123456789", nullptr);
    cut.resize(cut.size() - 1);
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
}

TEST(AlarmQueryPackets, PictureRecordsTravelLengthPrefixed)
{
    RWSdk::AlarmPicInfo first;
    first.alarm.nAlarmType = 9;
    strcpy(first.szText1, "/pic/1.jpg");
    std::vector<uint8_t> image(RWSdk::AlarmPicInfo::kSize);
    first.Write(image.data());

    CFLCUQueryAlarmExResponse answer;
    EXPECT_EQ(answer.EncodeRecords(), -1);
    answer.m_records.push_back(image);
    answer.m_records.push_back({});  // skipped
    answer.m_records.push_back({'a', 'b', 'c'});
    ASSERT_EQ(answer.EncodeRecords(), 0);
    std::string expected =
        Le32(4 + 5096 + 4 + 3) + Le32(5096) + std::string(image.begin(), image.end()) + Le32(3) + "abc";
    ASSERT_EQ(std::string(answer.GetBody(), static_cast<size_t>(answer.GetBodyLength())), expected);
    EXPECT_EQ(answer.m_nContentLength, static_cast<int32_t>(expected.size()));

    // Small enough to go with the head: the message alone carries it.
    clienttest::Address(answer);
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuQueryAlarmEx", expected, "application/octet-stream"));

    CFLCUQueryAlarmExResponse reader;
    ASSERT_EQ(reader.DecodeRecords(expected.data(), static_cast<int32_t>(expected.size())), 0);
    ASSERT_EQ(reader.m_records.size(), 2u);
    RWSdk::AlarmPicInfo back =
        RWSdk::AlarmPicInfo::FromRecord(reader.m_records[0].data(), reader.m_records[0].size());
    EXPECT_EQ(back.alarm.nAlarmType, 9);
    EXPECT_STREQ(back.szText1, "/pic/1.jpg");
    RWSdk::AlarmPicInfo shortOne =
        RWSdk::AlarmPicInfo::FromRecord(reader.m_records[1].data(), reader.m_records[1].size());
    EXPECT_EQ(shortOne.alarm.nStatus, 1);
}

TEST(AlarmQueryPackets, PictureRecordReaderStaysInBounds)
{
    struct Case {
        const char* what;
        std::string body;
        int32_t result;
        size_t records;
    } cases[] = {
        {"total 4 holds nothing", Le32(4) + Le32(0), 0, 0},
        {"total 0", Le32(0), -1, 0},
        {"negative total", Le32(0xffffffffu), -1, 0},
        {"too short for total", std::string("\x05\x00", 2), -1, 0},
        {"both within total", Le32(4 + 2 + 4 + 9) + Le32(2) + "ab" + Le32(9) + "123456789", 0, 2},
        {"second runs past total by one", Le32(4 + 2 + 4 + 8) + Le32(2) + "ab" + Le32(9) + "123456789", 0, 1},
        {"second runs past the bytes", Le32(1000) + Le32(2) + "ab" + Le32(50) + "xyz", 0, 1},
        {"negative length", Le32(20) + Le32(2) + "ab" + Le32(0x80000000u) + "wxyz", 0, 1},
        {"huge length", Le32(0x7fffffffu) + Le32(0x7ffffff0u) + "ab", 0, 0},
        {"half a length", Le32(10) + Le32(2) + "ab" + "\x01\x00", 0, 1},
    };
    for (const Case& c : cases) {
        CFLCUQueryAlarmExResponse reader;
        EXPECT_EQ(reader.DecodeRecords(c.body.data(), static_cast<int32_t>(c.body.size())), c.result)
            << c.what;
        EXPECT_EQ(reader.m_records.size(), c.records) << c.what;
    }
    CFLCUQueryAlarmExResponse reader;
    EXPECT_EQ(reader.DecodeRecords(nullptr, 10), -1);
    EXPECT_EQ(reader.DecodeRecords("abcd", 0), -1);
}

TEST(AlarmQueryPackets, CountAnswerReadsCountAndPlans)
{
    struct Case {
        std::string body;
        bool ok;
        int32_t count;
        std::vector<std::string> plans;
    } cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><result count=\"12\"><plan name=\"3\"/><plan name=\"9\"/>"
         "<other/><plan name=\"0\"/></result>",
         true,
         12,
         {"3", "9", "0"}},
        {"<result count=\"7\"/>", true, 7, {}},
        {"<result count=\"x\"/>", true, 0, {}},
        {"<result count=\"-1\"><plan name=\"a &amp; b\"/></result>", true, -1, {"a & b"}},
        {"<result/>", false, -1, {}},
        {"<result count=\"2\"><plan/></result>", false, 2, {}},
        {"<other count=\"2\"/>", false, -1, {}},
        {"<result count=", false, -1, {}},
    };
    for (const Case& c : cases) {
        CFLCUQueryAlarmCountResponse answer;
        std::string wire = ResponseWire("cuQueryAlarmCount", c.body);
        int32_t result = answer.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result > 0, c.ok) << c.body;
        if (result < 0) {
            EXPECT_EQ(result, -1) << c.body;
        }
        EXPECT_EQ(answer.m_nCount, c.count) << c.body;
        EXPECT_EQ(answer.m_plans, c.plans) << c.body;
    }

    CFLCUQueryAlarmCountResponse answer;
    clienttest::Address(answer);
    answer.m_nCount = 30;
    answer.m_plans = {"1", "2 & 3"};
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<result count=\"30\">\n  <plan name=\"1\" />\n"
        "  <plan name=\"2 &amp; 3\" />\n</result>\n";
    EXPECT_EQ(encoded.bytes, ResponseWire("cuQueryAlarmCount", xml));
    clienttest::PacketPtr back = Receive(encoded.bytes);
    auto* decoded = clienttest::As<CFLCUQueryAlarmCountResponse>(back);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->m_plans, answer.m_plans);

    answer.m_plans.assign(1, std::string(9000, 'p'));
    EXPECT_EQ(answer.Encode(), -1);

    // A short body is -1 here, not -2.
    std::string cut = ResponseWire("cuQueryAlarmCount", "<result count=\"7\"/>");
    cut.resize(cut.size() - 2);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
}

TEST(AlarmQueryPackets, CarInfoAnswerNeedsItsFirstSevenElements)
{
    const std::string head =
        "<body><name>Li</name><gender>1</gender><department>Ops</department>"
        "<mobile>138</mobile><phone>0755</phone><remark>r</remark>";
    struct Case {
        std::string body;
        int32_t sign;
        const char* url;
        const char* position;
    } cases[] = {
        {head + "<url>http://x/y</url><identification>ID</identification><addr>A</addr><position>P</"
                "position></body>",
         1, "http://x/y", "P"},
        {head + "<url>u</url></body>", 1, "u", ""},
        {head + "<identification>ID</identification></body>", -1, "", ""},
        {"<body><gender>1</gender></body>", -1, "", ""},
    };
    for (const Case& c : cases) {
        CFLCUQueryCarInfoResponse answer;
        std::string wire = ResponseWire("cuQueryCarInfo", c.body);
        int32_t result = answer.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result > 0 ? 1 : result, c.sign) << c.body;
        EXPECT_STREQ(answer.m_szUrl, c.url) << c.body;
        EXPECT_STREQ(answer.m_szPosition, c.position) << c.body;
        if (c.body.compare(0, head.size(), head) == 0) {
            EXPECT_STREQ(answer.m_szName, "Li");
            EXPECT_EQ(answer.m_nGender, 1u);
            EXPECT_STREQ(answer.m_szRemark, "r");
        }
    }
    std::string cut = ResponseWire("cuQueryCarInfo", cases[0].body);
    cut.resize(cut.size() - 5);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    EXPECT_EQ(consumed, -2);

    CFLCUQueryCarInfoResponse answer;
    clienttest::Address(answer);
    strcpy(answer.m_szName, "Wang & Sons");
    answer.m_nGender = 2;
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    clienttest::PacketPtr back = Receive(encoded.bytes);
    auto* decoded = clienttest::As<CFLCUQueryCarInfoResponse>(back);
    ASSERT_NE(decoded, nullptr);
    EXPECT_STREQ(decoded->m_szName, "Wang & Sons");
    EXPECT_EQ(decoded->m_nGender, 2u);
}

}  // namespace
