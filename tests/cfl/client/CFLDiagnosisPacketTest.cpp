// Video diagnosis packets: the URL-form queries and the attribute-XML
// documents of their answers and of the real-time alarm.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUQueryDiagnosisCount.h"
#include "cfl/client/CFLCUQueryDiagnosisId.h"
#include "cfl/client/CFLCUQueryDiagnosisInfo.h"
#include "cfl/client/CFLCURealVideoDiagnosisAlarm.h"
#include "cfl/client/CFLCUStopQueryDiagnosisInfo.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

template <class T>
int32_t ParseInto(T& packet, const std::string& text)
{
    return packet.ParseBody(text.c_str(), static_cast<int32_t>(text.size()));
}

TEST(DiagnosisPackets, Requests)
{
    clienttest::RequestCase cases[] = {
        {"plans",
         [] {
             auto* p = new CFLCUQueryDiagnosisIdRequest();
             strcpy(p->m_szId, "VQD1");
             return p;
         },
         "cuQueryDiagId", "id=VQD1"},
        {"counts: channelno written all ones while unset",
         [] { return new CFLCUQueryDiagnosisCountRequest(); }, "cuQueryDiagCount",
         "id=&diagnosisId=0&diagDeviceId=&startTime=0&endtime=0&channelno=4294967295&diagType="},
        {"counts",
         [] {
             auto* p = new CFLCUQueryDiagnosisCountRequest();
             strcpy(p->m_szId, "VQD1");
             p->m_nDiagnosisId = 12;
             strcpy(p->m_szDiagDeviceId, "1000001");
             p->m_nStartTime = 1700000000;
             p->m_nEndTime = 1700086400;
             p->m_nChannelNo = 3;
             strcpy(p->m_szDiagType, "blur,signal");
             return p;
         },
         "cuQueryDiagCount",
         "id=VQD1&diagnosisId=12&diagDeviceId=1000001&startTime=1700000000&endtime=1700086400&channelno=3"
         "&diagType=blur,signal"},
        {"a page of results",
         [] {
             auto* p = new CFLCUQueryDiagnosisInfoRequest();
             strcpy(p->m_szId, "VQD1");
             p->m_nCount = 500;
             p->m_nBeginNum = 1000;
             strcpy(p->m_szDiagType, "snow");
             return p;
         },
         "cuQueryDiagInfo", "id=VQD1&count=500&beginNum=1000&diagType=snow"},
        {"end of the query",
         [] {
             auto* p = new CFLCUStopQueryDiagnosisInfoRequest();
             strcpy(p->m_szId, "VQD1");
             return p;
         },
         "cuStopQueryDiagInfo", "id=VQD1"},
    };
    for (const clienttest::RequestCase& c : cases)
        clienttest::ExpectWire(c);
}

TEST(DiagnosisPackets, ReceivedIdsKeepTheirWidths)
{
    std::string id(70, 'i');
    clienttest::PacketPtr info = Receive(RequestWire("cuQueryDiagInfo", "id=" + id + "&count=5"));
    ASSERT_NE(clienttest::As<CFLCUQueryDiagnosisInfoRequest>(info), nullptr);
    EXPECT_EQ(strlen(clienttest::As<CFLCUQueryDiagnosisInfoRequest>(info)->m_szId), 31u);
    clienttest::PacketPtr stop = Receive(RequestWire("cuStopQueryDiagInfo", "id=" + id));
    ASSERT_NE(clienttest::As<CFLCUStopQueryDiagnosisInfoRequest>(stop), nullptr);
    EXPECT_EQ(strlen(clienttest::As<CFLCUStopQueryDiagnosisInfoRequest>(stop)->m_szId), 63u);
    clienttest::PacketPtr count = Receive(RequestWire("cuQueryDiagCount", "id=a&diagnosisId=2"));
    ASSERT_NE(clienttest::As<CFLCUQueryDiagnosisCountRequest>(count), nullptr);
    // Absent from the body: the default stays.
    EXPECT_EQ(clienttest::As<CFLCUQueryDiagnosisCountRequest>(count)->m_nChannelNo, 4294967295u);
}

TEST(DiagnosisPackets, PlanList)
{
    const std::string three =
        "<DiagnosisId id=\"1\" planName=\"day\"/><DiagnosisId id=\"2\" planName=\"night\"/>"
        "<DiagnosisId id=\"3\" planName=\"a &amp; b\"/>";
    struct Case {
        const char* what;
        std::string body;
        int32_t result;
        size_t records;
    } cases[] = {
        {"count 0 with records present", "<DiagnosisIdInfo count=\"0\">" + three + "</DiagnosisIdInfo>", 0,
         0},
        {"count 1 with three records", "<DiagnosisIdInfo count=\"1\">" + three + "</DiagnosisIdInfo>", 0, 3},
        {"count 5 with two records",
         "<DiagnosisIdInfo count=\"5\"><DiagnosisId id=\"1\" planName=\"x\"/><DiagnosisId id=\"2\" "
         "planName=\"y\"/></DiagnosisIdInfo>",
         0, 2},
        {"no count", "<DiagnosisIdInfo>" + three + "</DiagnosisIdInfo>", -2, 0},
        {"planName missing in the second",
         "<DiagnosisIdInfo count=\"3\"><DiagnosisId id=\"1\" planName=\"x\"/><DiagnosisId id=\"2\"/>"
         "</DiagnosisIdInfo>",
         -2, 1},
        {"empty text", "", -1, 0},
    };
    for (const Case& c : cases) {
        CFLCUQueryDiagnosisIdResponse answer;
        answer.m_records.resize(7);  // emptied before reading
        EXPECT_EQ(ParseInto(answer, c.body), c.result) << c.what;
        EXPECT_EQ(answer.m_records.size(), c.result == -1 ? 7u : c.records) << c.what;
    }
    CFLCUQueryDiagnosisIdResponse answer;
    ASSERT_EQ(ParseInto(answer, "<DiagnosisIdInfo count=\"1\">" + three + "</DiagnosisIdInfo>"), 0);
    EXPECT_EQ(answer.m_records[1].m_nId, 2u);
    EXPECT_STREQ(answer.m_records[1].m_szPlanName, "night");
    EXPECT_STREQ(answer.m_records[2].m_szPlanName, "a & b");
    EXPECT_EQ(ParseInto(answer, std::string()), -1);
    EXPECT_EQ(answer.ParseBody(nullptr, 10), -1);
}

TEST(DiagnosisPackets, CountList)
{
    CFLCUQueryDiagnosisCountResponse answer;
    EXPECT_EQ(ParseInto(answer,
                        "<DiagnosisCountInfo count=\"2\"><DiagnosisCount type=\"blur\" count=\"17\"/>"
                        "<DiagnosisCount type=\"snow\"/></DiagnosisCountInfo>"),
              -2);
    ASSERT_EQ(answer.m_records.size(), 1u);
    EXPECT_STREQ(answer.m_records[0].m_szType, "blur");
    EXPECT_EQ(answer.m_records[0].m_nCount, 17u);

    // Types keep at most 259 characters.
    std::string type(300, 't');
    ASSERT_EQ(ParseInto(answer, "<DiagnosisCountInfo count=\"1\"><DiagnosisCount type=\"" + type +
                                    "\" count=\"4294967295\"/></DiagnosisCountInfo>"),
              0);
    ASSERT_EQ(answer.m_records.size(), 1u);
    EXPECT_EQ(strlen(answer.m_records[0].m_szType), 259u);
    EXPECT_EQ(answer.m_records[0].m_nCount, 4294967295u);
}

TEST(DiagnosisPackets, ResultListBuildsAndReadsBack)
{
    CFLCUQueryDiagnosisInfoResponse answer;
    ASSERT_EQ(answer.BuildBody(), 0);
    std::string empty = kDeclaration + "<DiagnosisInfo count=\"0\" />\n";
    EXPECT_EQ(std::string(answer.GetBody()), empty);
    EXPECT_EQ(answer.GetBodyLen(), static_cast<int32_t>(empty.size() + 1));

    CFLDiagnosisRecord record;
    record.m_nDiagnosisID = -7;
    strcpy(record.m_szProject, "P");
    strcpy(record.m_szTask, "T");
    strcpy(record.m_szProfile, "F");
    strcpy(record.m_szDeviceID, "1000001");
    record.m_nStartTime = 1700000000;
    record.m_nEndTime = 1700000060;
    record.m_nVideoChannel = 2;
    record.m_nVideoStreamType = -1;
    CFLVideoDetectionRecord detection;
    strcpy(detection.m_szType, "blur");
    detection.m_nState = 1;
    detection.m_nValue = -3;
    detection.m_nDuration = 40;
    record.m_detections = {detection};
    answer.m_records = {record, CFLDiagnosisRecord()};
    ASSERT_EQ(answer.BuildBody(), 0);
    EXPECT_EQ(
        std::string(answer.GetBody()),
        kDeclaration +
            "<DiagnosisInfo count=\"2\">\n"
            "  <Diagnosis diagnosisID=\"-7\" project=\"P\" task=\"T\" profile=\"F\" deviceID=\"1000001\" "
            "startTime=\"1700000000\" endTime=\"1700000060\" videoChannel=\"2\" videoStreamType=\"-1\" "
            "count=\"1\">\n"
            "    <VideoDetection type=\"blur\" state=\"1\" value=\"-3\" duration=\"40\" />\n"
            "  </Diagnosis>\n"
            "  <Diagnosis diagnosisID=\"0\" project=\"\" task=\"\" profile=\"\" deviceID=\"\" "
            "startTime=\"0\" endTime=\"0\" videoChannel=\"0\" videoStreamType=\"0\" count=\"0\" />\n"
            "</DiagnosisInfo>\n");

    CFLCUQueryDiagnosisInfoResponse back;
    ASSERT_EQ(back.ParseBody(answer.GetBody(), answer.GetBodyLen()), 0);
    ASSERT_EQ(back.m_records.size(), 2u);
    EXPECT_EQ(back.m_records[0].m_nDiagnosisID, -7);
    EXPECT_STREQ(back.m_records[0].m_szDeviceID, "1000001");
    EXPECT_EQ(back.m_records[0].m_nVideoStreamType, -1);
    ASSERT_EQ(back.m_records[0].m_detections.size(), 1u);
    EXPECT_EQ(back.m_records[0].m_detections[0].m_nValue, -3);
    EXPECT_EQ(back.m_records[0].m_detections[0].m_nDuration, 40);
    EXPECT_TRUE(back.m_records[1].m_detections.empty());
}

TEST(DiagnosisPackets, ResultDetectionsFollowTheirCount)
{
    const std::string detections =
        "<VideoDetection type=\"a\" state=\"1\" value=\"2\" duration=\"3\"/>"
        "<VideoDetection type=\"b\" state=\"1\" value=\"2\" duration=\"3\"/>";
    auto diagnosis = [&](const char* count) {
        return std::string(
                   "<Diagnosis diagnosisID=\"1\" project=\"p\" task=\"t\" profile=\"f\" deviceID=\"d\" "
                   "startTime=\"1\" endTime=\"2\" videoChannel=\"3\" videoStreamType=\"4\" count=\"") +
               count + "\">" + detections + "</Diagnosis>";
    };
    CFLCUQueryDiagnosisInfoResponse answer;
    ASSERT_EQ(ParseInto(answer,
                        "<DiagnosisInfo count=\"2\">" + diagnosis("0") + diagnosis("1") + "</DiagnosisInfo>"),
              0);
    ASSERT_EQ(answer.m_records.size(), 2u);
    EXPECT_TRUE(answer.m_records[0].m_detections.empty());
    EXPECT_EQ(answer.m_records[1].m_detections.size(), 2u);

    // A detection without its duration drops the result it belongs to.
    std::string broken = diagnosis("1");
    broken.replace(broken.rfind(" duration=\"3\""), 13, "");
    ASSERT_EQ(ParseInto(answer, "<DiagnosisInfo count=\"2\">" + diagnosis("1") + broken + "</DiagnosisInfo>"),
              -2);
    EXPECT_EQ(answer.m_records.size(), 1u);
}

TEST(DiagnosisPackets, RealTimeAlarm)
{
    CFLCURealVideoDiagnosisAlarmRequest alarm;
    clienttest::Address(alarm);
    strcpy(alarm.m_szDevId, "1000001");
    alarm.m_nOccurTime = 1700000000;
    alarm.m_diagnosis.m_nDiagnosisID = 5;
    strcpy(alarm.m_diagnosis.m_szProject, "R&D");
    alarm.m_diagnosis.m_nVideoChannel = 1;
    CFLVideoDetectionRecord detection;
    strcpy(detection.m_szType, "signal");
    detection.m_nState = 2;
    alarm.m_diagnosis.m_detections = {detection, detection};
    ASSERT_EQ(alarm.BuildBody(), 0);
    std::string body =
        kDeclaration +
        "<DiagnosisInfo devId=\"1000001\" occurTime=\"1700000000\" diagnosisID=\"5\" "
        "project=\"R&amp;D\" task=\"\" profile=\"\" deviceID=\"\" startTime=\"0\" endTime=\"0\" "
        "videoChannel=\"1\" videoStreamType=\"0\" count=\"2\">\n"
        "  <VideoDetection type=\"signal\" state=\"2\" value=\"0\" duration=\"0\" />\n"
        "  <VideoDetection type=\"signal\" state=\"2\" value=\"0\" duration=\"0\" />\n"
        "</DiagnosisInfo>\n";
    ASSERT_EQ(std::string(alarm.GetBody()), body);

    // Sent with its terminating zero, as the length counts it.
    std::string sent(alarm.GetBody(), static_cast<size_t>(alarm.GetBodyLen()));
    alarm.SetBody(sent.data(), static_cast<int32_t>(sent.size()));
    alarm.m_nContentLength = static_cast<int32_t>(sent.size());
    alarm.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    clienttest::Encoded encoded = clienttest::Encode(alarm);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuRealVideoDiagAlarm", sent));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCURealVideoDiagnosisAlarmRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nBodyLength), 0);
    EXPECT_STREQ(received->m_szDevId, "1000001");
    EXPECT_EQ(received->m_nOccurTime, 1700000000u);
    EXPECT_STREQ(received->m_diagnosis.m_szProject, "R&D");
    EXPECT_EQ(received->m_diagnosis.m_detections.size(), 2u);
    // A second read replaces the detections rather than adding to them.
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nBodyLength), 0);
    EXPECT_EQ(received->m_diagnosis.m_detections.size(), 2u);

    // devId keeps at most 31 characters.
    CFLCURealVideoDiagnosisAlarmRequest longer;
    std::string text = body;
    text.replace(text.find("1000001"), 7, std::string(40, 'd'));
    ASSERT_EQ(ParseInto(longer, text), 0);
    EXPECT_EQ(strlen(longer.m_szDevId), 31u);
}

TEST(DiagnosisPackets, AnswersAreFramedOrEmpty)
{
    // The list answers keep their body for ParseBody.
    CFLCUQueryDiagnosisCountResponse counts;
    counts.m_records.resize(1);
    strcpy(counts.m_records[0].m_szType, "blur");
    ASSERT_EQ(counts.BuildBody(), 0);
    std::string body(counts.GetBody(), static_cast<size_t>(counts.GetBodyLen()));
    clienttest::PacketPtr packet =
        Receive(ResponseWire("cuQueryDiagCount", body, "application/octet-stream"));
    auto* answer = clienttest::As<CFLCUQueryDiagnosisCountResponse>(packet);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->ParseBody(answer->m_body, answer->m_nBodyLength), 0);
    ASSERT_EQ(answer->m_records.size(), 1u);
    EXPECT_STREQ(answer->m_records[0].m_szType, "blur");

    // A short one waits for the rest.
    std::string wire = ResponseWire("cuQueryDiagId", "<DiagnosisIdInfo count=\"0\"/>");
    wire.pop_back();
    int32_t consumed = 0;
    EXPECT_EQ(Receive(wire, &consumed), nullptr);
    EXPECT_EQ(consumed, -2);

    for (const char* name : {"cuStopQueryDiagInfo", "cuRealVideoDiagAlarm"}) {
        clienttest::PacketPtr empty = Receive(ResponseWire(name, "<body><useless/></body>"));
        ASSERT_NE(empty, nullptr) << name;
        EXPECT_EQ(Receive(ResponseWire(name, "<body></body>")), nullptr) << name;
    }
    CFLCUStopQueryDiagnosisInfoResponse stop;
    clienttest::Address(stop);
    clienttest::Encoded encoded = clienttest::Encode(stop);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(clienttest::BodyOf(encoded.bytes), kDeclaration + "<body>\n  <useless></useless>\n</body>\n");
}

}  // namespace
