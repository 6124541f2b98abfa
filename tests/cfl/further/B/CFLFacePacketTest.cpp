// Face recognition: library registration, the paged face search, detection
// and the face alarm.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUDetectFace.h"
#include "cfl/further/CFLCUDoFindFace.h"
#include "cfl/further/CFLCUFaceCongnitionReg.h"
#include "cfl/further/CFLCUFaceRecognitionAlarm.h"
#include "cfl/further/CFLCUStartFindFace.h"
#include "cfl/further/CFLCUStopFindFace.h"

namespace {

using namespace furthertest;

std::string Built(const char* body, int32_t length)
{
    return body ? std::string(body, static_cast<size_t>(length)) : std::string();
}

TEST(CFLFacePacketTest, BuiltBodies)
{
    CFLCUFaceCongnitionRegRequest reg;
    Copy(reg.m_szDevId, sizeof(reg.m_szDevId), "DMS1");
    reg.m_nType = 1;
    const char face[] = {'f', 'a', '&', 'c', '\0', 'e'};
    reg.SetData(sizeof(face), face);
    ASSERT_EQ(reg.BuildBody(), 0);
    // The data is cut at its zero byte, "count" still gives the full length.
    EXPECT_EQ(Built(reg.GetBody(), reg.GetBodyLen()), "_devId=DMS1&type=1&count=6&data=fa&c");

    CFLCUStartFindFaceRequest start;
    Copy(start.m_szDevId, sizeof(start.m_szDevId), "DMS1");
    start.m_nFaceType = 2;
    ASSERT_EQ(start.BuildBody(), 0);
    EXPECT_EQ(Built(start.GetBody(), start.GetBodyLen()), "_devId=DMS1&count=0&faceType=2&data=");

    CFLCUDetectFaceRequest detect;
    Copy(detect.m_szDevId, sizeof(detect.m_szDevId), "D");
    detect.m_nPicHeight = 480;
    detect.m_nPicWidth = 640;
    ASSERT_EQ(detect.BuildBody(), 0);
    EXPECT_EQ(Built(detect.GetBody(), detect.GetBodyLength()),
              "_devId=D&_picHeight=480&_picWidth=640&picDataLen=0&picData=");
    const unsigned char picture[] = {0xff, 0xfb, 0x01};
    detect.SetData(picture, 3);
    EXPECT_EQ(detect.m_nPicDataLen, 4u);
    ASSERT_EQ(detect.BuildBody(), 0);
    EXPECT_EQ(Built(detect.GetBody(), detect.GetBodyLength()),
              "_devId=D&_picHeight=480&_picWidth=640&picDataLen=4&picData=--sB");

    // A device id that could add pairs is refused.
    CFLCUFaceCongnitionRegRequest unsafe;
    Copy(unsafe.m_szDevId, sizeof(unsafe.m_szDevId), "a&type=9");
    EXPECT_EQ(unsafe.BuildBody(), -1);
}

TEST(CFLFacePacketTest, ParsedBodies)
{
    CFLCUDoFindFaceResponse page;
    std::string body = "count=9&data=a&b=c&d=e";
    ASSERT_EQ(page.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_STREQ(page.GetData(), "a&b=c&d=e");
    EXPECT_EQ(page.GetDataLen(), 9u);
    // A stated length above the data held is cut to what is there.
    std::string lying = "count=900&data=abc";
    ASSERT_EQ(page.ParseBody(lying.data(), static_cast<int32_t>(lying.size())), 0);
    EXPECT_EQ(page.GetDataLen(), 3u);
    // Without "count" the data length is 0; the built body is the text cut
    // where it was read.
    std::string bare = "data=xyz";
    ASSERT_EQ(page.ParseBody(bare.data(), static_cast<int32_t>(bare.size())), 0);
    EXPECT_EQ(page.GetDataLen(), 0u);
    EXPECT_EQ(Built(page.GetBody(), page.GetBodyLen()), std::string("data\0xyz\0", 9));
    EXPECT_EQ(page.ParseBody(nullptr, 3), -1);

    CFLCUDetectFaceRequest detect;
    std::string picture = "_devId= D1 &picDataLen=4&picData=--sB";
    ASSERT_EQ(detect.ParseBody(picture.data(), static_cast<int32_t>(picture.size())), 0);
    EXPECT_STREQ(detect.m_szDevId, " D1 ");
    EXPECT_EQ(detect.m_nPicDataLen, 0u);
    ASSERT_EQ(detect.GetDataLength(), 3u);
    EXPECT_EQ(std::string(detect.GetData(), 3), "\xff\xfb\x01");
    std::string noLength = "_devId=D1&picData=--sB";
    ASSERT_EQ(detect.ParseBody(noLength.data(), static_cast<int32_t>(noLength.size())), 0);
    EXPECT_EQ(detect.GetDataLength(), 0u);

    CFLCUFaceRecognitionAlarmRequest alarm;
    std::string text =
        "id=A1&ptsIp=10.0.0.1&ptsIpy=10.0.0.2&picPort=80&picPorty=81&type=3&channelno=2&status=300&"
        "jsonLen=13&jsonData={\"a\":\"b&c\"}&extra=1";
    ASSERT_EQ(alarm.ParseBody(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(alarm.m_nStatus, 44);
    EXPECT_EQ(alarm.m_nPicPorty, 81u);
    EXPECT_STREQ(alarm.GetData(), "{\"a\":\"b&c\"}&extra=1");
    EXPECT_EQ(alarm.GetDataLen(), 13u);
    // Past the tenth pair nothing is a key of its own.
    std::string late = "a=1&b=2&c=3&d=4&e=5&f=6&g=7&h=8&i=9&j=10&id=late";
    CFLCUFaceRecognitionAlarmRequest lateAlarm;
    ASSERT_EQ(lateAlarm.ParseBody(late.data(), static_cast<int32_t>(late.size())), 0);
    EXPECT_STREQ(lateAlarm.m_szId, "");
}

TEST(CFLFacePacketTest, SearchPackets)
{
    const RequestCase cases[] = {
        {"page",
         [] {
             auto* p = new CFLCUDoFindFaceRequest();
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "DMS1");
             p->m_nQuerySequence = 4294967295u;
             p->m_nBeginNum = 20;
             p->m_nNeedCount = 10;
             return p;
         },
         "CU_DoFindFace", "_devId=DMS1&_querySequence=4294967295&_beginNum=20&_needCount=10"},
        {"stop",
         [] {
             auto* p = new CFLCUStopFindFaceRequest();
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "DMS1");
             p->m_nQuerySequence = 5;
             return p;
         },
         "CU_StopFindFace", "_devId=DMS1&_querySequence=5"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    PacketPtr packet = Receive(ResponseWire("CU_StartFindFace", "_querySequence=4294967295&_totalCount=3",
                                            "application/octet-stream"));
    auto* started = As<CFLCUStartFindFaceReponese>(packet);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->m_nQuerySequence, 4294967295u);
    EXPECT_EQ(started->m_nTotalCount, 3u);
    Encoded again = Encode(*started);
    ASSERT_EQ(again.result, 0);
    EXPECT_NE(again.bytes.find("_querySequence=4294967295&_totalCount=3"), std::string::npos);

    // The built-body classes take a large body with the part that arrived.
    const char* large[] = {"CUFaceRecongnitionReg", "CU_StartFindFace", "CU_DetectFace",
                           "CU_FaceRecognitionAlarm"};
    for (const char* name : large) {
        std::string head = RequestWire(name, "");
        head.replace(head.find("Content-Length: 0"), 17, "Content-Length: 20000");
        int32_t consumed = 0;
        EXPECT_NE(Receive(head + "_devId=x", &consumed), nullptr) << name;
        EXPECT_EQ(consumed, static_cast<int32_t>(head.size() + 8)) << name;
    }

    CFLCUFaceRecognitionAlarmResponse answer;
    answer.m_nSequence = kSequence;
    EXPECT_EQ(Encode(answer).bytes, ResponseWire("CU_FaceRecognitionAlarm",
                                                 "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n"
                                                 "  <useless></useless>\n</body>\n"));
}

TEST(CFLFacePacketTest, BuiltBodyTravelsBehindTheHead)
{
    CFLCUFaceCongnitionRegRequest reg;
    std::string face(20000, 'f');
    reg.SetData(static_cast<uint32_t>(face.size()), face.data());
    ASSERT_EQ(reg.BuildBody(), 0);
    Address(reg);
    // As the large-packet send places it.
    reg.Http().m_nContentLength = reg.GetBodyLen();
    reg.Http().m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    ASSERT_EQ(reg.Encode(), 0);
    std::string wire = detail::OutputOf(reg.Http()) + Built(reg.GetBody(), reg.GetBodyLen());
    EXPECT_EQ(wire, RequestWire("CUFaceRecongnitionReg", Built(reg.GetBody(), reg.GetBodyLen())));
    int32_t consumed = 0;
    PacketPtr packet = Receive(wire, &consumed);
    auto* back = As<CFLCUFaceCongnitionRegRequest>(packet);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->ParseBody(wire.data() + wire.find("\r\n\r\n") + 4, reg.GetBodyLen()), 0);
    EXPECT_EQ(back->GetDataLen(), 20000u);
    if (HaveTshark()) {
        std::vector<std::string> lengths;
        EXPECT_EQ(DissectAsHttp({{&reg, Built(reg.GetBody(), reg.GetBodyLen())}}, &lengths),
                  std::vector<std::string>{});
        EXPECT_EQ(lengths, std::vector<std::string>{std::to_string(reg.GetBodyLen())});
    }
}

}  // namespace
