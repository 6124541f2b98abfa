// Environment, door program and picture file packets, and the access-control
// state query, the large-body packets of the client.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUDoorProgram.h"
#include "cfl/client/CFLCUDownLoadPicFile.h"
#include "cfl/client/CFLCUEnvQuery.h"
#include "cfl/client/CFLCUEnvReport.h"
#include "cfl/client/CFLCUQueryACCState.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

std::string LargeBody(const std::string& params, const std::string& data = "")
{
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params +
           "&size=" + std::to_string(data.size()) + "&data=" + data;
}

TEST(EnvPackets, DoorProgramGoesAsALargeBody)
{
    CFLCUDoorProgramRequest program;
    clienttest::Address(program);
    strcpy(program.m_szDeviceId, "DOOR7$2");
    program.m_nType = 3;
    program.m_nStartTime = 1700000000;
    program.m_nEndTime = 1700003600;
    ASSERT_EQ(program.EncodeBody(), 0);
    std::string params =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Params>\n  <DoorProgram>\n"
        "    <UserId>0</UserId>\n    <DeviceId>DOOR7$2</DeviceId>\n    <Type>3</Type>\n"
        "    <StartTime>1700000000</StartTime>\n    <EndTime>1700003600</EndTime>\n"
        "  </DoorProgram>\n</Params>\n";
    std::string body = LargeBody(params);
    EXPECT_EQ(std::string(program.GetBody(), static_cast<size_t>(program.GetBodyLength())), body);
    clienttest::Encoded encoded = Encode(program);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuDoorProgram", body));

    if (clienttest::HaveXmllint()) {
        EXPECT_EQ(clienttest::XmllintComplaint(params), "");
    }

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCUDoorProgramRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->DecodeBody(received->m_body, received->m_nContentLength), 0);
    EXPECT_STREQ(received->m_szDeviceId, "DOOR7$2");
    EXPECT_EQ(received->m_nEndTime, 1700003600u);
    EXPECT_EQ(received->GetDataLength(), 0u);

    // A missing element fails the decode of the document.
    std::string missing = LargeBody("<Params><DoorProgram><UserId>1</UserId></DoorProgram></Params>");
    CFLCUDoorProgramRequest reader;
    EXPECT_EQ(reader.DecodeBody(missing.data(), static_cast<int32_t>(missing.size())), -2);

    clienttest::PacketPtr answer =
        Receive(ResponseWire("cuDoorProgram", "<body><useless>ok</useless></body>"));
    ASSERT_NE(clienttest::As<CFLCUDoorProgramResponse>(answer), nullptr);
    EXPECT_STREQ(answer->m_szUseless, "ok");
}

TEST(EnvPackets, EnvQueryAndItsRecords)
{
    CFLCUEnvQueryRequest query;
    clienttest::Address(query);
    strcpy(query.m_szId, "PE01$1");
    query.m_nDevType = 103;
    query.m_nSubType = 3;
    clienttest::Encoded encoded = Encode(query);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              RequestWire("cuEnvQuery", "userId=0&id=PE01$1&devtype=103&subType=3&startTime=0&endtime=0"));

    struct Case {
        std::string params;
        int32_t result;
        size_t records;
    } cases[] = {
        {"<Params><EnvList><EnvInfo><DataType>1</DataType><DataLen>4</DataLen><Data>12^3</Data></EnvInfo>"
         "<EnvInfo><DataType>-2</DataType><DataLen>1</DataLen><Data>x</Data></EnvInfo><Other/>"
         "<EnvInfo><DataType>3</DataType><DataLen>0</DataLen><Data/></EnvInfo></EnvList></Params>",
         0, 3},
        {"<Params><EnvList/></Params>", 0, 0},
        {"<Params/>", -2, 0},
        {"<Params><EnvList><EnvInfo><DataType>1</DataType></EnvInfo></EnvList></Params>", -2, 0},
        {"<Params><EnvList>", -2, 0},
    };
    for (const Case& c : cases) {
        std::string body = LargeBody(c.params);
        CFLCUEnvQueryResponse answer;
        EXPECT_EQ(answer.DecodeBody(body.data(), static_cast<int32_t>(body.size())), c.result) << c.params;
        EXPECT_EQ(answer.GetCount(), c.records) << c.params;
        if (c.records == 3) {
            EXPECT_STREQ(answer.m_records[0].m_szData, "12^3");
            EXPECT_EQ(answer.m_records[1].m_nDataType, -2);
            EXPECT_STREQ(answer.m_records[2].m_szData, "");
        }
    }

    // A data length beyond the text, or below 0, is kept within it.
    std::string lying = LargeBody(
        "<Params><EnvList><EnvInfo><DataType>1</DataType><DataLen>900</DataLen>"
        "<Data>abc</Data></EnvInfo><EnvInfo><DataType>1</DataType><DataLen>-7</DataLen>"
        "<Data>abc</Data></EnvInfo></EnvList></Params>");
    CFLCUEnvQueryResponse answer;
    ASSERT_EQ(answer.DecodeBody(lying.data(), static_cast<int32_t>(lying.size())), 0);
    EXPECT_EQ(answer.m_records[0].m_nDataLen, 3);
    EXPECT_EQ(answer.m_records[1].m_nDataLen, 0);
}

TEST(EnvPackets, LargeEnvAnswerRoundTrips)
{
    CFLCUEnvQueryResponse sender;
    clienttest::Address(sender);
    for (int i = 0; i < 200; ++i) {
        CFLEnvRecord record;
        record.m_nDataType = i;
        std::string data = "v" + std::to_string(i) + "^a&b<c>";
        strcpy(record.m_szData, data.c_str());
        record.m_nDataLen = static_cast<int32_t>(data.size());
        sender.m_records.push_back(record);
    }
    ASSERT_EQ(sender.EncodeBody(), 0);
    std::string large(sender.GetBody(), static_cast<size_t>(sender.GetBodyLength()));
    ASSERT_GE(large.size(), 8192u);
    clienttest::Encoded head = Encode(sender);
    ASSERT_EQ(head.result, 0);
    std::string whole = ResponseWire("cuEnvQuery", large, "application/octet-stream");
    EXPECT_EQ(head.bytes, whole.substr(0, whole.size() - large.size()));

    int32_t consumed = 0;
    clienttest::PacketPtr packet = Receive(head.bytes + large, &consumed);
    auto* answer = clienttest::As<CFLCUEnvQueryResponse>(packet);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->DecodeBody(large.data(), static_cast<int32_t>(large.size())), 0);
    ASSERT_EQ(answer->GetCount(), 200u);
    EXPECT_STREQ(answer->m_records[199].m_szData, "v199^a&b<c>");
    EXPECT_EQ(answer->m_records[199].m_nDataType, 199);
}

TEST(EnvPackets, EnvReportKeepsA64BitTime)
{
    CFLCUEnvReportRequest report;
    clienttest::Address(report);
    strcpy(report.m_szId, "S1");
    report.m_nDevType = 1;
    report.m_nTime = 4294967296123ll;
    strcpy(report.m_szMessage, "23.5");
    clienttest::Encoded encoded = Encode(report);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              RequestWire("cuEnvReport",
                          "id=S1&devtype=1&subType=0&dataType=0&length=0&time=4294967296123&message=23.5"));
    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* read = clienttest::As<CFLCUEnvReportRequest>(packet);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_nTime, 4294967296123ll);
    EXPECT_STREQ(read->m_szMessage, "23.5");

    CFLCUEnvReportResponse answer;
    clienttest::Address(answer);
    encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_NE(clienttest::As<CFLCUEnvReportResponse>(Receive(encoded.bytes)), nullptr);
}

TEST(EnvPackets, PictureFileDownload)
{
    CFLCUDownLoadPicFileRequest request;
    clienttest::Address(request);
    strcpy(request.m_szId, "D1");
    strcpy(request.m_szFilePath, "/pic/2024/a.jpg");
    request.m_nHint = 7;
    clienttest::Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              RequestWire("cuDownLoadPicFile",
                          "downLoadType=0&id=D1&filePath=/pic/2024/a.jpg&channelno=0&size=0&time=0&"
                          "driveNo=0&startCluster=0&recordFileType=0&importantRecid=0&hint=7"));
    // A path too long for its pair would run into the next pair: refused.
    memset(request.m_szFilePath, 'p', 200);
    EXPECT_EQ(request.Encode(), -1);

    std::string jpeg("\xff\xd8\xff\xe0\0\x10JFIF\0&=", 14);
    std::string body = "count=" + std::to_string(jpeg.size()) + "&data=" + jpeg;
    clienttest::PacketPtr packet =
        Receive(ResponseWire("cuDownLoadPicFile", body, "application/octet-stream"));
    auto* answer = clienttest::As<CFLCUDownLoadPicFileResponse>(packet);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->ParseBody(answer->m_body, answer->m_nContentLength), 0);
    ASSERT_EQ(answer->GetCount(), jpeg.size());
    EXPECT_EQ(std::string(answer->GetData(), answer->GetCount()), jpeg);
}

TEST(EnvPackets, AccessControlStateQuery)
{
    CFLCUQueryACCStateRequest query;
    clienttest::Address(query);
    clienttest::Encoded encoded = Encode(query);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuQueryACCState", "useless="));

    struct Case {
        const char* body;
        const char* useless;
    } cases[] = {{"useless=ab", "ab"}, {"useless=abcde", "abc"}, {"other=1", ""}};
    for (const Case& c : cases) {
        clienttest::PacketPtr packet = Receive(RequestWire("cuQueryACCState", c.body));
        ASSERT_NE(clienttest::As<CFLCUQueryACCStateRequest>(packet), nullptr) << c.body;
        EXPECT_STREQ(packet->m_szUseless, c.useless) << c.body;
    }

    std::string body = LargeBody("<Params><State on=\"1\"/></Params>", "xyz");
    clienttest::PacketPtr packet = Receive(ResponseWire("cuQueryACCState", body, "application/octet-stream"));
    auto* answer = clienttest::As<CFLCUQueryACCStateResponse>(packet);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->DecodeBody(answer->m_body, answer->m_nContentLength), 0);
    EXPECT_EQ(std::string(answer->GetData(), answer->GetDataLength()), "xyz");
}

}  // namespace
