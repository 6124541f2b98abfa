// The query, diagnosis, save and alarm-host packets judged by software
// nobody here wrote: tshark dissects one message of each body kind as HTTP,
// xmllint reads every XML body, python's json.tool the JSON one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cfl/client/CFLCUQueryDeviceSetting.h"
#include "cfl/client/CFLCUQueryDiagnosisCount.h"
#include "cfl/client/CFLCUQueryDiagnosisId.h"
#include "cfl/client/CFLCUQueryDiagnosisInfo.h"
#include "cfl/client/CFLCUQueryDoorCamera.h"
#include "cfl/client/CFLCUQueryFile.h"
#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUQueryPersons.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "cfl/client/CFLCUQueryPointEx.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/client/CFLCUQueryVideoTagType.h"
#include "cfl/client/CFLCURealVideoDiagnosisAlarm.h"
#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUSaveCruise.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUSaveVideoTag.h"
#include "cfl/client/CFLCUSetAlarmHost.h"
#include "cfl/client/CFLCUSetElectricNet.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

// Holds the five characters XML has to escape (&, <, >, double quote, apostrophe), so one string
// tries escaping in element text and in attribute values alike.
const char kAwkward[] = "R&D <lab> \"north\" 'x'";

// Copies by length and not up to a zero byte, so a body with raw data comes out whole. It needs a
// successful BuildBody first.
template <class T>
std::string HeapBody(const T& packet)
{
    return std::string(packet.GetBody(), static_cast<size_t>(packet.GetBodyLen()));
}

// Puts a built body into the message as the session's large send does.
template <class T>
void Frame(T& packet)
{
    // The length is set even when the body is not copied in below, because the head must announce
    // bytes that are sent after it.
    packet.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    packet.m_nContentLength = packet.GetBodyLen();
    // A body of exactly kBodySize bytes already counts as long and stays in the packet's separate
    // body buffer.
    if (packet.GetBodyLen() < HTTPCommon::kBodySize)
        packet.SetBody(packet.GetBody(), packet.GetBodyLen());
}

// The Params document of a large body.
std::string ParamsOf(const std::string& body)
{
    // Both markers have to be in the body, since neither search result is tested.
    size_t from = body.find("&paramsData=") + strlen("&paramsData=");
    // The last "&size=" ends the document, so the same text inside the document would not cut it
    // short.
    return body.substr(from, body.rfind("&size=") - from);
}

// Puts the awkward text at two levels, in the record and in its one nested detection, so both have
// to escape it.
void FillDiagnosis(CFLDiagnosisRecord& record)
{
    record.m_nDiagnosisID = 3;
    strcpy(record.m_szProject, kAwkward);
    strcpy(record.m_szDeviceID, "1000001");
    CFLVideoDetectionRecord detection;
    strcpy(detection.m_szType, kAwkward);
    record.m_detections = {detection};
}

// Encodes one packet for each way a body is made and collects the Content-Length from each head.
// The same messages then go to tshark, and the lengths it reports must match in the same order.
TEST(SaveQueryPeers, EveryBodyKindDissectsAsHttp)
{
    // Skipping returns from the test, so a machine without the tool reports a skip and not a
    // failure.
    if (!clienttest::HaveTshark())
        GTEST_SKIP() << "tshark is not installed";

    CFLCUQueryRecordRequest urlForm;  // URL-form request
    strcpy(urlForm.m_szCameraId, "CAM1");
    urlForm.m_recordTypeList = {1, 5};
    CFLCUQueryDeviceSettingResponse xml;  // element XML
    xml.m_nRate = 25;
    CFLCUSaveCruiseResponse empty;         // field-less
    CFLCUQueryVideoTagTypeRequest head;    // the head alone
    CFLCUQueryDiagnosisInfoResponse attr;  // attribute XML, framed
    // The second record keeps its defaults, so a blank record is written next to a filled one.
    attr.m_records.resize(2);
    FillDiagnosis(attr.m_records[0]);
    // Has to run before Frame, which takes the body and its length from the packet.
    ASSERT_EQ(attr.BuildBody(), 0);
    Frame(attr);
    CFLCUQueryPointResponse points;  // binary records
    CFLPresetPoint point;
    point.m_nPoint = 1;
    strcpy(point.m_szName, "gate");
    points.SetPoint(0, point);
    points.m_nCount = 1;
    CFLCUQueryPointExResponse json;  // JSON
    json.m_nCount = 1;
    strcpy(json.m_records[0].m_szName, kAwkward);
    CFLCUSaveAreaInfoRequest heap;  // URL-form heap body with raw data, in the packet
    strcpy(heap.m_szName, "North");
    // The count of 7 covers the whole text, including the "&" that would otherwise look like a
    // pair separator.
    heap.SetData(7, "a=1&b=2");
    ASSERT_EQ(heap.BuildBody(), 0);
    Frame(heap);
    CFLCUSaveDataRequest after;  // the same, sent after the head
    // 9000 bytes are more than the packet's body holds, so Frame only sets the length and the body
    // stays outside.
    std::string osd(9000, 's');
    after.SetData(static_cast<uint32_t>(osd.size()), osd.data());
    ASSERT_EQ(after.BuildBody(), 0);
    Frame(after);
    CFLCUSetAlarmHostRequest large;  // large message
    strcpy(large.m_szDeviceId, "AH01$3");
    ASSERT_EQ(large.EncodeBody(), 0);

    // Base pointers let one loop handle ten different classes. They point at the locals above,
    // which outlive the dissection.
    std::vector<CFLMessage*> all = {&urlForm, &xml,  &empty, &head,  &attr,
                                    &points,  &json, &heap,  &after, &large};
    std::vector<clienttest::Exchange> messages;
    std::vector<std::string> expected;
    for (CFLMessage* packet : all) {
        clienttest::Address(*packet);
        ASSERT_EQ(packet->Encode(), 0) << typeid(*packet).name();
        // Only this packet hands its body over separately. The others pass an empty string.
        messages.push_back({packet, packet == &after ? HeapBody(after) : std::string()});
        // Read after Encode, because packets that Frame never touched get their length there.
        expected.push_back(std::to_string(packet->Http().m_nContentLength));
    }
    // Proves the case does what it is here for: the pairs around 9000 bytes of data make the body
    // longer than 9000.
    ASSERT_GT(after.m_nContentLength, 9000);
    std::vector<std::string> lengths;
    std::vector<std::string> problems = clienttest::DissectAsHttp(messages, &lengths);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_EQ(lengths, expected);
}

// Takes the XML from three places: the encoded packet body, the text made by BuildBody, and the
// Params part of a large body. An empty complaint means that xmllint accepted the document.
TEST(SaveQueryPeers, XmlBodiesAreWellFormed)
{
    if (!clienttest::HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";

    // Element-XML and field-less answers.
    CFLCUQueryDeviceSettingResponse setting;
    setting.m_nQuality = 255;
    CFLCUQueryDoorCameraResponse door;
    strcpy(door.m_szCameraId, kAwkward);
    CFLCUQueryFileResponse file;
    // Unescaped, the "&" and "<2>" of this address would break the document.
    strcpy(file.m_szLanUrl, "http://10.0.0.1/a?b=1&c=<2>");
    strcpy(file.m_szWanUrl, kAwkward);
    CFLCUStartQueryPersonCountResponse start;
    CFLCUQueryPersonsResponse persons;
    strcpy(persons.m_szDevId, kAwkward);
    CFLCUSaveAreaInfoResponse area;
    strcpy(area.m_szId, kAwkward);
    CFLCUSaveVideoTagResponse tag;
    CFLCUSaveCruiseResponse empty;
    strcpy(empty.m_szUseless, "<&>");
    // The list type is spelled out because pointers to different classes in plain braces give the
    // compiler no common type to deduce.
    for (CFLMessage* answer :
         std::initializer_list<CFLMessage*>{&setting, &door, &file, &start, &persons, &area, &tag, &empty}) {
        ASSERT_EQ(answer->Encode(), 0) << typeid(*answer).name();
        const HTTPCommon& http = answer->Http();
        // Cutting at the announced length checks that too: one byte too few and the closing tag is
        // damaged.
        std::string body(http.m_body, static_cast<size_t>(http.m_nContentLength));
        EXPECT_EQ(clienttest::XmllintComplaint(body), "") << typeid(*answer).name() << ": " << body;
    }

    // Attribute-XML documents.
    CFLCUQueryDiagnosisIdResponse ids;
    ids.m_records.resize(1);
    strcpy(ids.m_records[0].m_szPlanName, kAwkward);
    CFLCUQueryDiagnosisCountResponse counts;
    counts.m_records.resize(1);
    strcpy(counts.m_records[0].m_szType, kAwkward);
    CFLCUQueryDiagnosisInfoResponse infos;
    infos.m_records.resize(1);
    FillDiagnosis(infos.m_records[0]);
    CFLCURealVideoDiagnosisAlarmRequest alarm;
    strcpy(alarm.m_szDevId, "<&>");
    FillDiagnosis(alarm.m_diagnosis);
    CFLCUQueryPersonCountResponse rows;
    rows.m_records.resize(1);
    strcpy(rows.m_records[0].m_szRuleName, kAwkward);
    // With no records added, the document must still be well formed.
    CFLCUQueryDiagnosisIdResponse none;
    ASSERT_EQ(ids.BuildBody(), 0);
    ASSERT_EQ(counts.BuildBody(), 0);
    ASSERT_EQ(infos.BuildBody(), 0);
    ASSERT_EQ(alarm.BuildBody(), 0);
    ASSERT_EQ(rows.BuildBody(), 0);
    ASSERT_EQ(none.BuildBody(), 0);
    for (const CFLXmlAttrBodyText* body :
         std::initializer_list<const CFLXmlAttrBodyText*>{&ids, &counts, &infos, &alarm, &rows, &none}) {
        // Read up to the terminator and not by length, so BuildBody has to leave a terminated
        // text.
        std::string text(body->GetBody());
        EXPECT_EQ(clienttest::XmllintComplaint(text), "") << text;
    }

    // Params documents of the large bodies.
    CFLCUSetAlarmHostRequest host;
    strcpy(host.m_szDeviceId, kAwkward);
    ASSERT_EQ(host.EncodeBody(), 0);
    CFLCUSetElectricNetRequest grid;
    strcpy(grid.m_szDeviceId, kAwkward);
    ASSERT_EQ(grid.EncodeBody(), 0);
    for (const std::string& body : {std::string(host.GetBody(), static_cast<size_t>(host.GetBodyLength())),
                                    std::string(grid.GetBody(), static_cast<size_t>(grid.GetBodyLength()))}) {
        std::string params = ParamsOf(body);
        EXPECT_EQ(clienttest::XmllintComplaint(params), "") << params;
    }
}

// python3 -m json.tool over the text: "" when it accepts it, else its complaint.
std::string JsonToolComplaint(const std::string& json)
{
    kva_test::TempDir dir;
    std::string path = dir.File("body.json");
    FILE* out = fopen(path.c_str(), "wb");
    if (!out)
        return "cannot write " + path;
    // Written in binary mode, so the tool sees the same bytes as the packet holds.
    fwrite(json.data(), 1, json.size(), out);
    // Closing flushes the buffered text to disk. Without it python could read an empty or partial
    // file.
    fclose(out);
    std::string output;
    std::string errors;
    int code = kva_test::RunProgram({"python3", "-m", "json.tool", path}, &output, &errors);
    // The exit code decides. What the tool printed to its error stream only explains a failure.
    return code == 0 ? std::string() : "json.tool " + std::to_string(code) + ": " + errors;
}

// Runs an answer without records and one with three through the tool, so the empty list and the
// separators between records are both tried.
TEST(SaveQueryPeers, JsonBodyPassesJsonTool)
{
    if (kva_test::FindProgram("python3").empty())
        GTEST_SKIP() << "python3 is not installed";
    CFLCUQueryPointExResponse none;
    CFLCUQueryPointExResponse some;
    some.m_nCount = 3;
    strcpy(some.m_records[0].m_szName, kAwkward);
    // The text holds a real tab and a single backslash, which JSON allows in a string only when
    // escaped.
    strcpy(some.m_records[1].m_szName, "tab\tback\\slash");
    some.m_records[2].m_nCode = 255;
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    some.m_records[2].m_nWatchPoint = -2147483647 - 1;
    for (CFLCUQueryPointExResponse* answer : {&none, &some}) {
        ASSERT_EQ(answer->Encode(), 0);
        std::string body(answer->m_body, static_cast<size_t>(answer->m_nContentLength));
        EXPECT_EQ(JsonToolComplaint(body), "") << body;
    }
}

}  // namespace
