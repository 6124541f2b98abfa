// Preset point queries: binary point records and the JSON point list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUQueryPointEx.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::ResponseWire;

TEST(PresetPointPackets, Requests)
{
    clienttest::RequestCase cases[] = {
        {"points, as the CMS module fills it",
         [] {
             auto* p = new CFLCUQueryPointRequest();
             strcpy(p->m_szDevId, "1000001");
             p->m_nChannelNo = 3;
             return p;
         },
         "cuQueryPoint", "clientid=0&channelno=3&cameraid=&devid=1000001"},
        {"points as JSON",
         [] {
             auto* p = new CFLCUQueryPointExRequest();
             p->m_nClientId = 4;
             strcpy(p->m_szCameraId, "CAM9");
             p->m_nChannelNo = 1;
             strcpy(p->m_szDevId, "1000002");
             return p;
         },
         "cuQueryPointEx", "clientid=4&channelno=1&cameraid=CAM9&devid=1000002"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);
}

// count records of 36 bytes, record i holding point i + 1, "P" and "name i".
std::string PointRecords(size_t count, size_t extra = 0)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i) {
        std::string record(36, '\0');
        record[0] = static_cast<char>(i + 1);
        record[1] = 'P';
        std::string name = "name " + std::to_string(i);
        memcpy(&record[4], name.data(), name.size());
        bytes += record;
    }
    return bytes + std::string(extra, 'x');
}

TEST(PresetPointPackets, BinaryAnswer)
{
    struct Case {
        const char* what;
        std::string body;
        uint8_t count;
    } cases[] = {
        {"two records and 4 bytes more", PointRecords(2, 4), 2},
        {"empty body", "", 0},
        {"a part of a record", PointRecords(0, 35), 0},
        {"more than 128 records", PointRecords(200), 128},
    };
    for (const Case& c : cases) {
        int32_t result = 0;
        auto answer = clienttest::DecodeInto<CFLCUQueryPointResponse>(
            ResponseWire("cuQueryPoint", c.body, "application/octet-stream"), &result);
        EXPECT_GT(result, 0) << c.what;
        EXPECT_EQ(answer->m_nCount, c.count) << c.what;
        if (c.count > 1) {
            CFLPresetPoint second = answer->GetPoint(1);
            EXPECT_EQ(second.m_nPoint, 2) << c.what;
            EXPECT_STREQ(second.m_szText, "P") << c.what;
            EXPECT_STREQ(second.m_szName, "name 1") << c.what;
        }
    }
    // Texts that fill their whole room are cut to keep their zero.
    std::string record(36, 'z');
    int32_t result = 0;
    auto full = clienttest::DecodeInto<CFLCUQueryPointResponse>(ResponseWire("cuQueryPoint", record, nullptr),
                                                                &result);
    ASSERT_EQ(full->m_nCount, 1);
    EXPECT_STREQ(full->GetPoint(0).m_szText, "zz");
    EXPECT_EQ(std::string(full->GetPoint(0).m_szName), std::string(31, 'z'));
    EXPECT_EQ(full->GetPoint(128).m_nPoint, 0);

    std::string wire = ResponseWire("cuQueryPoint", PointRecords(2));
    wire.resize(wire.size() - 1);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(wire, &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
}

TEST(PresetPointPackets, BinaryAnswerRoundTrip)
{
    CFLCUQueryPointResponse answer;
    clienttest::Address(answer);
    CFLPresetPoint point;
    point.m_nPoint = 7;
    strcpy(point.m_szText, "ab");
    strcpy(point.m_szName, "gate");
    ASSERT_EQ(answer.SetPoint(0, point), 0);
    point.m_nPoint = 255;
    ASSERT_EQ(answer.SetPoint(1, point), 0);
    EXPECT_EQ(answer.SetPoint(128, point), -1);
    answer.m_nCount = 2;
    clienttest::Encoded encoded = clienttest::Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    std::string body = clienttest::BodyOf(encoded.bytes);
    ASSERT_EQ(body.size(), 72u);
    EXPECT_EQ(body.substr(0, 8), std::string("\x07"
                                             "ab\0gate",
                                             8));
    EXPECT_EQ(encoded.bytes, ResponseWire("cuQueryPoint", body, "application/octet-stream"));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* back = clienttest::As<CFLCUQueryPointResponse>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nCount, 2);
    EXPECT_EQ(back->GetPoint(1).m_nPoint, 255);
    EXPECT_STREQ(back->GetPoint(1).m_szName, "gate");

    // Only 128 records are held: a larger count is refused, never read past them.
    answer.m_nCount = 129;
    EXPECT_EQ(answer.Encode(), -1);
}

std::string JsonAnswer(const std::string& json)
{
    return ResponseWire("cuQueryPointEx", json, "application/json");
}

TEST(PresetPointPackets, JsonAnswer)
{
    struct Case {
        const char* what;
        std::string body;
        int32_t result;  // 1: decoded
        uint8_t count;
    } cases[] = {
        {"two points",
         "{\"params\":{\"QueryPointList\":[{\"Code\":1,\"Name\":\"gate\",\"WatchPoint\":1,\"LeisureTime\":30,"
         "\"Enable\":1},{\"Code\":300,\"Name\":\"x\",\"WatchPoint\":0,\"LeisureTime\":0,\"Enable\":0}]}}",
         1, 2},
        {"no list", "{\"params\":{}}", 1, 0},
        {"null list", "{\"params\":{\"QueryPointList\":null}}", 1, 0},
        {"no params", "{\"other\":1}", 1, 0},
        {"a list of another type", "{\"params\":{\"QueryPointList\":\"x\"}}", 1, 0},
        {"comments", "// points\n{\"params\":{\"QueryPointList\":[{\"Code\":2}] /* one */}}", 1, 1},
        {"not JSON", "{\"params\":", -1, 0},
        {"not an object", "[1,2]", 1, 0},
    };
    for (const Case& c : cases) {
        int32_t result = 0;
        auto answer = clienttest::DecodeInto<CFLCUQueryPointExResponse>(JsonAnswer(c.body), &result);
        EXPECT_EQ(result > 0 ? 1 : result, c.result) << c.what;
        EXPECT_EQ(answer->m_nCount, c.count) << c.what;
    }
    int32_t result = 0;
    auto answer = clienttest::DecodeInto<CFLCUQueryPointExResponse>(JsonAnswer(cases[0].body), &result);
    EXPECT_EQ(answer->m_records[0].m_nCode, 1);
    EXPECT_STREQ(answer->m_records[0].m_szName, "gate");
    EXPECT_EQ(answer->m_records[0].m_nLeisureTime, 30);
    EXPECT_EQ(answer->m_records[0].m_nEnable, 1);
    EXPECT_EQ(answer->m_records[1].m_nCode, 44);  // 300 cut to 8 bits
}

TEST(PresetPointPackets, JsonMembersOfOtherTypesReadAsNothing)
{
    std::string name(40, 'n');
    int32_t result = 0;
    auto answer = clienttest::DecodeInto<CFLCUQueryPointExResponse>(
        JsonAnswer("{\"params\":{\"QueryPointList\":[{\"Code\":\"7\",\"Name\":5,\"WatchPoint\":\"x\","
                   "\"LeisureTime\":1e30,\"Enable\":2.9},{\"Name\":\"" +
                   name + "\",\"WatchPoint\":-4294967297,\"Enable\":true}, 7]}}"),
        &result);
    ASSERT_GT(result, 0);
    ASSERT_EQ(answer->m_nCount, 3);
    const CFLQueryPointRecord& first = answer->m_records[0];
    EXPECT_EQ(first.m_nCode, 0);
    EXPECT_STREQ(first.m_szName, "");
    EXPECT_EQ(first.m_nWatchPoint, 0);
    EXPECT_EQ(first.m_nLeisureTime, 0);
    EXPECT_EQ(first.m_nEnable, 2);
    const CFLQueryPointRecord& second = answer->m_records[1];
    EXPECT_EQ(std::string(second.m_szName), name.substr(0, 31));
    EXPECT_EQ(second.m_nWatchPoint, -1);  // the low 32 bits
    EXPECT_EQ(second.m_nEnable, 0);
    EXPECT_EQ(answer->m_records[2].m_nCode, 0);

    // At most 96 points are kept.
    std::string many = "{\"params\":{\"QueryPointList\":[";
    for (int i = 0; i < 120; ++i)
        many += std::string(i ? "," : "") + "{\"Code\":" + std::to_string(i) + "}";
    many += "]}}";
    auto full = clienttest::DecodeInto<CFLCUQueryPointExResponse>(JsonAnswer(many), &result);
    ASSERT_GT(result, 0);
    EXPECT_EQ(full->m_nCount, 96);
    EXPECT_EQ(full->m_records[95].m_nCode, 95);
}

TEST(PresetPointPackets, JsonAnswerRoundTrip)
{
    CFLCUQueryPointExResponse empty;
    clienttest::Address(empty);
    clienttest::Encoded encoded = clienttest::Encode(empty);
    ASSERT_EQ(encoded.result, 0);
    std::string body = clienttest::BodyOf(encoded.bytes);
    // The styled writer's layout: three blanks a level, a line feed at the end.
    EXPECT_EQ(body, "{\n   \"params\" : {\n      \"QueryPointList\" : null\n   }\n}\n");
    EXPECT_EQ(encoded.bytes, JsonAnswer(body));
    clienttest::PacketPtr packet = Receive(encoded.bytes);
    ASSERT_NE(clienttest::As<CFLCUQueryPointExResponse>(packet), nullptr);
    EXPECT_EQ(clienttest::As<CFLCUQueryPointExResponse>(packet)->m_nCount, 0);

    CFLCUQueryPointExResponse answer;
    clienttest::Address(answer);
    answer.m_nCount = 2;
    answer.m_records[0].m_nCode = 200;
    strcpy(answer.m_records[0].m_szName, "\"quoted\" \\ name");
    answer.m_records[0].m_nWatchPoint = -1;
    answer.m_records[1].m_nLeisureTime = 2147483647;
    encoded = clienttest::Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    packet = Receive(encoded.bytes);
    auto* back = clienttest::As<CFLCUQueryPointExResponse>(packet);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->m_nCount, 2);
    EXPECT_EQ(back->m_records[0].m_nCode, 200);
    EXPECT_STREQ(back->m_records[0].m_szName, "\"quoted\" \\ name");
    EXPECT_EQ(back->m_records[0].m_nWatchPoint, -1);
    EXPECT_EQ(back->m_records[1].m_nLeisureTime, 2147483647);

    // A text beyond the 8192-byte body is refused, as is a count past the records.
    CFLCUQueryPointExResponse big;
    big.m_nCount = 96;
    for (CFLQueryPointRecord& record : big.m_records)
        memset(record.m_szName, '"', sizeof(record.m_szName) - 1);
    EXPECT_EQ(big.Encode(), -1);
    big.m_nCount = 97;
    EXPECT_EQ(big.Encode(), -1);
}

}  // namespace
