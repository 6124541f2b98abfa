// Record, alarm-record and video-tag queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUQueryRecordByAlarm.h"
#include "cfl/client/CFLCUQueryVideoTag.h"
#include "cfl/client/CFLCUQueryVideoTagType.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

CFLCUQueryRecordRequest* RecordQuery(std::vector<int32_t> types)
{
    auto* p = new CFLCUQueryRecordRequest();
    p->m_nId = 3;
    p->m_nBeginTime = 1700000000;
    p->m_nEndTime = 1700003600;
    strcpy(p->m_szCameraId, "CAM1");
    p->m_nSource = 1;
    p->m_nType = 2;
    p->m_recordTypeList = std::move(types);
    return p;
}

const char kRecordTail[] = "&driveNo=0&startCluster=0&bHint=0&bStreamType=0";

std::string RecordBody(const std::string& types)
{
    return "id=3&begintime=1700000000&endtime=1700003600&cameraid=CAM1&source=1&type=2&_queryDiskPath=&"
           "cardinfo="
           "&_subStream=0&_beginIndex=0&_endIndex=0&_alarmId=&flag=0&nvrId=&recordTypeList=" +
           types + kRecordTail;
}

TEST(RecordQueryPackets, Requests)
{
    clienttest::RequestCase cases[] = {
        {"records of types 1 and 5",
         [] {
             return RecordQuery({1, 5});
         },
         "cuQueryRecord", RecordBody("1,5,")},
        {"records without types", [] { return RecordQuery({}); }, "cuQueryRecord", RecordBody("")},
        {"records of a negative type", [] { return RecordQuery({-1}); }, "cuQueryRecord", RecordBody("-1,")},
        {"every field",
         [] {
             auto* p = RecordQuery({7});
             strcpy(p->m_szQueryDiskPath, "/disk1");
             strcpy(p->m_szCardInfo, "card");
             p->m_nSubStream = 1;
             p->m_nBeginIndex = 10;
             p->m_nEndIndex = 20;
             strcpy(p->m_szAlarmId, "AL9");
             p->m_nFlag = 1;
             strcpy(p->m_szNvrId, "NVR2");
             p->m_nDriveNo = 4;
             p->m_nStartCluster = 5;
             p->m_nHint = 6;
             p->m_nStreamType = 7;
             return p;
         },
         "cuQueryRecord",
         "id=3&begintime=1700000000&endtime=1700003600&cameraid=CAM1&source=1&type=2&_queryDiskPath=/disk1"
         "&cardinfo=card&_subStream=1&_beginIndex=10&_endIndex=20&_alarmId=AL9&flag=1&nvrId=NVR2"
         "&recordTypeList=7,&driveNo=4&startCluster=5&bHint=6&bStreamType=7"},
        {"records by alarm",
         [] {
             auto* p = new CFLCUQueryRecordByAlarmRequest();
             p->m_nId = 1;
             p->m_nPlanId = 9223372036854775813ull;
             p->m_nAlarmTime = 1700000000;
             return p;
         },
         "cuRecQueryByAlarm", "id=1&planId=9223372036854775813&alarmTime=1700000000"},
        {"video tags: 64-bit times go whole",
         [] {
             auto* p = new CFLCUQueryVideoTagRequest();
             p->m_nType = 1;
             strcpy(p->m_szDepartment, "D01");
             strcpy(p->m_szDevId, "1000001");
             strcpy(p->m_szCameraId, "CAM1");
             p->m_nTagTypeId = 2;
             p->m_nSource = 3;
             p->m_nRecordType = 4;
             p->m_nBeginTime = 4294967296ull;
             p->m_nEndTime = 18446744073709551615ull;
             p->m_nUserId = 9;
             strcpy(p->m_szKeywords, "car park");
             return p;
         },
         "cuQueryVideoTag",
         "type=1&department=D01&devid=1000001&cameraid=CAM1&tagTypeId=2&source=3&recordType=4"
         "&begintime=4294967296&endtime=18446744073709551615&begintime2=0&endtime2=0&userId=9&keywords=car "
         "park"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);

    // The tag type request is the head alone.
    CFLCUQueryVideoTagTypeRequest types;
    clienttest::Address(types);
    clienttest::Encoded encoded = clienttest::Encode(types);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuQueryVideoTagType", "", nullptr));
    EXPECT_EQ(types.m_nContentLength, 0);
}

TEST(RecordQueryPackets, TypeListMustFitItsWorkBuffer)
{
    // "recordTypeList=", the list and "&" within 255 characters.
    std::unique_ptr<CFLCUQueryRecordRequest> fits(RecordQuery(std::vector<int32_t>(119, 1)));
    clienttest::Address(*fits);
    clienttest::Encoded encoded = clienttest::Encode(*fits);
    ASSERT_EQ(encoded.result, 0);
    std::string list;
    for (int i = 0; i < 119; ++i)
        list += "1,";
    EXPECT_EQ(clienttest::BodyOf(encoded.bytes), RecordBody(list));

    // One more would be cut in the middle of the list: refused.
    std::unique_ptr<CFLCUQueryRecordRequest> longer(RecordQuery(std::vector<int32_t>(120, 1)));
    clienttest::Address(*longer);
    EXPECT_EQ(longer->Encode(), -1);

    // Texts are refused where they could add pairs.
    std::unique_ptr<CFLCUQueryRecordRequest> unsafe(RecordQuery({1}));
    strcpy(unsafe->m_szNvrId, "N&flag=9");
    EXPECT_EQ(unsafe->Encode(), -1);
}

TEST(RecordQueryPackets, ReceivedRecordQuery)
{
    struct Case {
        const char* list;
        std::vector<int32_t> types;
    } cases[] = {
        {"1,5,", {1, 5}},
        {"1,5", {1, 5}},  // text after the last comma is one more item
        {"", {}},
        {"-3,,x,7,", {-3, 0, 0, 7}},
        {"99999999999999999999999999999999999,", {2147483647}},
    };
    for (const Case& c : cases) {
        clienttest::PacketPtr packet = Receive(
            RequestWire("cuQueryRecord", std::string("source=260&recordTypeList=") + c.list + kRecordTail));
        auto* query = clienttest::As<CFLCUQueryRecordRequest>(packet);
        ASSERT_NE(query, nullptr) << c.list;
        EXPECT_EQ(query->m_recordTypeList, c.types) << c.list;
        EXPECT_EQ(query->m_nSource, 4) << c.list;  // 260 cut to 8 bits
    }
    // A round trip keeps every field.
    std::unique_ptr<CFLCUQueryRecordRequest> sent(RecordQuery({3, 9}));
    clienttest::Address(*sent);
    strcpy(sent->m_szAlarmId, "AL1");
    sent->m_nStreamType = 2;
    ASSERT_EQ(sent->Encode(), 0);
    clienttest::PacketPtr packet = Receive(clienttest::detail::OutputOf(*sent));
    auto* back = clienttest::As<CFLCUQueryRecordRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_recordTypeList, (std::vector<int32_t>{3, 9}));
    EXPECT_STREQ(back->m_szAlarmId, "AL1");
    EXPECT_EQ(back->m_nStreamType, 2u);
    EXPECT_EQ(back->m_nEndTime, 1700003600u);
}

TEST(RecordQueryPackets, SixtyFourBitKeysKeepTheirBits)
{
    clienttest::PacketPtr alarm =
        Receive(RequestWire("cuRecQueryByAlarm", "id=1&planId=18446744073709551615&alarmTime=5"));
    ASSERT_NE(clienttest::As<CFLCUQueryRecordByAlarmRequest>(alarm), nullptr);
    EXPECT_EQ(clienttest::As<CFLCUQueryRecordByAlarmRequest>(alarm)->m_nPlanId, 18446744073709551615ull);

    clienttest::PacketPtr tags = Receive(RequestWire(
        "cuQueryVideoTag", "begintime=4294967296&endtime=1&begintime2=12345678901&endtime2=x&keywords=" +
                               std::string(200, 'k')));
    auto* tag = clienttest::As<CFLCUQueryVideoTagRequest>(tags);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->m_nBeginTime, 4294967296ull);
    EXPECT_EQ(tag->m_nBeginTime2, 12345678901ull);
    EXPECT_EQ(tag->m_nEndTime2, 0u);
    EXPECT_EQ(strlen(tag->m_szKeywords), 127u);
}

TEST(RecordQueryPackets, AnswersAreFramed)
{
    const char* names[] = {"cuQueryRecord", "cuRecQueryByAlarm", "cuQueryVideoTag", "cuQueryVideoTagType"};
    std::string records(300, '\x01');
    for (const char* name : names) {
        clienttest::PacketPtr packet = Receive(ResponseWire(name, records, "application/octet-stream"));
        ASSERT_NE(packet, nullptr) << name;
        EXPECT_EQ(packet->Http().m_nBodyLength, 300) << name;
        std::string wire = ResponseWire(name, records, "application/octet-stream");
        wire.pop_back();
        int32_t consumed = 0;
        EXPECT_EQ(Receive(wire, &consumed), nullptr) << name;
        EXPECT_EQ(consumed, -2) << name;
    }
    clienttest::PacketPtr record = Receive(ResponseWire("cuQueryRecord", records, nullptr));
    EXPECT_NE(clienttest::As<CFLCUQueryRecordResponse>(record), nullptr);
    clienttest::PacketPtr type = Receive(ResponseWire("cuQueryVideoTagType", "", nullptr));
    EXPECT_NE(clienttest::As<CFLCUQueryVideoTagTypeResponse>(type), nullptr);
    clienttest::PacketPtr request = Receive(RequestWire("cuQueryVideoTagType", "", nullptr));
    EXPECT_NE(clienttest::As<CFLCUQueryVideoTagTypeRequest>(request), nullptr);
}

}  // namespace
