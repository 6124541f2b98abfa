// Matrix task packets and record status, cruise and data load packets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUGetRecordStatus.h"
#include "cfl/client/CFLCULoadCruise.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUMatrixClose.h"
#include "cfl/client/CFLCUMatrixControl.h"
#include "cfl/client/CFLCUMatrixStart.h"
#include "cfl/client/CFLCUMatrixStop.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

TEST(MatrixPackets, OutputFlagsTravelAsABitMask)
{
    CFLCUMatrixCloseRequest close;
    close.m_output[0] = close.m_output[1] = close.m_output[31] = 1;
    EXPECT_EQ(close.GetOutputMask(), 2147483651u);
    close.m_nClientId = 3;
    strcpy(close.m_szMatrixId, "MX1");
    clienttest::Address(close);
    clienttest::Encoded encoded = Encode(close);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuCloseMatrix", "clientid=3&output=2147483651&matrixId=MX1"));

    clienttest::PacketPtr back = Receive(RequestWire("cuCloseMatrix", "output=5&matrixId=M"));
    auto* read = clienttest::As<CFLCUMatrixCloseRequest>(back);
    ASSERT_NE(read, nullptr);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(read->m_output[i], i == 0 || i == 2 ? 1 : 0) << i;

    // The answer of cuCloseMatrix is the answer class of cuStopMatrix.
    clienttest::PacketPtr answer = Receive(ResponseWire("cuCloseMatrix", "<body><useless/></body>"));
    ASSERT_NE(clienttest::As<CFLCUMatrixStopResponse>(answer), nullptr);
    EXPECT_EQ(answer->m_nOperation, 95u);

    clienttest::PacketPtr stop =
        Receive(RequestWire("cuStopMatrix", "clientid=1&session=77&matrixId=" + std::string(40, 'm')));
    auto* stopRequest = clienttest::As<CFLCUMatrixStopRequest>(stop);
    ASSERT_NE(stopRequest, nullptr);
    EXPECT_EQ(stopRequest->m_nSessionNumber, 77u);
    EXPECT_EQ(strlen(stopRequest->m_szMatrixId), 31u);
}

TEST(MatrixPackets, ControlBodyIsBuiltWithTheTask)
{
    CFLCUMatrixControlRequest control;
    clienttest::Address(control);
    control.m_nClientId = 1001;
    strcpy(control.m_szMatrixId, "MX1");
    control.m_nType = 8;
    control.m_nTvIndex = 2;
    control.m_nTvWallDBId = 5;
    control.m_fLeft = 0.5f;
    control.m_nTvType = 1;
    control.SetData("<task/>", 7);
    ASSERT_EQ(control.BuildBody(), 0);
    std::string body =
        "clientid=1001&matrixId=MX1&type=8&tvIndex=2&screenId=0&subTvIndex=0&splitNum=0&tvWallDBId=5&"
        "left=0.500000&top=0.000000&width=0.000000&height=0.000000&tvType=1&tvWallVersion=0&"
        "task=<task/>&zoder=0";
    EXPECT_EQ(std::string(control.GetBody(), static_cast<size_t>(control.GetBodyLen())), body);
    EXPECT_EQ(control.m_nContentLength, static_cast<int32_t>(body.size()));
    clienttest::Encoded encoded = Encode(control);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuControlMatrix", body));

    clienttest::PacketPtr back = Receive(encoded.bytes);
    auto* read = clienttest::As<CFLCUMatrixControlRequest>(back);
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->ParseBody(read->m_body, read->m_nContentLength), 0);
    EXPECT_FLOAT_EQ(read->m_fLeft, 0.5f);
    EXPECT_EQ(read->m_nTvWallDBId, 5u);
    EXPECT_STREQ(read->GetData(), "<task/>");
    EXPECT_EQ(read->GetDataLen(), 7);
    EXPECT_STREQ(read->m_szMatrixId, "MX1");

    // Its task is followed by more pairs: a task holding "&" is refused,
    // and a received one is cut there.
    control.SetData("a&b", 3);
    EXPECT_EQ(control.BuildBody(), -1);
    CFLCUMatrixControlRequest parsed;
    const char* withAmp = "task=a&b&zoder=3";
    ASSERT_EQ(parsed.ParseBody(withAmp, static_cast<int32_t>(strlen(withAmp))), 0);
    EXPECT_STREQ(parsed.GetData(), "a");
    EXPECT_EQ(parsed.m_nZoder, 3u);
    EXPECT_EQ(parsed.ParseBody(nullptr, 3), -1);
    // Nothing is cut from a body without "&".
    ASSERT_EQ(parsed.ParseBody("task=abc", 8), 0);
    EXPECT_STREQ(parsed.GetData(), "abc");

    CFLCUMatrixControlRequest noTask;
    ASSERT_EQ(noTask.BuildBody(), 0);
    std::string built(noTask.GetBody(), static_cast<size_t>(noTask.GetBodyLen()));
    EXPECT_NE(built.find("&task=&zoder=0"), std::string::npos);
}

TEST(MatrixPackets, StartBodyKeepsATaskWithAmpersands)
{
    CFLCUMatrixStartRequest start;
    start.m_nClientId = 9;
    strcpy(start.m_szMatrixId, "MX2");
    start.m_output[3] = 1;
    start.SetData("w=1&h=2", 7);
    ASSERT_EQ(start.BuildBody(), 0);
    std::string body(start.GetBody(), static_cast<size_t>(start.GetBodyLen()));
    EXPECT_EQ(body, "clientid=9&matrixId=MX2&output=8&task=w=1&h=2");

    CFLCUMatrixStartRequest read;
    ASSERT_EQ(read.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(read.m_nClientId, 9u);
    EXPECT_STREQ(read.m_szMatrixId, "MX2");
    EXPECT_EQ(read.m_output[3], 1);
    EXPECT_STREQ(read.GetData(), "w=1&h=2");
    EXPECT_EQ(read.GetDataLen(), 7);

    strcpy(start.m_szMatrixId, "M&output=1");
    EXPECT_EQ(start.BuildBody(), -1);
    EXPECT_EQ(read.ParseBody(nullptr, 1), -1);

    // The head frames what the sender placed in the body.
    CFLCUMatrixStartRequest sender;
    clienttest::Address(sender);
    ASSERT_EQ(sender.BuildBody(), 0);
    std::string built(sender.GetBody(), static_cast<size_t>(sender.GetBodyLen()));
    sender.SetBody(built.data(), static_cast<int32_t>(built.size()));
    sender.m_nContentLength = static_cast<int32_t>(built.size());
    sender.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    clienttest::Encoded encoded = Encode(sender);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuStartMatrix", "clientid=0&matrixId=&output=0&task="));
}

TEST(MatrixPackets, SessionAnswers)
{
    struct Case {
        const char* name;
        std::string body;
        int32_t sign;
        uint32_t session;
    } cases[] = {
        {"cuStartMatrix", "<body><session>42</session></body>", 1, 42},
        {"cuControlMatrix", "<body><session>43</session></body>", 1, 43},
        {"cuControlMatrix", "<body><session/></body>", 1, 7},
        {"cuControlMatrix", "<body></body>", -1, 7},
        {"cuStartMatrix", "<body><session>1", -1, 7},
    };
    for (const Case& c : cases) {
        std::string wire = ResponseWire(c.name, c.body);
        CFLCUMatrixStartResponse start;
        CFLCUMatrixControlResponse control;
        start.m_nSessionNumber = control.m_nSessionNumber = 7;
        bool isStart = strcmp(c.name, "cuStartMatrix") == 0;
        int32_t result = isStart ? start.Decode(wire.c_str(), static_cast<int32_t>(wire.size()))
                                 : control.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result > 0 ? 1 : result, c.sign) << c.body;
        EXPECT_EQ(isStart ? start.m_nSessionNumber : control.m_nSessionNumber, c.session) << c.body;
    }
    CFLCUMatrixControlResponse answer;
    clienttest::Address(answer);
    answer.m_nSessionNumber = 4294967295u;
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuControlMatrix",
                                          "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n"
                                          "  <session>4294967295</session>\n</body>\n"));
}

TEST(RecordPackets, RequestsTheClientSends)
{
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"cuGetRecordStatus",
         [] {
             auto* p = new CFLCUGetRecordStatusRequest();
             strcpy(p->m_szId, "DEV01");
             p->m_nChannelNo = 3;
             p->m_nType = 1;
             p->SetMonth(2024, 3);
             return p;
         },
         "id=DEV01&channelno=3&type=1&data=202403"},
        {"cuLoadCruise",
         [] {
             auto* p = new CFLCULoadCruiseRequest();
             p->m_nClientId = 1001;
             p->m_nChannelNo = 3;
             strcpy(p->m_szDevId, "D");
             strcpy(p->m_szCameraId, "D$3");
             return p;
         },
         "clientid=1001&channelno=3&devid=D&cameraid=D$3&CruiseId=0"},
        {"cuLoadData",
         [] {
             auto* p = new CFLCULoadDataRequest();
             p->m_nClientId = 1001;
             strcpy(p->m_szFileName, "rightconfig-m.xml");
             return p;
         },
         "clientid=1001&filename=rightconfig-m.xml"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CFLMessage> packet(c.make());
        clienttest::Address(*packet);
        clienttest::Encoded encoded = Encode(*packet);
        ASSERT_EQ(encoded.result, 0) << c.body;
        EXPECT_EQ(encoded.bytes, RequestWire(c.name, c.body)) << c.body;
    }
}

TEST(RecordPackets, RecordStatusAnswer)
{
    clienttest::PacketPtr packet =
        Receive(ResponseWire("cuGetRecordStatus", "<body><day>0101000</day></body>"));
    ASSERT_NE(clienttest::As<CFLCUGetRecordStatusResponse>(packet), nullptr);
    EXPECT_STREQ(clienttest::As<CFLCUGetRecordStatusResponse>(packet)->m_szDay, "0101000");

    clienttest::PacketPtr empty = Receive(ResponseWire("cuGetRecordStatus", "<body/>"));
    ASSERT_NE(clienttest::As<CFLCUGetRecordStatusResponse>(empty), nullptr);
    EXPECT_STREQ(clienttest::As<CFLCUGetRecordStatusResponse>(empty)->m_szDay, "");
    EXPECT_EQ(Receive(ResponseWire("cuGetRecordStatus", "<day>1</day>")), nullptr);

    CFLCUGetRecordStatusResponse big;
    memset(big.m_szDay, '1', 127);
    clienttest::Address(big);
    EXPECT_EQ(Encode(big).result, 0);
}

TEST(RecordPackets, CruiseAnswerHasNoContentType)
{
    CFLCULoadCruiseResponse answer;
    clienttest::Address(answer);
    strcpy(answer.m_szXml, "<cruise id=\"1\"/>");
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuLoadCruise", "xml=<cruise id=\"1\"/>", nullptr));

    clienttest::PacketPtr back =
        Receive(ResponseWire("cuLoadCruise", "xml=" + std::string(7300, 'c'), nullptr));
    auto* read = clienttest::As<CFLCULoadCruiseResponse>(back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(strlen(read->m_szXml), 7167u);

    strcpy(answer.m_szXml, "<a>&amp;</a>");
    EXPECT_EQ(answer.Encode(), -1);
}

TEST(RecordPackets, LoadDataAnswer)
{
    CFLCULoadDataResponse sender;
    const char* text = "<rights a=\"&amp;\"/>";
    sender.SetData(text, static_cast<uint32_t>(strlen(text)));
    ASSERT_EQ(sender.BuildBody(), 0);
    std::string body(sender.GetBody(), static_cast<size_t>(sender.GetBodyLen()));
    EXPECT_EQ(body, "size=19&xml=<rights a=\"&amp;\"/>");

    clienttest::PacketPtr packet = Receive(ResponseWire("cuLoadData", body, "application/octet-stream"));
    auto* answer = clienttest::As<CFLCULoadDataResponse>(packet);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->ParseBody(answer->m_body, answer->m_nContentLength), 0);
    EXPECT_STREQ(answer->GetData(), text);
    EXPECT_EQ(answer->GetDataLen(), 19u);

    // A size larger than the text held is capped to it.
    ASSERT_EQ(answer->ParseBody("size=12&xml=abcde", 17), 0);
    EXPECT_EQ(answer->GetDataLen(), 5u);
    EXPECT_EQ(answer->GetStatedLen(), 12u);
    EXPECT_EQ(answer->ParseBody(nullptr, 4), -1);
}

}  // namespace
